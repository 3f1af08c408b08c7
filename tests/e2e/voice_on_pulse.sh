#!/usr/bin/env bash
# The voice on a real PulseAudio server: the game keeps no stream on the
# server while it rests (after start-up and after a game), and during a game
# every clip plays whole, in order and at its time, recorded from the sink.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
start_pulseaudio
record_sink "$E2E_TMP/audio.raw"
stage_app "$binary" ' 0 \r\n'
SDL_AUDIODRIVER=pulseaudio QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
wait_sound_at_rest "after start-up"

/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 2 "$E2E_TMP/stems" || fail "the player script failed"
wait_sound_at_rest "after the game"
stop_app
kill "$RECORDER_PID"
wait "$RECORDER_PID" 2>/dev/null || true

/usr/bin/python3 "$E2E_DIR/audio_check.py" --underruns "$E2E_TMP/audio.raw" "$APP_DIR/Sound" $(cat "$E2E_TMP/stems") ||
  fail "the recording"
said=$(grep -v -e '^$' "$E2E_TMP/app.log" || true)
[ -z "$said" ] || fail "the game said: $said"
echo "1 passed, 0 failed"
