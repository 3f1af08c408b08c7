#!/usr/bin/env bash
# The voice on a real PulseAudio server: the game keeps no stream on the
# server while it rests (after start-up and after a game), and during a game
# every clip plays whole, in order and at its time, recorded from the sink.
. "$(dirname "$0")/lib.sh"
binary=$1

stage_app "$binary" ' 0 \r\n'
start_app_on_pulse "$E2E_TMP/audio.raw"
play_game_at_rest 2
stop_app_and_recorder

check_recording "$E2E_TMP/audio.raw"
said=$(grep -v -e '^$' "$E2E_TMP/app.log" || true)
[ -z "$said" ] || fail "the game said: $said"
echo "1 passed, 0 failed"
