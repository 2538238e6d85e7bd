#!/usr/bin/python3
"""run_case - one call of a module, through its native build and through its Win32 DLL under
wine, on the same inputs; the two must end alike.

    run_case.py --work-dir DIR --module NAME --nlhs N --inputs TOKEN... \
        --native-host EXE --wine WINE --win32-host HOST.exe --win32-module FILE.mexw32 \
        [--expect K=v1,v2,...] [--expect-error REGEX] [--win32-expect-error REGEX] \
        [--expect-load-failure] [--file NAME...] [--full-device NAME...] [--directory NAME...] \
        [--ulps U]

Both runs take their inputs (forms: array_file.input_array) from one file, each in a directory
of its own. Equal ends: both return outputs of the same kinds, sizes, sparse patterns and
capacities, whose values agree within U units in the last place, of the value itself or, for
a small difference of larger terms, of the largest magnitude in its array (zero signs and
non-finite values bit for bit); or both stop with the same message. --expect gives the exact values of output K,
--expect-error a pattern the stop message must match; with --win32-expect-error, the Win32 run's
message must match that pattern instead, and the two messages may differ (where the runtimes
give another reason for one failure). --file names a file the module writes into its
current directory, which must be byte-identical in both runs; --full-device makes NAME, in both
current directories, a link to /dev/full, a device on which every write fails for want of
space; --directory makes NAME a directory in both. --expect-load-failure runs only the Win32
host and requires it to refuse the module (with --expect-error, with a report that matches the
pattern).
"""
import argparse
import hashlib
import math
import os
import re
import shutil
import struct
import subprocess
import sys

import array_file

TIMEOUT_SECONDS = 300


def ordered_bits(value):
    """The double's bit pattern as an integer that orders like the values."""
    (bits,) = struct.unpack("<q", struct.pack("<d", value))
    return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)


def ulp_distance(a, b):
    if not (math.isfinite(a) and math.isfinite(b)):
        same = struct.pack("<d", a) == struct.pack("<d", b) or (math.isnan(a) and math.isnan(b))
        return 0 if same else math.inf
    if a == 0.0 and b == 0.0 and struct.pack("<d", a) != struct.pack("<d", b):
        return math.inf  # +0.0 and -0.0
    return abs(ordered_bits(a) - ordered_bits(b))


def agree(a, b, ulps, scale):
    """Within ulps units in the last place of the larger value, or, where the value is the
    small difference of larger terms, of the largest magnitude of its array (scale)."""
    distance = ulp_distance(a, b)
    return distance <= ulps or (distance != math.inf and abs(a - b) <= ulps * math.ulp(scale))


def compare_arrays(native, win32, ulps):
    problems = []
    if len(native) != len(win32):
        return ["native gave %d outputs, Win32 %d" % (len(native), len(win32))]
    for k, (a, b) in enumerate(zip(native, win32), start=1):
        if a.shape() != b.shape():
            problems.append("output %d: native %s, Win32 %s" % (k, a.shape(), b.shape()))
            continue
        if (a.column_starts, a.row_indices) != (b.column_starts, b.row_indices):
            problems.append("output %d: sparse patterns differ" % k)
        if len(a.real) != len(b.real) or len(a.imaginary) != len(b.imaginary):
            problems.append("output %d: value counts differ" % k)
            continue
        values = list(zip(a.real + a.imaginary, b.real + b.imaginary))
        finite = [abs(x) for pair in values for x in pair if math.isfinite(x)]
        scale = max(finite, default=0.0)
        bad = [(i, x, y) for i, (x, y) in enumerate(values) if not agree(x, y, ulps, scale)]
        if bad:
            problems.append("output %d: %d values differ, the first at offset %d: native %r, "
                            "Win32 %r" % (k, len(bad), *bad[0]))
        worst = max([ulp_distance(x, y) for x, y in values] or [0])
        if worst and not bad:
            print("output %d: values agree (up to %d ulps apart)" % (k, worst))
    return problems


def check_expected(label, outputs, expected):
    problems = []
    for expectation in expected:
        index, _, values = expectation.partition("=")
        want = [float(v) for v in values.split(",")]
        k = int(index)
        if k > len(outputs) or outputs[k - 1].real != want:
            got = outputs[k - 1].real if k <= len(outputs) else None
            problems.append("%s output %d is %s, expected exactly %s" % (label, k, got, want))
    return problems


def windows_path(path):
    """wine's Z: drive is the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(command, directory):
    """Runs command in directory; returns (status, stderr text). Output goes to files, not
    pipes, so that wine processes that outlive the run cannot hold the run open."""
    with open(os.path.join(directory, "stdout.txt"), "wb") as out, \
         open(os.path.join(directory, "stderr.txt"), "wb") as err:
        status = subprocess.run(command, cwd=directory, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=err, timeout=TIMEOUT_SECONDS).returncode
    with open(os.path.join(directory, "stderr.txt"), encoding="utf-8", errors="replace") as err:
        return status, err.read()


def stop_message(module, stderr):
    """The host's report of an error stop: the line "<module>: <message>"."""
    for line in stderr.splitlines():
        if line.startswith(module + ": "):
            return line[len(module) + 2:].rstrip("\r")
    return None


