// import_check.cpp - walks the import directory of a loaded module (import_check.h).
#include "import_check.h"

namespace {

template <typename T>
const T* at(HMODULE module, DWORD rva) {
  // An RVA is an offset from the image base, and the HMODULE of a loaded module is that base
  // address.
  return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(module) + rva);
}

}  // namespace

std::string unresolvedImport(HMODULE module) {
  const auto* dos = at<IMAGE_DOS_HEADER>(module, 0);
  // e_lfanew is the offset of the NT headers from the start of the image; the 32-bit header layout
  // is read.
  const auto* nt = at<IMAGE_NT_HEADERS32>(module, static_cast<DWORD>(dos->e_lfanew));
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // A module with no import directory has nothing to resolve, so it passes.
  if (directory.VirtualAddress == 0) return "";

  // The descriptor array ends with an all-zero entry, whose Name is 0.
  for (const auto* dll = at<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress);
       dll->Name != 0; ++dll) {
    const char* dll_name = at<char>(module, dll->Name);
    // GetModuleHandleA finds a DLL only if it is already in the process; it never loads one.
    HMODULE exporter = GetModuleHandleA(dll_name);
    if (!exporter) return std::string(dll_name) + " is not loaded";
    // The name table stays as linked; the address table now holds what the loader bound.
    if (dll->OriginalFirstThunk == 0) return std::string(dll_name) + ": no import name table";
    for (const auto* thunk = at<IMAGE_THUNK_DATA32>(module, dll->OriginalFirstThunk);
         thunk->u1.AddressOfData; ++thunk) {
      // With the high bit set the entry imports by ordinal, whose low 16 bits IMAGE_ORDINAL32
      // takes.
      if (IMAGE_SNAP_BY_ORDINAL32(thunk->u1.Ordinal)) {
        const WORD ordinal = static_cast<WORD>(IMAGE_ORDINAL32(thunk->u1.Ordinal));
        if (!GetProcAddress(exporter, MAKEINTRESOURCEA(ordinal))) {
          return std::string(dll_name) + " exports no ordinal " + std::to_string(ordinal);
        }
        continue;
      }
      // Otherwise the entry is the RVA of a hint followed by the function's name.
      const auto* by_name = at<IMAGE_IMPORT_BY_NAME>(module, thunk->u1.AddressOfData);
      const char* function = reinterpret_cast<const char*>(by_name->Name);
      if (!GetProcAddress(exporter, function)) {
        return std::string(dll_name) + " exports no " + function;
      }
    }
  }
  return "";
}
