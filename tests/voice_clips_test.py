"""Every language's voice is whole and fits the game: the game's own
Japanese clips in assets/Sound/, each translation's (translations/
totepon_CODE.ts) in assets/Sound/CODE/; all thirteen, each 16-bit mono at
22050 Hz and no longer than its place allows: an opening line ends before
the next line starts, a game-over line before the next, an order within
about a second (tools/voice/lines.tsv says how long each may be; the
voice tool refuses a clip longer than that, and this keeps the committed
ones to it).

Usage: voice_clips_test.py REPO
"""
import glob
import os
import re
import sys
import wave

repo = sys.argv[1]

# The longest each clip may be, in ms, from the voice tool's table of lines.
PLACES = {}
with open(os.path.join(repo, "tools", "voice", "lines.tsv"), encoding="utf-8") as lines:
    for row in lines:
        if not row.startswith("#") and row.strip():
            stem, most, _, _ = row.rstrip("\n").split("\t")
            PLACES[stem] = int(most)
if len(PLACES) != 13:
    sys.exit(f"tools/voice/lines.tsv names {len(PLACES)} clips, not thirteen")

folders = {"ja": os.path.join(repo, "assets", "Sound")}
for ts in sorted(glob.glob(os.path.join(repo, "translations", "totepon_*.ts"))):
    code = re.search(r"totepon_(.+)\.ts$", ts).group(1)
    folders[code] = os.path.join(repo, "assets", "Sound", code)

passed = failed = 0
for code, folder in folders.items():
    problems = []
    for stem, most in PLACES.items():
        path = os.path.join(folder, f"{stem}.wav")
        if not os.path.exists(path):
            problems.append(f"{stem} is missing")
            continue
        with wave.open(path) as clip:
            if (clip.getnchannels(), clip.getsampwidth(), clip.getframerate()) != (1, 2, 22050):
                problems.append(f"{stem} is not 16-bit mono at 22050 Hz")
            length = clip.getnframes() * 1000 / clip.getframerate()
        if length > most:
            problems.append(f"{stem} lasts {length:.0f} ms, its place {most} ms")
    if problems:
        failed += 1
        print(f"FAIL {code}: " + "; ".join(problems))
    else:
        passed += 1
        print(f"ok   {code}: thirteen clips, each within its place")
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
