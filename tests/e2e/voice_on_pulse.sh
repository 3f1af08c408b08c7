#!/usr/bin/env bash
# The voice on a real PulseAudio server: the game keeps no stream on the
# server while it rests (after start-up and after a game), and during a game
# every clip plays whole, in order and at its time, recorded from the sink.
. "$(dirname "$0")/lib.sh"
binary=$1

# The game's streams on the server.
streams() { pactl list sink-inputs | grep -c "application.process.id = \"$APP_PID\"" || true; }

# Waits until the game keeps no stream on the server.
wait_at_rest() {
  for _ in $(seq 100); do
    [ "$(streams)" = 0 ] && return 0
    sleep 0.1
  done
  fail "$1: the game still keeps $(streams) stream(s) on the server"
}

start_xvfb
start_a11y_bus
start_pulseaudio
# A null sink renders nothing while no stream plays into it, which would cut
# the silences out of the recording: a stream of silence keeps it running,
# as a sound card runs on. A short recording latency keeps the null sink from
# rendering far ahead, which would cut the start of each new stream.
pacat --playback -d rec --latency-msec=20 --raw --rate=22050 --channels=1 --format=s16le </dev/zero &
keeper=$!
parec -d rec.monitor --latency-msec=20 --rate=22050 --channels=1 --format=s16le --raw >"$E2E_TMP/audio.raw" &
recorder=$!
# Both streams must be running before the game starts.
for _ in $(seq 100); do
  [ "$(pactl list short sink-inputs | grep -c .)" -ge 1 ] && [ "$(pactl list short source-outputs | grep -c .)" -ge 1 ] &&
    [ -s "$E2E_TMP/audio.raw" ] && break
  sleep 0.1
done
[ -s "$E2E_TMP/audio.raw" ] || fail "the keeper or the recorder did not start: $(pactl list short sink-inputs)"
stage_app "$binary" ' 0 \r\n'
SDL_AUDIODRIVER=pulseaudio QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
wait_at_rest "after start-up"

/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 2 "$E2E_TMP/stems" || fail "the player script failed"
wait_at_rest "after the game"
stop_app
kill "$recorder" "$keeper"
wait "$recorder" "$keeper" 2>/dev/null || true

/usr/bin/python3 "$E2E_DIR/audio_check.py" --underruns "$E2E_TMP/audio.raw" "$APP_DIR/Sound" $(cat "$E2E_TMP/stems") ||
  fail "the recording"
said=$(grep -v -e '^$' "$E2E_TMP/app.log" || true)
[ -z "$said" ] || fail "the game said: $said"
echo "1 passed, 0 failed"
