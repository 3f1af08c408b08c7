"""The recording checker (audio_check.py) on recordings made here from the
real clips: a game as it should sound passes, also through a disk driver
that runs slower than real time and through a sound server that underruns,
and each fault a game could make fails, with its reason.

Usage: audio_check_test.py SOUND_FOLDER   (needs numpy)

A recording is made as SDL makes one: buffers of 512 samples, one after the
other, each mixed at the moment it is due; a clip starts at the first
buffer after it is played and sounds until its end or the next clip, which
cuts it (one channel). A slow driver mixes each buffer later than its due
time, as an oversleeping disk driver does, and the growth of its file is
noted as file_growth.py notes it: a 4 KiB block at a time, every 10 ms.
"""
import io
import os
import sys
import tempfile
import wave
from contextlib import redirect_stdout

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audio_check  # noqa: E402

FOLDER = sys.argv[1] if len(sys.argv) > 1 else "assets/Sound"
RATE = audio_check.RATE
BUFFER = 512
ORDERS = ["WdoU", "RdnD", "WdoU"]

CLIPS = {}


def clip(stem):
    if stem not in CLIPS:
        with wave.open(f"{FOLDER}/{stem}.wav") as wav:
            CLIPS[stem] = np.frombuffer(wav.readframes(wav.getnframes()), dtype="<i2")
    return CLIPS[stem]


def game(**changed):
    """(ms, stem) of each clip a game plays: the intro, three turns each
    answered 1.2 s after its order (the last one lost), the game-over lines.
    A keyword names a clip's time to change (None: not played)."""
    plays = {"S001": 100, "S002": 1700, "order1": 3700, "order2": 5400, "order3": 7100,
             "End001": 9300, "End002": 12300, "End003": 13300}
    plays.update(changed)
    stems = {"order1": ORDERS[0], "order2": ORDERS[1], "order3": ORDERS[2]}
    return sorted((time, stems.get(name, name)) for name, time in plays.items() if time is not None)


def expected():
    return ["S001", "S002", *ORDERS, "End001", "End002", "End003"]


