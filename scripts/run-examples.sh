#!/usr/bin/env bash
# The main job: builds the modules for Octave and runs the examples in Octave.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh main
cmake -S . -B build -DPF_BUILD_TESTS=OFF -DPF_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"

export PF_MEX_DIR="$PWD/build/mex"
examples=(examples/pf2_point.m examples/ieee14_powerflow.m examples/ieee30_powerflow.m
          examples/ieee118_powerflow.m)
for example in "${examples[@]}"; do
  if [ ! -f "$example" ]; then
    echo "run-examples: $example is missing" >&2
    exit 1
  fi
done
for example in "${examples[@]}"; do
  echo "== $example"
  octave-cli --no-gui --norc --no-history --no-window-system "$example"
done
