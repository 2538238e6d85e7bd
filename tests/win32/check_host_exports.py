#!/usr/bin/python3
"""check_host_exports - the MEX functions are listed once and served by both test hosts.

    check_host_exports.py MEX_DECLARATIONS_H MEX_FUNCTIONS_DEF MATLAB_EXE LIBMX_DLL

The .def file must list exactly the functions that the declarations header declares (but the
modules' own mexFunction); matlab.exe must export exactly those, and libmx.dll those and its
run entry pfRunHost.
"""
import re
import sys

import pefile

import check_pe


def declared_functions(header):
    with open(header, encoding="utf-8") as handle:
        text = handle.read()
    names = re.findall(r"\bPF_MEX_CALL\s+(\w+)\s*\(", text)
    return sorted(set(names) - {"mexFunction"})


def exports(path):
    pe = pefile.PE(path)
    return sorted(symbol.name.decode("ascii") for symbol in pe.DIRECTORY_ENTRY_EXPORT.symbols)


def main():
    header, definitions, matlab_exe, libmx_dll = sys.argv[1:5]
    declared = declared_functions(header)
    listed = sorted(check_pe.read_def_exports(definitions))
    checks = [
        ("%s lists what %s declares" % (definitions, header), listed, declared),
        ("%s exports" % matlab_exe, exports(matlab_exe), listed),
        ("%s exports" % libmx_dll, exports(libmx_dll), sorted(listed + ["pfRunHost"])),
    ]
    failed = False
    for label, got, want in checks:
        if got != want:
            failed = True
            print("FAILED %s: %s, expected %s" % (label, got, want))
        else:
            print("%s: %d functions" % (label, len(got)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
