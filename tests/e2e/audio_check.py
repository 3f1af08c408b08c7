"""Checks what the game played into SDL's disk audio driver.

Usage: audio_check.py [--underruns] RECORDING SOUND_FOLDER STEM [STEM ...]

The recording is raw 16-bit little-endian mono at 22050 Hz, the format the
game opens its audio device in. It is cut into
bursts of sound separated by at least 250 ms of silence; there must be one
burst per expected clip, in order, each as long as the voiced part of its
clip, and the intro and game-over clips must start at their fixed distances.

Those distances are checked loosely (TIMING_SLACK_MS). The disk driver
writes a buffer, then sleeps for the buffer's length: on a busy machine it
oversleeps and writes less than real time, so gaps in the recording come
out short; and a step of the game that runs late is followed by the next at
its own due time, so a real gap can be short too. The exact times are
proven in virtual time; this check catches a pause that is missing or
doubled, or a clip out of place.
"""
import array
import sys
import wave

RATE = 22050
CHANNELS = 1
WINDOW_MS = 10
SILENCE_MS = 250
LEVEL = 300  # RMS in 16-bit units that counts as sound
TIMING_SLACK_MS = 200


def envelope(samples, rate, channels):
    per_window = rate * WINDOW_MS // 1000 * channels
    levels = []
    for start in range(0, len(samples) - per_window + 1, per_window):
        chunk = samples[start:start + per_window]
        levels.append((sum(s * s for s in chunk) / len(chunk)) ** 0.5)
    return levels


def bursts(levels):
    """(start_ms, length_ms) of each run of sound."""
    found, start, quiet = [], None, 0
    for i, level in enumerate(levels):
        if level >= LEVEL:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet * WINDOW_MS >= SILENCE_MS:
                found.append((start * WINDOW_MS, (i - quiet + 1 - start) * WINDOW_MS))
                start, quiet = None, 0
    if start is not None:
        found.append((start * WINDOW_MS, (len(levels) - quiet - start) * WINDOW_MS))
    return found


def clip_length(path):
    with wave.open(path) as clip:
        samples = array.array("h", clip.readframes(clip.getnframes()))
        spans = bursts(envelope(samples, clip.getframerate(), clip.getnchannels()))
    return spans[-1][0] + spans[-1][1] - spans[0][0]


def main():
    args = sys.argv[1:]
    # On a real sound server a client starved of the CPU underruns: the server
    # plays silence inside the clip, which comes out longer, never shorter.
    stretch_ms = 40
    if args[0] == "--underruns":
        stretch_ms = TIMING_SLACK_MS
        args = args[1:]
    recording, folder, stems = args[0], args[1], args[2:]
    samples = array.array("h")
    with open(recording, "rb") as raw:
        samples.frombytes(raw.read())
    if sys.byteorder != "little":
        samples.byteswap()
    heard = bursts(envelope(samples, RATE, CHANNELS))
    print("heard (start ms, length ms):", heard)
    if len(heard) != len(stems):
        sys.exit(f"FAIL: {len(heard)} bursts of sound for {len(stems)} clips")
    for (start, length), stem in zip(heard, stems):
        expected = clip_length(f"{folder}/{stem}.wav")
        print(f"{stem}: at {start - heard[0][0]} ms, {length} ms long, clip {expected} ms")
        if length < expected - 40 or length > expected + stretch_ms:
            sys.exit(f"FAIL: {stem} sounded {length} ms, its clip is {expected} ms")
    starts = {stem: start for (start, _), stem in zip(heard, stems)}
    for first, second, gap in (("S001", "S002", 1600), ("End001", "End002", 3000), ("End002", "End003", 1000)):
        measured = starts[second] - starts[first]
        if abs(measured - gap) > TIMING_SLACK_MS:
            sys.exit(f"FAIL: {second} started {measured} ms after {first}, not {gap}")
    intro_to_order = heard[2][0] - starts["S002"]
    if abs(intro_to_order - 2000) > TIMING_SLACK_MS:
        sys.exit(f"FAIL: the first order started {intro_to_order} ms after S002, not 2000")
    print("the clips played in order, at their times")


if __name__ == "__main__":
    main()
