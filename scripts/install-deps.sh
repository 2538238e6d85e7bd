#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need and the machine
# lacks. Run as root on Debian 12. Usage: scripts/install-deps.sh [main|test]
#   main  compiler, CMake and Octave: enough to build the modules and run the examples
#   test  everything: also GoogleTest, Google Benchmark, mingw and wine for the Win32 modules
set -euo pipefail

mode=${1:-test}
packages=(cmake make g++ octave liboctave-dev)
if [ "$mode" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev python3 python3-pefile
             g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
for package in "${missing[@]}"; do
  case "$package" in
    *:i386)
      dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
  esac
done
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
