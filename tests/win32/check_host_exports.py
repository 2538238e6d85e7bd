#!/usr/bin/python3
"""check_host_exports - the MEX functions are listed once and served by both test hosts.

    check_host_exports.py MEX_DECLARATIONS_H MEX_FUNCTIONS_DEF MATLAB_EXE LIBMX_DLL LIBMEX_DLL

The .def file must list exactly the functions that the declarations header declares (but the
modules' own mexFunction). As in the platform, matlab.exe must export all of them, the
libmx.dll double only the mx functions (and its own entries pfRunHost and pfStopCall, which
no module may import) and the libmex.dll double only the mex functions.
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
    header, definitions, matlab_exe, libmx_dll, libmex_dll = sys.argv[1:6]
    declared = declared_functions(header)
    listed = sorted(check_pe.read_def_exports(definitions))

    def exported_by(dll):
        return [f for f in listed if check_pe.exporting_dll("libmx", f) == dll]

    checks = [
        ("%s lists what %s declares" % (definitions, header), listed, declared),
        ("%s exports" % matlab_exe, exports(matlab_exe), listed),
        ("%s exports" % libmx_dll, exports(libmx_dll),
         sorted(exported_by("libmx.dll") + ["pfRunHost", "pfStopCall"])),
        ("%s exports" % libmex_dll, exports(libmex_dll), exported_by("libmex.dll")),
    ]
    failed = False
    for label, got, want in checks:
        if got != want:
            failed = True
            print("FAILED %s: %s, expected %s" % (label, got, want))
        else:
            print("%s: %s" % (label, ", ".join(got)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
