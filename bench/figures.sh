#!/usr/bin/env bash
# Prints every performance figure of the game in one run, on a private Xvfb:
# turn lengths against their time limits, on a quiet machine and with two
# busy processes (bench_turns); the gamepads at rest and Start's answer time
# (bench_pads); the window thread's cost while a turn runs
# beside a bare Qt window animating the same bar (turn_cost.py); the time
# from exec to the first paint and the peak memory of the real binary
# (startup.py); and the game at rest on a real PulseAudio server
# (idle_audio.sh).
# Usage: bench/figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
. "$here/../tests/e2e/lib.sh"

start_xvfb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "machine: $(nproc) cores, $(uname -r), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6), SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
echo "== turns on a quiet machine"
"$build/bench/bench_turns" 2>/dev/null
echo "== turns with two busy processes (sha256sum /dev/zero)"
busy=()
for _ in 1 2; do sha256sum /dev/zero & busy+=($!); done
"$build/bench/bench_turns" 2>/dev/null
kill "${busy[@]}"
wait "${busy[@]}" 2>/dev/null || true
echo "== gamepads at rest, and Start's answer time"
"$build/bench/bench_pads" 2>/dev/null
stage_app "$build/app/totepon" ' 0 \r\n'
echo "== the window thread while a turn runs"
/usr/bin/python3 "$here/turn_cost.py" "$build/bench/bench_bare_bar" 5 "$APP_DIR/totepon"
echo "== start-up"
/usr/bin/python3 "$here/startup.py" "$APP_DIR/totepon" "$build/bench/bench_bare_window" 10
bash "$here/idle_audio.sh" "$build"
