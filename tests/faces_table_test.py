"""The cutters' choice of faces (tools/fonts/facetable.py, reading
assets/fonts/faces.tsv): a language is drawn in the faces of the scripts of
its texts, whatever its code, and each character comes from the first of
them that has it. Languages the game does not have, in scripts it has,
show that nothing but their texts is needed.

Usage: faces_table_test.py REPO
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv[1]) / "tools" / "fonts"))
import facetable  # noqa: E402

failed = 0


def check(name, got, want):
    global failed
    if got != want:
        failed += 1
        print(f"FAIL {name}: {got!r}, not {want!r}")


def families(text):
    return [face.family for face in facetable.faces_of(text)]


# Texts of languages, as their translations would show them: the faces
# that draw them, first first.
CASES = [
    ("Japanese (kana): the game's own face alone", "しろあげて♪ White", []),
    ("English", "Don't raise white!", ["Totepon Sans"]),
    ("Ukrainian, Cyrillic", "Біле вгору! Клавіша A", ["Totepon Sans"]),
    ("Persian, Arabic script", "سفید بالا! کلید A", ["Totepon Arabic", "Totepon Sans"]),
    ("Marathi, Devanagari", "पांढरा वर! कळ A", ["Totepon Devanagari", "Totepon Sans"]),
    ("Chinese (Han, no kana)", "举起白旗！A 键", ["Totepon Gothic SC", "Totepon Sans"]),
    ("Korean", "백기 올려! A 키", ["Totepon Gothic KR", "Totepon Sans"]),
]
for name, text, want in CASES:
    check(name, families(text), want)

# Which face holds each character: a text's punctuation and its Latin
# letters come from its own script's face where that face has them, else
# from the next of its faces; what none has is left to the Japanese face.
arabic = facetable.faces_of("لا ترفع الأبيض! A…")
held, left = facetable.assign("لا ترفع الأبيض! A…", arabic)
check("Arabic letters in the Arabic face", "ل" in held["arabic"], True)
check("Arabic's Latin key in the Latin face", ("A" in held["sans"], "A" in held["arabic"]), (True, False))
check("Arabic's ellipsis in the Latin face (the Arabic one has none)", "…" in held["sans"], True)
check("Arabic's ! in the Arabic face, which has it", "!" in held["arabic"], True)
held, left = facetable.assign("Let's play again♪", facetable.faces_of("Let's play again♪"))
check("a sign no face of the language has is left over", left, {"♪"})
check("every printable ASCII character is cut too, for the numbers", set(facetable.ASCII) <= held["sans"], True)
held, left = facetable.assign("しろ", [])
check("Japanese: nothing cut, nothing added", (held, left), ({}, {"し", "ろ"}))

sys.exit(1 if failed else 0)
