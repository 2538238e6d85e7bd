#!/usr/bin/env bash
# wine_session.sh start|stop PREFIX - the wine session the Win32 runs share.
#
# WINE, WINESERVER and WINEBOOT name the programs when they are not the ones on PATH.
# start: makes the 32-bit prefix PREFIX on first use (wineboot; this takes a while), starts a
#        persistent wineserver, detached, so that each run does not pay for a cold start, and
#        fails, with the reason, unless wine then starts a process;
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
    # A prefix made earlier does not show that wine runs now: on a machine that executes no
    # 32-bit programs, outside scripts/with-i386-emulation.sh, no wine process starts. Say so
    # here, once, rather than in every run.
    # (Into a file: the processes wine starts beside cmd.exe would hold a pipe open.)
    started="$WINEPREFIX.started"
    if ! "${WINE:-wine}" cmd.exe /c echo started </dev/null >"$started" 2>&1 ||
       ! grep -q '^started' "$started"; then
      echo "wine cannot start a process here: $(head -c 500 "$started" || true)"
      echo "(where the machine runs no 32-bit x86 programs, run the tests through" \
           "scripts/with-i386-emulation.sh)"
      exit 1
    fi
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