def record(plays, slow=1.0, length_ms=16500, stall=None):
    """The recording of plays [(ms, stem)], and the growth of its file: the
    driver mixes buffer k at k buffer lengths times `slow`; with stall
    (at ms, for ms), it stands still that long at that moment."""
    period_ms = BUFFER * 1000 / RATE * slow
    buffers, growth, mixed_ms = [], [], []
    playing, position, pending = None, 0, list(plays)
    for k in range(int(length_ms / period_ms)):
        due = k * period_ms
        if stall and due >= stall[0]:
            due += stall[1]
        mixed_ms.append(due)
        while pending and pending[0][0] <= due:
            playing, position = clip(pending.pop(0)[1]), 0
        buffer = np.zeros(BUFFER, dtype="<i2")
        if playing is not None:
            part = playing[position:position + BUFFER]
            buffer[:len(part)] = part
            position += BUFFER
        buffers.append(buffer)
    # The file as the sampler sees it: stdio writes 4 KiB blocks.
    written_ms = [due + period_ms for due in mixed_ms]
    for now in np.arange(0, written_ms[-1] + 20, 10):
        done = sum(1 for at in written_ms if at <= now)
        growth.append((1000 + now, done * BUFFER * 2 // 4096 * 4096))
    return np.concatenate(buffers), growth


def underrun(samples, at_ms, gap_ms):
    """The recording with gap_ms of silence from at_ms on, the rest later,
    as a sound server plays it when its client underruns."""
    at = at_ms * RATE // 1000
    return np.concatenate([samples[:at], np.zeros(gap_ms * RATE // 1000, dtype="<i2"), samples[at:]])


def verdict(samples, stems, growth=None, underruns=False):
    """None when the checker passes the recording, else its reason."""
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "audio.raw")
        samples.astype("<i2").tofile(raw)
        growth_file = None
        if growth is not None:
            growth_file = os.path.join(folder, "audio.growth")
            with open(growth_file, "w") as out:
                out.writelines(f"{int(ms)} {size}\n" for ms, size in growth)
        said = io.StringIO()
        try:
            with redirect_stdout(said):
                audio_check.check(audio_check.Recording(raw, growth_file, silences_out=underruns), FOLDER, stems,
                                  underruns)
        except SystemExit as failure:
            return str(failure)
    return None


def main():
    results = []

    def expect(name, reason, samples, stems=None, growth=None, underruns=False, passes=False):
        said = verdict(samples, stems or expected(), growth, underruns)
        if passes:
            ok = said is None
        else:
            ok = said is not None and reason in said
        results.append(ok)
        shown = said or "passes"
        print(f"{'ok  ' if ok else 'BAD '} {name}: {shown}", flush=True)

    samples, growth = record(game())
    expect("a game as it should sound", None, samples, growth=growth, passes=True)
    expect("the same without the growth file", None, samples, passes=True)

    # A disk driver that writes 15 % slower than real time: the distances
    # hold in real time, read through the growth of the file; on the
    # recording's own clock they are too short.
    slow, slow_growth = record(game(), slow=1.15, length_ms=19000)
    expect("a slow disk driver", None, slow, growth=slow_growth, passes=True)
    expect("a slow disk driver, judged on its own clock", "ms after S001, not 1600", slow)
    # A driver at 45 % of real time mixes only 0.7 s of S001 in the 1.6 s
    # before S002 stops it: the game played it whole, as a sound device
    # shows; on the recording's own clock it was cut by a pause too short.
    slower, slower_growth = record(game(), slow=2.2, length_ms=37000)
    expect("a disk driver so slow that it cuts S001", None, slower, growth=slower_growth, passes=True)
    expect("the same, judged on its own clock", "S001 was cut short", slower)
    # ... and a fault still shows through it.
    faulty, faulty_growth = record(game(End002=10800), slow=1.15, length_ms=19000)
    expect("a slow disk driver and a pause too short", "End002 started", faulty, growth=faulty_growth)

    # A driver that stands still for 400 ms just before End003 is due
    # writes it late: the game played it on time.
    stalled, stalled_growth = record(game(), stall=(13200, 400), length_ms=17000)
    expect("a disk driver that stands still", None, stalled, growth=stalled_growth, passes=True)
    doubled_late, doubled_growth = record(game(End003=14300), stall=(13200, 400), length_ms=18000)
    expect("... which excuses no doubled pause", "End003 started", doubled_late, growth=doubled_growth)

    # A sound server that underruns inside S001: the clip comes out longer.
    stretched = underrun(samples, 600, 120)
    expect("an underrun on a sound server", None, stretched, underruns=True, passes=True)
    expect("the same gap where no underrun can be", "S001 was cut short at", stretched)
    # As heard on a busy machine: two underruns in S001, the second inside
    # one of its voiced parts; one at the very start of a clip, one near
    # the end of another.
    twice = underrun(underrun(samples, 330, 38), 968, 9)
    expect("underruns inside a clip's voiced parts", None, twice, underruns=True, passes=True)
    expect("an underrun at the start of a clip", None, underrun(samples, 125, 60), underruns=True, passes=True)
    expect("an underrun near the end of a clip", None, underrun(samples, 14060, 50), underruns=True, passes=True)
    expect("an underrun longer than the slack", "S001 sounded", underrun(samples, 600, 700), underruns=True)

    # The faults: each fails, for its reason.
    expect("a clip missing", "End002 never sounded", record(game(End002=None))[0])
    expect("an order's clip missing", "RdnD never sounded after", record(game(order2=None))[0])
    wrong = [(time, "RdoD" if stem == "RdnD" else stem) for time, stem in game()]
    expect("another order's clip in its place", "RdnD never sounded after", record(wrong)[0])
    doubled = game()
    doubled.append((11000, "End001"))
    expect("a clip played twice", "is none of the expected clips", record(sorted(doubled))[0])
    stray = game()
    stray.append((11000, "WdoU"))
    expect("a stray clip", "is none of the expected clips", record(sorted(stray))[0])
    expect("a clip cut short", "End001 was cut short at 600 ms of its", record(game(End002=9900))[0])
    expect("S001 cut short by S002", "S001 was cut short at 700 ms of its", record(game(S002=800))[0])
    expect("two clips out of their places", "never sounded", record(game(End002=13300, End003=12300))[0])
    expect("the pause after S002 missing", "S002 never sounded after", record(game(order1=1700.1))[0])
    expect("the pause before End003 missing", "End002 never sounded", record(game(End003=12300.1))[0])
    expect("the intro's first pause doubled", "S002 started", record(game(S002=3300, order1=5300, order2=7000,
                                                                            order3=8700, End001=10900,
                                                                            End002=13900, End003=14900))[0])
    expect("the pause before the first order doubled", "the first order started",
           record(game(order1=5700, order2=7400, order3=9100, End001=11300, End002=14300, End003=15300),
                  length_ms=17500)[0])
    expect("a game-over pause too short", "End002 started", record(game(End002=11000, End003=12000))[0])
    expect("a game-over pause too long", "End003 started", record(game(End003=13800))[0])
    expect("the last clip never came", "End003 never sounded", record(game(End003=None))[0])
    cut = record(game())[0].copy()
    cut[int(12.45 * RATE):int(12.50 * RATE)] = 0
    expect("a clip with a hole", "End002 was cut short at 150 ms of its", cut)

    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
