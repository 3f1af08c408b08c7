#!/usr/bin/env bash
# Shows the start-up race of a private X server: starts the game on a fresh
# Xvfb while xdotool polls for its window, RUNS times, and counts the starts
# where the game died before its window showed. Not part of the test command:
# run it by hand, ideally with another process keeping a core busy
# (sha256sum /dev/zero &).
# Usage: start_race.sh BINARY [RUNS] [--reset]
#   --reset starts each server without -noreset, to see the race happen.
. "$(dirname "$0")/lib.sh"
binary=$1
runs=${2:-100}
if [ "${3:-}" = "--reset" ]; then
  export E2E_XVFB_RESET=1
fi

stage_app "$binary" ' 0 \r\n'
aborted=0
for run in $(seq "$runs"); do
  start_xvfb
  start_app
  if ! (wait_window 'とてぽん' >/dev/null 2>&1); then
    aborted=$((aborted + 1))
    echo "start $run: $(grep -m1 -i 'could not\|error' "$E2E_TMP/app.log" || tail -1 "$E2E_TMP/app.log")"
  fi
  stop_app
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
done
echo "$aborted of $runs starts aborted (server reset: ${E2E_XVFB_RESET:-0})"
