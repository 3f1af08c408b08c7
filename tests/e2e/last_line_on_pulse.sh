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

start_app_on_pulse "$E2E_TMP/audio.raw"
play_game_at_rest 0
stop_app_and_recorder

# Only the last line is judged: whole, and nothing after it (neither a cut
# nor a piece played again). The whole game's clips are e2e.voice_on_pulse's.
check_recording "$E2E_TMP/audio.raw" --last-only
echo "1 passed, 0 failed"
