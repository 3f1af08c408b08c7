#!/usr/bin/env bash
# How long after an order's caption its voice reaches a real PulseAudio
# server, over the orders of a short game.
# Usage: bench/voice_latency.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
. "$here/../tests/e2e/lib.sh"

stage_app "$build/app/totepon" ' 0 \r\n'
start_app_on_pulse "$E2E_TMP/sink.raw"  # recorded to keep the sink running; the listener records it itself
/usr/bin/python3 "$here/voice_latency.py" 22 &
listener=$!
sleep 1
/usr/bin/python3 "$E2E_DIR/play_game.py" "$GAME_WINDOW" 4 "$E2E_TMP/stems" >/dev/null
wait "$listener"
stop_app
