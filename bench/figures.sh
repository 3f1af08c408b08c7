#!/usr/bin/env bash
# Prints every performance figure of the game in one run, on a private Xvfb:
# the pass cadence and CPU share (bench_pass_cadence), then the time from exec
# to the first paint and the peak memory of the real binary (startup.py), and
# the game at rest on a real PulseAudio server (idle_audio.sh).
# Usage: bench/figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
. "$here/../tests/e2e/lib.sh"

start_xvfb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "machine: $(nproc) cores, $(uname -r), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6), SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
"$build/bench/bench_pass_cadence" 2>/dev/null
stage_app "$build/app/totepon" ' 0 \r\n'
/usr/bin/python3 "$here/startup.py" "$APP_DIR/totepon" "$build/bench/bench_bare_window" 10
bash "$here/idle_audio.sh" "$build"
