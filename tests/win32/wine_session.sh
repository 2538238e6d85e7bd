#!/usr/bin/env bash
# wine_session.sh start|stop PREFIX - the wine session the Win32 runs share.
#
# WINESERVER and WINEBOOT name the programs when they are not the ones on PATH.
# start: makes the 32-bit prefix PREFIX on first use (wineboot; this takes a while) and starts a
#        persistent wineserver, detached, so that each run does not pay for a cold start;
# stop:  ends that wineserver and every wine process of the prefix, and waits until it has
#        written the prefix out (a namespace that ends would otherwise kill it half-way).
# Headless and without standard input: no display is needed, and the Mono and Gecko installers
# (which would ask in a window) and the menu builder are switched off.
set -euo pipefail
action=$1
export WINEPREFIX=$2
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
log="$WINEPREFIX.log"

case "$action" in
  start)
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "creating the wine prefix $WINEPREFIX"
      mkdir -p "$WINEPREFIX"
      # wineboot returns before its server has written the prefix out; -w waits for that.
      if ! "${WINEBOOT:-wineboot}" -i </dev/null >>"$log" 2>&1 ||
         ! "${WINESERVER:-wineserver}" -w </dev/null >>"$log" 2>&1; then
        cat "$log"
        exit 1
      fi
    fi
    # A server that is already running for the prefix is simply kept.
    "${WINESERVER:-wineserver}" -p </dev/null >>"$log" 2>&1 || true
    echo "wineserver running for $WINEPREFIX"
    ;;
  stop)
    "${WINESERVER:-wineserver}" -k </dev/null >>"$log" 2>&1 || true
    "${WINESERVER:-wineserver}" -w </dev/null >>"$log" 2>&1 || true
    echo "wineserver stopped for $WINEPREFIX"
    ;;
  *)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
