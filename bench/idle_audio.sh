#!/usr/bin/env bash
# The game at rest on a real PulseAudio server, before and after a game: the
# game's wake-ups per second, the server's CPU share and the game's streams.
# Usage: bench/idle_audio.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
. "$here/../tests/e2e/lib.sh"

stage_app "$build/app/totepon" ' 0 \r\n'
start_app_on_pulse
sleep 3
echo "at rest before a game: $(/usr/bin/python3 "$here/idle_audio.py" "$APP_PID" "$PULSE_PID" 10)"
/usr/bin/python3 "$E2E_DIR/play_game.py" "$GAME_WINDOW" 0 "$E2E_TMP/stems" >/dev/null
sleep 3
echo "at rest after a game:  $(/usr/bin/python3 "$here/idle_audio.py" "$APP_PID" "$PULSE_PID" 10)"
stop_app
