#!/usr/bin/env bash
# check_install.sh BUILD PREFIX SUFFIX MODULE... - installs BUILD into a fresh PREFIX with
# `cmake --install` and checks that PREFIX then holds exactly each module's NAME.SUFFIX and
# NAME.m and the folder's Contents.m, with no subfolder and nothing else.
set -euo pipefail
build=$1
prefix=$2
suffix=$3
shift 3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=$( (for module in "$@"; do printf '%s\n' "$module.$suffix" "$module.m"; done
             echo Contents.m) | sort)
installed=$(cd "$prefix" && find . -mindepth 1 | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "$prefix holds other files than the modules, their help and Contents.m:"
  diff <(echo "$expected") <(echo "$installed") || true
  exit 1
fi
echo "$prefix holds the $# modules, their help files and Contents.m:"
ls -l "$prefix"
