#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need and the machine
# lacks. Run as root on Debian 12. Usage: scripts/install-deps.sh [main|test]
#   main  compiler, CMake and Octave: enough to build the modules and run the examples
#   test  everything: also GoogleTest, Google Benchmark, mingw and wine for the Win32 modules,
#         and the CPU emulator that runs wine's i386 processes where the machine cannot
#         (qemu-user from bookworm-backports: bookworm's own qemu 7.2 cannot run wine)
set -euo pipefail

mode=${1:-test}
packages=(cmake make g++ octave liboctave-dev)
backports=()
if [ "$mode" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev python3 python3-pefile
             g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386)
  backports+=(qemu-user)
fi

# The apt source of bookworm-backports: the machine's own bookworm entry with that suite.
backports_sources=/etc/apt/sources.list.d/bookworm-backports.sources
add_backports_source() {
  [ -f "$backports_sources" ] && return 0
  local debian_sources=/etc/apt/sources.list.d/debian.sources
  local stanza
  stanza=$(awk 'BEGIN { RS = ""; FS = "\n" }
    {
      bookworm = 0
      for (i = 1; i <= NF; i++)
        if ($i ~ /^Suites:/) {
          n = split(substr($i, 8), suites, /[ \t]+/)
          for (k = 1; k <= n; k++) if (suites[k] == "bookworm") bookworm = 1
        }
      if (!bookworm) next
      for (i = 1; i <= NF; i++)
        if ($i ~ /^Suites:/) print "Suites: bookworm-backports"
        else if ($i !~ /^#/) print $i
      exit
    }' "$debian_sources" 2>/dev/null) || true
  if [ -z "$stanza" ]; then
    echo "install-deps: no bookworm entry in $debian_sources to make the bookworm-backports" \
         "source from (needed for ${backports[*]})" >&2
    exit 1
  fi
  echo "Adding $backports_sources"
  printf '%s\n' "$stanza" > "$backports_sources"
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
# bookworm's own qemu-user (7.2) counts as missing: it cannot run wine.
missing_backports=()
for package in "${backports[@]}"; do
  if ! installed "$package" ||
     ! dpkg --compare-versions "$(dpkg-query -W -f='${Version}' "$package")" ge 1:10; then
    missing_backports+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_backports[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
for package in "${missing[@]}"; do
  case "$package" in
    *:i386)
      dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
  esac
done
[ ${#missing_backports[@]} -eq 0 ] || add_backports_source
apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if [ ${#missing_backports[@]} -gt 0 ]; then
  echo "Installing from bookworm-backports: ${missing_backports[*]}"
  apt-get install -y -qq --no-install-recommends -t bookworm-backports \
    "${missing_backports[@]}" >/dev/null
fi
