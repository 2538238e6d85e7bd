#!/usr/bin/env bash
# Every test: the unit tests once more under AddressSanitizer and UBSan, then the full build
# (native, Octave and Win32 modules, tests, benchmarks) and all of its CTest tests, the Win32
# modules' runs under wine included. Configure and ctest run through with-i386-emulation.sh,
# so that wine's 32-bit processes execute on machines that run no 32-bit code themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== unit tests with -fsanitize=address,undefined"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPF_BUILD_OCTAVE=OFF -DPF_BUILD_WIN32=OFF -DPF_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest -j"$jobs" --output-on-failure)

echo "== full build and every test"
# The main job may have configured build/ without tests: switch them back on, and let the
# Win32 part see again which tools the machine has. The wine runs are required here.
emulation="$PWD/scripts/with-i386-emulation.sh"
bash "$emulation" cmake -S . -B build -DPF_BUILD_TESTS=ON -DPF_BUILD_BENCHMARKS=ON \
  -UPF_BUILD_WIN32 -DPF_WIN32_REQUIRE_WINE_RUNS=ON >/dev/null
cmake --build build -j"$jobs"
cd build
bash "$emulation" ctest -j"$jobs" --output-on-failure
