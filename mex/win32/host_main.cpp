// host_main.cpp - one module call driven by files (command line: host_main.h).
#include "host_main.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "array_file.h"
#include "host_call.h"
#include "import_check.h"

namespace {

// "C:\dir\pf2.mexw32" -> "pf2": the name MATLAB would give the module.
std::string moduleName(const std::string& path) {
  // Searches for either separator, so a path written with backslashes or with forward slashes
  // loses its directory part either way.
  const std::size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, not the last, so "pf.v2.mexw32" gives "pf".
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Reports a setup failure on stderr; status 2 keeps these failures apart from the status 1 of a
// module's error stop.
int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

}  // namespace

int runHost(int argc, char* argv[]) {
  if (argc != 5) {
    return fail("usage: host <module file> <number of outputs> <input file> <output file>");
  }
  const std::string module_path = argv[1];
  // atoi gives 0 for text that is not a number, so such an argument asks for no outputs.
  const int nlhs = std::atoi(argv[2]);
  const std::string name = moduleName(module_path);

  std::vector<array_file::ArrayRecord> input_records;
  std::string error;
  if (!array_file::readArrays(argv[3], input_records, error)) return fail(error);

  HMODULE module = LoadLibraryA(module_path.c_str());
  if (!module) {
    return fail("cannot load " + module_path + " (error " + std::to_string(GetLastError()) + ")");
  }
  // LoadLibraryA can succeed while an import is unresolved, so the import table is checked before
  // anything in the module is called.
  const std::string unresolved = unresolvedImport(module);
  if (!unresolved.empty()) return fail("cannot load " + module_path + ": " + unresolved);
  // The cast goes through void* because GetProcAddress returns a generic function pointer type,
  // not the mexFunction signature.
  auto entry = reinterpret_cast<host_call::MexFunction>(
      reinterpret_cast<void*>(GetProcAddress(module, "mexFunction")));
  if (!entry) return fail(module_path + " exports no mexFunction");

  std::vector<const mxArray*> inputs;
  for (const array_file::ArrayRecord& record : input_records) {
    inputs.push_back(host_call::makeArray(record));
  }
  // A MEX host always passes at least one output slot.
  std::vector<mxArray*> outputs(static_cast<std::size_t>(nlhs > 1 ? nlhs : 1), nullptr);

  // nlhs goes to the module as given, while the slot array has at least one entry, so nlhs 0 still
  // leaves slot 0 for the module to fill.
  const bool completed = host_call::callModule(entry, nlhs, outputs.data(),
                                               static_cast<int>(inputs.size()), inputs.data());
  if (!completed) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), host_call::stopMessage());
    // The call's arrays and mxCalloc blocks are freed even when it stopped, before the status is
    // returned.
    host_call::reclaimCall();
    return 1;
  }

  std::vector<array_file::ArrayRecord> output_records;
  // Records are taken before reclaimCall, which frees the arrays they describe; an empty slot
  // gives a None record.
  for (const mxArray* output : outputs) output_records.push_back(host_call::describeArray(output));
  host_call::reclaimCall();
  FreeLibrary(module);
  if (!array_file::writeArrays(argv[4], output_records)) {
    return fail(std::string("cannot write ") + argv[4]);
  }
  return 0;
}
