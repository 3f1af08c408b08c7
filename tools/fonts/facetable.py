"""The faces table (assets/fonts/faces.tsv) and the choice it makes: which
faces draw a language's texts, and which of them holds each character.
Both cutters use it: tools/fonts/make-face.sh for the desktop and
scripts/web/faces.py for the page."""
import csv
import unicodedata
from dataclasses import dataclass
from pathlib import Path

from fontTools import unicodedata as scripts
from fontTools.ttLib import TTFont

TABLE = Path(__file__).resolve().parents[2] / "assets/fonts/faces.tsv"
# The numbers and signs the windows show besides their texts.
ASCII = "".join(map(chr, range(0x21, 0x7F)))
KANA = {"Hira", "Kana"}


@dataclass(frozen=True)
class Face:
    script: str
    family: str
    file: str
    source: str
    number: int
    shaped: bool
    device: tuple


def table():
    with open(TABLE, encoding="utf-8") as rows:
        lines = [line for line in rows if not line.startswith("#") and line.strip()]
    return [Face(script, family, file, source, int(number), shaped == "yes",
                 tuple(name.strip() for name in device.split(",") if name.strip()))
            for script, family, file, source, number, shaped, device in csv.reader(lines, delimiter="\t")]


def drawn(char):
    return not unicodedata.category(char).startswith(("Z", "C"))


def scripts_of(text):
    return {scripts.script(char) for char in text if drawn(char)}


def faces_of(text, rows=None):
    """The faces that draw a language whose texts are text, first first:
    none for Japanese (the game's own face draws it), else those of its
    texts' scripts in the table's order, then the Latin one; one per file."""
    rows = table() if rows is None else rows
    used = scripts_of(text)
    if not used or used & KANA:
        return []
    faces = []
    for face in rows:
        if (face.script in used or face.script == "Latn") and face.file not in {f.file for f in faces}:
            faces.append(face)
    return faces


_cmaps = {}


def cmap(face):
    key = (face.source, face.number)
    if key not in _cmaps:
        _cmaps[key] = TTFont(face.source, fontNumber=face.number, lazy=True).getBestCmap()
    return _cmaps[key]


def assign(text, faces):
    """Each drawn character of text and of ASCII, by the first of the faces
    whose source has it: {file: set of characters}, and the characters none
    of them has."""
    taken = {face.file: set() for face in faces}
    left = set()
    for char in sorted({c for c in text + (ASCII if faces else "") if drawn(c)}):
        holder = next((face for face in faces if ord(char) in cmap(face)), None)
        (taken[holder.file] if holder else left).add(char)
    return taken, left
