#!/usr/bin/python3
"""check_pe - checks the PE file of a Win32 module.

    check_pe.py MODULE --binding matlab|libmx --string-table on|off --mex-functions DEF
                [--imports NAME,...]

A module must be a PE32 DLL for i386 whose export table is exactly [mexFunction], that imports
by name only MEX functions listed in DEF (and, with --imports, only those named there), each
from the DLL that exports it for the module's binding: every one from "matlab.exe", or the mx
functions from the matrix library "libmx.dll" and the mex functions from the MEX library
"libmex.dll"; otherwise it imports only from KERNEL32.dll and msvcrt.dll. It carries the
string table (language 1033: 100 "MATLAB 4 compatible", 101 "not inlined") or no string table
at all. Prints each problem found and exits 1 when there is one.
"""
import argparse
import struct
import sys

import pefile

# The DLL a module must import from, whatever else it imports, for each binding.
HOST_DLLS = {"matlab": "matlab.exe", "libmx": "libmx.dll"}
RUNTIME_DLLS = {"kernel32.dll", "msvcrt.dll"}
STRINGS = {100: "MATLAB 4 compatible", 101: "not inlined"}
LANGUAGE_EN_US = 1033


def read_def_exports(path):
    """Names under EXPORTS in a .def file (comments after ';' ignored)."""
    names, in_exports = [], False
    with open(path, encoding="ascii") as handle:
        for line in handle:
            line = line.split(";", 1)[0].strip()
            if not line:
                continue
            if line.upper() == "EXPORTS":
                in_exports = True
            elif in_exports:
                names.append(line.split()[0])
    return names


def exporting_dll(binding, function):
    """The DLL that exports a MEX function to a module of this binding: the platform's split
    is by name, mex functions in its MEX library and mx functions in its matrix library."""
    if binding == "matlab":
        return "matlab.exe"
    return "libmex.dll" if function.startswith("mex") else "libmx.dll"


def string_bundle(data):
    """The 16 strings of one RT_STRING block: each a length then that many UTF-16 units."""
    strings, offset = [], 0
    for _ in range(16):
        (length,) = struct.unpack_from("<H", data, offset)
        offset += 2
        strings.append(data[offset:offset + 2 * length].decode("utf-16-le"))
        offset += 2 * length
    return strings


def string_tables(pe):
    """{(string id, language): text} of every RT_STRING entry."""
    found = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_STRING"]:
            continue
        for block in kind.directory.entries:
            for language in block.directory.entries:
                entry = language.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                for index, text in enumerate(string_bundle(data)):
                    if text:
                        found[((block.id - 1) * 16 + index, language.id)] = text
    return found


def check_header(pe):
    problems = []
    if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]:
        problems.append("machine is 0x%04x, not i386 (0x014c)" % pe.FILE_HEADER.Machine)
    if pe.OPTIONAL_HEADER.Magic != pefile.OPTIONAL_HEADER_MAGIC_PE:
        problems.append("optional header magic 0x%03x is not PE32" % pe.OPTIONAL_HEADER.Magic)
    if not pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_DLL"]:
        problems.append("the DLL flag is not set")
    return problems


def check_exports(pe):
    if not hasattr(pe, "DIRECTORY_ENTRY_EXPORT"):
        return ["no export table"]
    symbols = pe.DIRECTORY_ENTRY_EXPORT.symbols
    names = [symbol.name.decode("ascii", "replace") if symbol.name else None
             for symbol in symbols]
    problems = []
    if names != ["mexFunction"]:
        problems.append("exports %s, expected exactly ['mexFunction']" % names)
    if any(symbol.forwarder for symbol in symbols):
        problems.append("an export is forwarded")
    return problems


def check_imports(pe, binding, mex_functions, allowed=None):
    """allowed: the MEX functions this module may import (None: any of mex_functions)."""
    host_dlls = {exporting_dll(binding, function) for function in mex_functions}
    imports = {}
    for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
        dll = entry.dll.decode("ascii", "replace")
        imports[dll] = imports.get(dll, []) + entry.imports
    problems = []
    if HOST_DLLS[binding] not in imports:
        problems.append("imports nothing from %s; imports from %s"
                        % (HOST_DLLS[binding], sorted(imports)))
    for dll, functions in sorted(imports.items()):
        if dll.lower() in RUNTIME_DLLS:
            continue
        if dll not in host_dlls:
            problems.append("imports from %s (allowed: %s, KERNEL32.dll, msvcrt.dll)"
                            % (dll, ", ".join(sorted(host_dlls))))
            continue
        for function in functions:
            if function.name is None:
                problems.append("imports ordinal %d from %s, not a name" % (function.ordinal, dll))
                continue
            name = function.name.decode("ascii", "replace")
            if name not in mex_functions:
                problems.append("imports %s from %s, which is no MEX function" % (name, dll))
            elif exporting_dll(binding, name) != dll:
                problems.append("imports %s from %s, which does not export it (%s does)"
                                % (name, dll, exporting_dll(binding, name)))
            elif allowed is not None and name not in allowed:
                problems.append("imports %s, which is not among the MEX functions it may call"
                                % name)
    return problems


def check_string_table(pe, expected):
    tables = string_tables(pe)
    if not expected:
        return ["carries a string table %s" % sorted(tables)] if tables else []
    want = {(number, LANGUAGE_EN_US): text for number, text in STRINGS.items()}
    if tables != want:
        return ["string table is %s, expected %s" % (sorted(tables.items()),
                                                     sorted(want.items()))]
    return []


def check_module(path, binding, string_table, mex_functions, allowed=None):
    """Every problem of the module file at path, as text; empty when it is as it must be."""
    try:
        pe = pefile.PE(path)
    except (pefile.PEFormatError, OSError) as error:
        return ["not a readable PE file: %s" % error]
    return (check_header(pe) + check_exports(pe)
            + check_imports(pe, binding, mex_functions, allowed)
            + check_string_table(pe, string_table))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("module")
    parser.add_argument("--binding", choices=sorted(HOST_DLLS), required=True)
    parser.add_argument("--string-table", choices=["on", "off"], required=True)
    parser.add_argument("--mex-functions", required=True, help=".def file of the MEX functions")
    parser.add_argument("--imports", help="the MEX functions the module may call, comma-separated")
    args = parser.parse_args()
    allowed = args.imports.split(",") if args.imports else None
    problems = check_module(args.module, args.binding, args.string_table == "on",
                            read_def_exports(args.mex_functions), allowed)
    for problem in problems:
        print("%s: %s" % (args.module, problem))
    if problems:
        return 1
    dlls = sorted({exporting_dll(args.binding, f) for f in read_def_exports(args.mex_functions)})
    print("%s: PE32 i386 DLL, exports [mexFunction], MEX functions from %s, string table %s"
          % (args.module, " and ".join(dlls), args.string_table))
    return 0


if __name__ == "__main__":
    sys.exit(main())
