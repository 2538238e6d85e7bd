#!/usr/bin/python3
"""wrong_files - copies of a module's DLL that are wrong in one place, for the checks that
must refuse them.

    wrong_files.py mex-from-libmx MODULE TARGET

mex-from-libmx: a module bound to the matrix library whose mex functions are imported from
"libmx.dll", which does not export them, instead of "libmex.dll".
"""
import os
import shutil
import sys

import pefile


def patch(source, target, offset, data):
    """A copy of source with data written over the bytes at offset."""
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    shutil.copyfile(source, target)
    with open(target, "r+b") as handle:
        handle.seek(offset)
        handle.write(data)


def imports_of(pe, dll):
    return next(entry for entry in pe.DIRECTORY_ENTRY_IMPORT if entry.dll == dll)


def mex_from_libmx(source, target):
    """Renames the module's "libmex.dll" import to "libmx.dll" (same length with its end)."""
    pe = pefile.PE(source)
    offset = pe.get_offset_from_rva(imports_of(pe, b"libmex.dll").struct.Name)
    patch(source, target, offset, b"libmx.dll\0")


def mx_from_libmex(source, target):
    """Imports mxGetPr from "libmex.dll" in place of the module's first mex function."""
    pe = pefile.PE(source)
    patch(source, target, imports_of(pe, b"libmex.dll").imports[0].name_offset, b"mxGetPr\0")


if __name__ == "__main__":
    kind, source, target = sys.argv[1:4]
    {"mex-from-libmx": mex_from_libmx}[kind](source, target)
