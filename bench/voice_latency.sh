#!/usr/bin/env bash
# How long after an order's caption its voice reaches a real PulseAudio
# server, over the orders of a short game.
# Usage: bench/voice_latency.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
. "$here/../tests/e2e/lib.sh"

start_xvfb
start_a11y_bus
start_pulseaudio
record_sink "$E2E_TMP/sink.raw"  # keeps the sink running; the listener records it itself
stage_app "$build/app/totepon" ' 0 \r\n'
SDL_AUDIODRIVER=pulseaudio QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
/usr/bin/python3 "$here/voice_latency.py" 22 &
listener=$!
sleep 1
/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 4 "$E2E_TMP/stems" >/dev/null
wait "$listener"
stop_app
