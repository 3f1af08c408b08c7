#!/usr/bin/env bash
# The last line of a game, またあそんでね♪ (End003), is heard to its very end
# through a real PulseAudio server on a busy machine: the game lets its
# stream rest only once the server has played the clip out. The clip is
# staged with its closing silence cut off, so that any sound the game throws
# away when it closes its stream is voice, and the recording's check finds
# the clip cut short.
. "$(dirname "$0")/lib.sh"
binary=$1

keep_cpus_busy
start_xvfb
start_a11y_bus
start_pulseaudio
record_sink "$E2E_TMP/audio.raw"
stage_app "$binary" ' 0 \r\n'
/usr/bin/python3 - "$APP_DIR/Sound/End003.wav" <<'PY'
"""Cuts a clip's closing silence: it ends with its last voiced 10 ms."""
import sys
import wave

import numpy as np

with wave.open(sys.argv[1]) as clip:
    params = clip.getparams()
    samples = np.frombuffer(clip.readframes(params.nframes), dtype="<i2")
window = params.framerate // 100
loud = [start for start in range(0, len(samples) - window, window)
        if np.sqrt(np.mean(samples[start:start + window].astype(float) ** 2)) > 300]
with wave.open(sys.argv[1], "wb") as clip:
    clip.setparams(params)
    clip.writeframes(samples[:loud[-1] + window].tobytes())
PY

SDL_AUDIODRIVER=pulseaudio QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
wait_sound_at_rest "after start-up"
/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 0 "$E2E_TMP/stems" || fail "the player script failed"
wait_sound_at_rest "after the game"
stop_app
kill "$RECORDER_PID"
wait "$RECORDER_PID" 2>/dev/null || true

# Only the last line is judged: whole, and nothing after it (neither a cut
# nor a piece played again). The whole game's clips are e2e.voice_on_pulse's.
/usr/bin/python3 "$E2E_DIR/audio_check.py" --underruns --last-only "$E2E_TMP/audio.raw" "$APP_DIR/Sound" \
  $(cat "$E2E_TMP/stems") || fail "the recording"
echo "1 passed, 0 failed"
