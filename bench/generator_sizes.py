#!/usr/bin/python3
"""How large a generator call gets in GNU Octave: peak memory, wall time and file size.

For each case one octave-cli child runs in a fresh temporary directory, loads the module with
the smallest call (pfgen_x([1 0 1], [], [], 0)), builds the inputs, and makes one timed call
(tic/toc around the call only, so Octave's start-up and the input building do not count).
The parent reports
  peak memory    the child's peak resident set (ru_maxrss from os.wait4, per child)
  before call    the child's resident set just before the timed call (inputs built)
  time           the call's wall time, printed by the child
  file           the size of model.c / model.src the call wrote
and then removes the directory. The baseline rows (2 buses, [1 0 1]) time the smallest call
once more after the loading one: subtract their peak to see what a call itself adds.

Bus counts: [1, round(N/10), rest], i.e. one generator bus, a tenth PV buses, the rest PQ.
Coupling: "fully coupled" lists no pair (pair_count = 0); "sparse ring" couples each bus with
its two ring neighbours and lists every other ordered pair (i, j), i != j: N*(N-3) pairs.

With --native PATH (the generator_sizes_native program of a benchmark build) every case is
also run through the native host, which adds the peak mxCalloc bytes held at once and the
native call's time: the module's own memory, without Octave's bookkeeping of each block.

Usage:
  /usr/bin/python3 bench/generator_sizes.py --mex-dir build/mex \
      [--native build/bench/generator_sizes_native] [--quick] [--timeout SECONDS]
--quick runs only the smallest case of each group (seconds). The default run takes about six
minutes on 8 cores, nine with --native; its largest case, pfgen_m fully coupled at 1500
buses, peaks near 9 GB. The generators accept at most 5000 buses. Octave acts on SIGINT only
once a call returns, so a child that outlives --timeout gets SIGKILL.
MB here is 10^6 bytes.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

OCTAVE = ["octave-cli", "--no-gui", "--norc", "--no-history", "--no-window-system"]
FILE_OF = {"pfgen_c": "model.c", "pfgen_m": "model.src"}

# (generator, coupling, sizes); --quick keeps the first size of each group.
GROUPS = [
    ("pfgen_c", "full", [25, 50, 100, 200]),
    ("pfgen_c", "ring", [25, 50, 100, 200, 500, 1000]),
    ("pfgen_m", "full", [100, 250, 500, 1000, 1500]),
    ("pfgen_m", "ring", [250, 500, 1000, 2000, 4000, 5000]),  # 5000: the largest model
]


def bus_counts(n):
    pv = int(n / 10 + 0.5)
    return [1, pv, n - 1 - pv]


def ring_pair_count(n):
    return max(0, n * (n - 3))


# The child: load the module, build the inputs, time one call. Bus i is listed before bus j
# is, as in the native program, so both see the same list.
CHILD = r"""
addpath('{mex_dir}');
{generator}([1 0 1], [], [], 0);
function kb = resident_kb()
  tok = regexp(fileread('/proc/self/status'), 'VmRSS:\s*(\d+)', 'tokens', 'once');
  kb = str2double(tok{{1}});
end
N = {n};
counts = [{counts}];
P = {pairs};
first = zeros(1, P);
second = zeros(1, P);
if {ring}
  k = 0;
  for i = 1:N
    d = mod((1:N) - i, N);
    j = find(d > 1 & d < N - 1);
    first(k + 1:k + numel(j)) = i;
    second(k + 1:k + numel(j)) = j;
    k += numel(j);
  end
  clear d j k i;
