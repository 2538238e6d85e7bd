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

The measured sizes that users read stand in one table, the README's; each generator's help
file holds its rows of it. --update-docs measures just the cases of that table and writes it
anew, then the help files' rows from it; --sync-docs writes the help files' rows from the
README as it stands, and --check-docs (a test) fails unless they agree.

Usage:
  /usr/bin/python3 bench/generator_sizes.py --mex-dir build/mex \
      [--native build/bench/generator_sizes_native] [--quick] [--timeout SECONDS]
  /usr/bin/python3 bench/generator_sizes.py --mex-dir build/mex --update-docs
  /usr/bin/python3 bench/generator_sizes.py --sync-docs | --check-docs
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


# The documented table: its cases, where it stands, and its two forms.
DOC_CASES = [("pfgen_c", "full", n) for n in (25, 50, 100, 200)] + \
            [("pfgen_c", "ring", n) for n in (200, 500, 1000)] + \
            [("pfgen_m", "full", n) for n in (100, 250, 500, 1000, 1500)] + \
            [("pfgen_m", "ring", n) for n in (1000, 5000)]
SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
README = "README.md"
HELP_OF = {"pfgen_c": "generators/writers/pfgen_c.m", "pfgen_m": "generators/writers/pfgen_m.m"}
README_HEADER = "  | generator | buses | coupling | peak memory | time | file |"
README_ROW = re.compile(r"^  \| `(pfgen_[cm])` \| (\d+) \| ([^|]+?) \| ([^|]+?) \| ([^|]+?) \| ([^|]+?) \|$")
HELP_LINE = "%     {:>5}  {:<29}{:>11}{:>9}{:>9}"
HELP_HEADER = HELP_LINE.format("buses", "coupling", "peak memory", "time", "file")
HELP_ROW = re.compile(r"^%\s+\d+  \S")


def coupling_label(coupling, n):
    return "fully coupled" if coupling == "full" else "ring, %d pairs listed" % ring_pair_count(n)


def doc_sizes(got):
    """Peak memory, time and file size as the documentation rounds them."""
    peak = got["peak"] / 1e6
    peak_text = "%.0f MB" % peak if peak < 999.5 else "%.1f GB" % (peak / 1e3)
    seconds = got["seconds"]
    time_text = ("%.2g s" % seconds) if seconds < 9.95 else "%.0f s" % seconds
    size = got["file"] / 1e6
    file_text = "%.1f MB" % size if size < 9.95 else "%.0f MB" % size
    return peak_text, time_text, file_text


def readme_table(rows):
    lines = [README_HEADER, "  |---|---|---|---|---|---|"]
    lines += ["  | `%s` | %s | %s | %s | %s | %s |" % row for row in rows]
    return lines


def help_table(rows, generator):
    return [HELP_HEADER] + [HELP_LINE.format(*row[1:]) for row in rows if row[0] == generator]


def table_block(lines, header, is_row):
    """(first, end) of the header line and the rows that follow it."""
    first = lines.index(header)
    end = first + 1
    while end < len(lines) and is_row(lines[end]):
        end += 1
    return first, end


def read_lines(name):
    with open(os.path.join(SOURCE_ROOT, name)) as f:
        return f.read().split("\n")


def write_lines(name, lines):
    with open(os.path.join(SOURCE_ROOT, name), "w") as f:
        f.write("\n".join(lines))


def readme_block(lines):
    return table_block(lines, README_HEADER, lambda line: line.startswith("  |"))


def readme_rows():
    lines = read_lines(README)
    first, end = readme_block(lines)
    rows = [README_ROW.match(line) for line in lines[first + 2:end]]
    if not rows or not all(rows):
        sys.exit("%s: the size table's rows are not of the form | `pfgen_x` | N | ... |" % README)
    return [row.groups() for row in rows]


def help_files_from_readme(write):
    """The help files' tables as the README's gives them; writes them, or lists what differs."""
    rows = readme_rows()
    stale = []
    for generator, name in HELP_OF.items():
        lines = read_lines(name)
        first, end = table_block(lines, HELP_HEADER, HELP_ROW.match)
        wanted = help_table(rows, generator)
        if lines[first:end] == wanted:
            continue
        stale.append(name)
        if write:
            write_lines(name, lines[:first] + wanted + lines[end:])
    return stale


def update_docs(mex_dir, timeout):
    rows = []
    for generator, coupling, n in DOC_CASES:
        print("measuring %s N=%d %s ..." % (generator, n, coupling), file=sys.stderr, flush=True)
        got = octave_case(mex_dir, generator, coupling, n, timeout)
        if "error" in got:
            sys.exit("%s N=%d %s failed: %s" % (generator, n, coupling, got["error"]))
        rows.append((generator, str(n), coupling_label(coupling, n)) + doc_sizes(got))
    lines = read_lines(README)
    first, end = readme_block(lines)
    write_lines(README, lines[:first] + readme_table(rows) + lines[end:])
    help_files_from_readme(write=True)
    print("wrote the size table of %s and of %s" % (README, ", ".join(HELP_OF.values())))


def machine_facts():
    version = subprocess.run(OCTAVE[:1] + ["--version"], capture_output=True,
                             text=True).stdout.splitlines()[0]
    with open("/proc/meminfo") as f:
        total_kb = int(re.search(r"MemTotal:\s*(\d+)", f.read()).group(1))
    return "%s; %d cores; %.1f GB RAM" % (version, os.cpu_count(), total_kb * 1024 / 1e9)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mex-dir", help="folder of pfgen_c.mex and pfgen_m.mex")
    parser.add_argument("--native", help="generator_sizes_native program (optional)")
    parser.add_argument("--quick", action="store_true", help="only the smallest cases")
    parser.add_argument("--timeout", type=float, default=1800, help="seconds per child")
    docs = parser.add_mutually_exclusive_group()
    docs.add_argument("--update-docs", action="store_true",
                      help="measure the documented cases and write the three size tables")
    docs.add_argument("--sync-docs", action="store_true",
                      help="write the help files' size tables from the README's")
    docs.add_argument("--check-docs", action="store_true",
                      help="fail unless the help files' size tables are the README's")
    args = parser.parse_args()
    if args.sync_docs or args.check_docs:
        stale = help_files_from_readme(write=args.sync_docs)
        if args.check_docs and stale:
            sys.exit("the size tables of %s differ from the README's; run %s --sync-docs"
                     % (", ".join(stale), sys.argv[0]))
        print("the help files' size tables are the README's" if not stale else
              "wrote the size tables of " + ", ".join(stale))
        return
    if not args.mex_dir:
        parser.error("--mex-dir is needed to measure")
    mex_dir = os.path.abspath(args.mex_dir)
    for generator in FILE_OF:
        if not os.path.exists(os.path.join(mex_dir, generator + ".mex")):
            sys.exit("no %s.mex in %s" % (generator, mex_dir))
    native = os.path.abspath(args.native) if args.native else None
    if args.update_docs:
        update_docs(mex_dir, args.timeout)
        return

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
