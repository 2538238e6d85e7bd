#!/usr/bin/python3
"""check_pe_test - the PE checker must reject wrong files, not only pass right ones.

    check_pe_test.py DEF MODULE_WITH_TABLE MODULE_WITHOUT_TABLE WORK_DIR

MODULE_WITH_TABLE is bound to "matlab.exe" and carries the string table; MODULE_WITHOUT_TABLE is
bound to the matrix library and carries none. Each case checks either file against the wrong
expectation, or a copy broken in one place against the right one, and needs the problem named.
"""
import os
import struct
import sys

import pefile

import check_pe
from wrong_files import mex_from_libmx, mx_from_libmex, patch


def header_offsets(path):
    pe = pefile.PE(path)
    file_header = pe.FILE_HEADER.get_file_offset()
    return pe, file_header, file_header + 18  # Machine, Characteristics


def broken_copies(with_table, work_dir):
    """(label, file, word the problem must contain) for copies broken in one place."""
    pe, machine, characteristics = header_offsets(with_table)
    flags = pe.FILE_HEADER.Characteristics & ~pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_DLL"]
    export_name = pe.DIRECTORY_ENTRY_EXPORT.symbols[0].name_offset
    host_imports = [entry for entry in pe.DIRECTORY_ENTRY_IMPORT if entry.dll == b"matlab.exe"]
    import_name = host_imports[0].imports[0].name_offset
    data = open(with_table, "rb").read()
    text = "not inlined".encode("utf-16-le")
    cases = [
        ("machine x86-64", machine, struct.pack("<H", 0x8664), "machine"),
        ("no DLL flag", characteristics, struct.pack("<H", flags), "DLL flag"),
        ("export renamed", export_name, b"mexFunctioN", "exports"),
        ("import renamed", import_name, b"zz", "no MEX function"),
        ("string changed", data.index(text), "NOT".encode("utf-16-le"), "string table"),
    ]
    copies = []
    for number, (label, offset, replacement, word) in enumerate(cases):
        target = os.path.join(work_dir, "broken_%d.mexw32" % number)
        patch(with_table, target, offset, replacement)
        copies.append((label, target, word))
    return copies


def main():
    definitions, with_table, without_table, work_dir = sys.argv[1:5]
    mex_functions = check_pe.read_def_exports(definitions)
    os.makedirs(work_dir, exist_ok=True)
    failures = []

    def expect(label, problems, word=None):
        if word is None and problems:
            failures.append("%s: unexpected problems %s" % (label, problems))
        elif word is not None and not any(word in problem for problem in problems):
            failures.append("%s: no problem naming %r among %s" % (label, word, problems))
        else:
            print("%s: %s" % (label, problems or "accepted"))

    expect("right file, right expectation",
           check_pe.check_module(with_table, "matlab", True, mex_functions))
    expect("right file without table, right expectation",
           check_pe.check_module(without_table, "libmx", False, mex_functions))
    expect("bound to matlab.exe, checked as libmx.dll",
           check_pe.check_module(with_table, "libmx", True, mex_functions), "libmx.dll")
    expect("bound to libmx.dll, checked as matlab.exe",
           check_pe.check_module(without_table, "matlab", False, mex_functions), "matlab.exe")
    expect("string table present, checked as absent",
           check_pe.check_module(with_table, "matlab", False, mex_functions), "string table")
    expect("string table absent, checked as present",
           check_pe.check_module(without_table, "libmx", True, mex_functions), "string table")
    expect("a text file", check_pe.check_module(definitions, "matlab", True, mex_functions),
           "not a readable PE file")
    expect("imports a MEX function it may not call",
           check_pe.check_module(with_table, "matlab", True, mex_functions,
                                 [f for f in mex_functions if f != "mxGetPr"]), "mxGetPr")
    for label, make, word in [("mex function from libmx.dll", mex_from_libmx, "mexErrMsgTxt"),
                              ("mx function from libmex.dll", mx_from_libmex, "mxGetPr")]:
        target = os.path.join(work_dir, make.__name__ + ".mexw32")
        make(without_table, target)
        expect(label, check_pe.check_module(target, "libmx", False, mex_functions), word)
    for label, target, word in broken_copies(with_table, work_dir):
        expect(label, check_pe.check_module(target, "matlab", True, mex_functions), word)

    for failure in failures:
        print("FAILED " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