end
before = resident_kb();
tic;
{generator}(counts, first, second, P);
t = toc;
printf('BENCH seconds=%.6f before_kb=%d\n', t, before);
"""


def run_child(argv, cwd, timeout):
    """Runs argv in cwd; returns (exit status, peak RSS in bytes, stdout text)."""
    out_path = os.path.join(cwd, "stdout.txt")
    with open(out_path, "w") as out:
        proc = subprocess.Popen(argv, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + timeout
    while True:
        # wait4 on this pid gives this child's own rusage, not the sum over all children.
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            os.killpg(proc.pid, signal.SIGKILL)
            pid, status, usage = os.wait4(proc.pid, 0)
            break
        time.sleep(0.05)
    proc.returncode = os.waitstatus_to_exitcode(status)  # already reaped
    with open(out_path) as f:
        text = f.read()
    return proc.returncode, usage.ru_maxrss * 1024, text


def octave_case(mex_dir, generator, coupling, n, timeout):
    counts = bus_counts(n)
    pairs = ring_pair_count(n) if coupling == "ring" else 0
    work = tempfile.mkdtemp(prefix="pfgen_sizes_")
    try:
        with open(os.path.join(work, "run_case.m"), "w") as f:
            f.write(CHILD.format(mex_dir=mex_dir, generator=generator, n=n,
                                 counts=" ".join(map(str, counts)), pairs=pairs,
                                 ring="true" if coupling == "ring" else "false"))
        status, peak, text = run_child(OCTAVE + ["run_case.m"], work, timeout)
        found = re.search(r"BENCH seconds=(\S+) before_kb=(\d+)", text)
        if status != 0 or not found:
            return {"error": "exit %d: %s" % (status, text.strip()[-300:])}
        model = os.path.join(work, FILE_OF[generator])
        return {"peak": peak, "before": int(found.group(2)) * 1024,
                "seconds": float(found.group(1)),
                "file": os.path.getsize(model) if os.path.exists(model) else 0}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def native_case(native, generator, coupling, n, timeout):
    work = tempfile.mkdtemp(prefix="pfgen_sizes_native_")
    try:
        argv = [native, generator[-1]] + [str(c) for c in bus_counts(n)] + [coupling]
        status, _, text = run_child(argv, work, timeout)
        found = re.search(r"peak_bytes=(\d+) allocations=(\d+) .*seconds=(\S+)", text)
        if status != 0 or not found:
            return {"error": "exit %d: %s" % (status, text.strip()[-300:])}
        return {"mxcalloc": int(found.group(1)), "allocations": int(found.group(2)),
                "seconds": float(found.group(3))}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def mb(value):
    return "%.2f" % (value / 1e6)


def machine_facts():
    version = subprocess.run(OCTAVE[:1] + ["--version"], capture_output=True,
                             text=True).stdout.splitlines()[0]
    with open("/proc/meminfo") as f:
        total_kb = int(re.search(r"MemTotal:\s*(\d+)", f.read()).group(1))
    return "%s; %d cores; %.1f GB RAM" % (version, os.cpu_count(), total_kb * 1024 / 1e9)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mex-dir", required=True, help="folder of pfgen_c.mex and pfgen_m.mex")
    parser.add_argument("--native", help="generator_sizes_native program (optional)")
    parser.add_argument("--quick", action="store_true", help="only the smallest cases")
    parser.add_argument("--timeout", type=float, default=1800, help="seconds per child")
    args = parser.parse_args()
    mex_dir = os.path.abspath(args.mex_dir)
    for generator in FILE_OF:
        if not os.path.exists(os.path.join(mex_dir, generator + ".mex")):
            sys.exit("no %s.mex in %s" % (generator, mex_dir))
    native = os.path.abspath(args.native) if args.native else None

    started = time.monotonic()
    print(machine_facts())
    print()
    header = ["generator", "buses (gen+PV+PQ)", "coupling", "peak memory (MB)",
              "before call (MB)", "time (s)", "file (MB)"]
    if native:
        header += ["mxCalloc peak (MB)", "mxCalloc blocks", "native time (s)"]
    rows = []
    # The baselines first: the smallest call timed again after the one that loads the module.
    cases = [(g, "full", 2, "baseline: module loaded, smallest call") for g in FILE_OF]
    for generator, coupling, sizes in GROUPS:
        for n in sizes[:1] if args.quick else sizes:
            cases.append((generator, coupling, n,
                          "fully coupled" if coupling == "full" else
                          "sparse ring, %d pairs listed" % ring_pair_count(n)))
    for generator, coupling, n, label in cases:
        counts = bus_counts(n)
        print("running %s N=%d %s ..." % (generator, n, label), file=sys.stderr, flush=True)
        row = [generator, "%d (%s)" % (n, "+".join(map(str, counts))), label]
        got = octave_case(mex_dir, generator, coupling, n, args.timeout)
        if "error" in got:
            row += ["failed: " + got["error"].replace("|", "/").replace("\n", " "), "", "",
                    ""]
        else:
            row += [mb(got["peak"]), mb(got["before"]), "%.2f" % got["seconds"],
                    mb(got["file"])]
        if native:
            nat = native_case(native, generator, coupling, n, args.timeout)
            if "error" in nat:
                row += ["failed", "", ""]
            else:
                row += [mb(nat["mxcalloc"]), str(nat["allocations"]),
                        "%.2f" % nat["seconds"]]
        rows.append(row)
        print("  " + " | ".join(row[3:]), file=sys.stderr, flush=True)

    print("| " + " | ".join(header) + " |")
    print("|" + "|".join("---" for _ in header) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("Whole run: %.0f s" % (time.monotonic() - started))


if __name__ == "__main__":
    main()
