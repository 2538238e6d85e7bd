#!/usr/bin/python3
"""run_case_test - the rules by which run_case compares the two builds' outputs."""
import math
import sys

from array_file import Array
from run_case import compare_arrays


def dense(*values):
    return Array("double", len(values), 1, values)


def sparse(values, row_indices):
    return Array("sparse", 4, 1, values, nzmax=4, column_starts=[0, len(values)],
                 row_indices=row_indices)


ONE_ULP_ABOVE_0_1 = math.nextafter(0.1, 1.0)
CASES = [
    # (label, native, Win32, must agree)
    ("identical", [dense(0.5, -2.0)], [dense(0.5, -2.0)], True),
    ("one ulp apart", [dense(0.1, 2.0)], [dense(ONE_ULP_ABOVE_0_1, 2.0)], True),
    ("a relative error of 1e-12", [dense(0.1, 2.0)], [dense(0.1 * (1 + 1e-12), 2.0)], False),
    ("tiny difference of large terms", [dense(1e-17, 8.0)], [dense(3e-17, 8.0)], True),
    ("+0.0 against -0.0", [dense(0.0, 1.0)], [dense(-0.0, 1.0)], False),
    ("NaN against NaN", [dense(math.nan)], [dense(math.nan)], True),
    ("Inf against a number", [dense(math.inf)], [dense(1e308)], False),
    ("other shape", [dense(1.0, 2.0)], [Array("double", 1, 2, [1.0, 2.0])], False),
    ("one output missing", [dense(1.0), Array("none")], [dense(1.0), dense(0.0)], False),
    ("same sparse pattern", [sparse([1.0, 2.0], [0, 3])], [sparse([1.0, 2.0], [0, 3])], True),
    ("other row index", [sparse([1.0, 2.0], [0, 3])], [sparse([1.0, 2.0], [1, 3])], False),
]


def main():
    failures = 0
    for label, native, win32, must_agree in CASES:
        problems = compare_arrays(native, win32, 4)
        if (not problems) != must_agree:
            failures += 1
            print("FAILED %s: %s" % (label, problems or "accepted"))
        else:
            print("%s: %s" % (label, problems or "accepted"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