def describe(label, status, stderr):
    return "%s run ended with status %d: %s" % (label, status, stderr.strip()[-500:] or "(no output)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--nlhs", type=int, default=1)
    parser.add_argument("--inputs", nargs="*", default=[])
    parser.add_argument("--native-host", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--win32-host", required=True)
    parser.add_argument("--win32-module", required=True)
    parser.add_argument("--expect", action="append", default=[])
    parser.add_argument("--expect-error")
    parser.add_argument("--expect-load-failure", action="store_true")
    parser.add_argument("--file", action="append", default=[])
    parser.add_argument("--full-device", action="append", default=[])
    parser.add_argument("--directory", action="append", default=[])
    parser.add_argument("--win32-expect-error")
    parser.add_argument("--ulps", type=int, default=4)
    args = parser.parse_args()

    shutil.rmtree(args.work_dir, ignore_errors=True)
    native_dir = os.path.join(args.work_dir, "native")
    win32_dir = os.path.join(args.work_dir, "win32")
    seed = int(hashlib.sha256(os.path.basename(args.work_dir).encode()).hexdigest()[:8], 16)
    inputs = array_file.input_arrays(args.inputs, seed)
    for directory in (native_dir, win32_dir):
        os.makedirs(directory)
        array_file.write_arrays(os.path.join(directory, "input.txt"), inputs)
        for name in args.full_device:
            os.symlink("/dev/full", os.path.join(directory, name))
        for name in args.directory:
            os.makedirs(os.path.join(directory, name))
    call = [str(args.nlhs), "input.txt", "output.txt"]

    win32_status, win32_err = run([args.wine, args.win32_host, windows_path(args.win32_module)]
                                  + call, win32_dir)
    if args.expect_load_failure:
        refused = win32_status == 2 and "cannot load" in win32_err
        if refused and (args.expect_error is None or re.search(args.expect_error, win32_err)):
            print("the Win32 host refuses %s: %s" % (args.module, win32_err.strip()))
            return 0
        print(describe("Win32", win32_status, win32_err) + "; expected a load failure"
              + ("" if args.expect_error is None else " matching %r" % args.expect_error))
        return 1
    native_status, native_err = run([args.native_host, args.module] + call, native_dir)

    problems = []
    if native_status not in (0, 1):
        problems.append(describe("native", native_status, native_err))
    if win32_status not in (0, 1):
        problems.append(describe("Win32", win32_status, win32_err))
    if problems:
        print("\n".join(problems))
        return 1
    if native_status != win32_status:
        print(describe("native", native_status, native_err))
        print(describe("Win32", win32_status, win32_err))
        return 1

    if native_status == 1:
        native_message = stop_message(args.module, native_err)
        win32_message = stop_message(args.module, win32_err)
        if args.win32_expect_error is None and native_message != win32_message:
            problems.append("stop messages differ: native %r, Win32 %r"
                            % (native_message, win32_message))
        if args.expect_error is None:
            problems.append("the call stopped unexpectedly: %r" % native_message)
        elif native_message is None or not re.search(args.expect_error, native_message):
            problems.append("stop message %r does not match %r"
                            % (native_message, args.expect_error))
        if args.win32_expect_error is not None and (
                win32_message is None or not re.search(args.win32_expect_error, win32_message)):
            problems.append("Win32 stop message %r does not match %r"
                            % (win32_message, args.win32_expect_error))
        if not problems and native_message == win32_message:
            print("both stop with %s: %s" % (args.module, native_message))
        elif not problems:
            print("native stops with %s: %s; Win32 with %s" % (args.module, native_message,
                                                               win32_message))
    else:
        if args.expect_error is not None:
            problems.append("the call was expected to stop (%r) but returned" % args.expect_error)
        native_out = array_file.read_arrays(os.path.join(native_dir, "output.txt"))
        win32_out = array_file.read_arrays(os.path.join(win32_dir, "output.txt"))
        problems += compare_arrays(native_out, win32_out, args.ulps)
        problems += check_expected("native", native_out, args.expect)
        problems += check_expected("Win32", win32_out, args.expect)

    for name in args.file:
        paths = [os.path.join(d, name) for d in (native_dir, win32_dir)]
        if not all(os.path.isfile(p) for p in paths):
            problems.append("%s: written by native %s, by Win32 %s"
                            % (name, *(os.path.isfile(p) for p in paths)))
            continue
        native_bytes, win32_bytes = (open(p, "rb").read() for p in paths)
        if native_bytes != win32_bytes:
            offset = next((i for i, (x, y) in enumerate(zip(native_bytes, win32_bytes))
                           if x != y), min(len(native_bytes), len(win32_bytes)))
            problems.append("%s differs (native %d bytes, Win32 %d bytes), first at byte %d"
                            % (name, len(native_bytes), len(win32_bytes), offset))
        else:
            print("%s: %d identical bytes" % (name, len(native_bytes)))

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
