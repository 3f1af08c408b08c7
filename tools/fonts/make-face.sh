#!/usr/bin/env bash
# Writes the faces built into the desktop game, assets/fonts/totepon-*.otf:
# each holds the glyphs of one script that the translations show and that
# the game's Japanese face (IPAGothic) lacks or draws wrongly for them, cut
# from one of Debian's Noto faces (the table FACES below). The game draws
# with them where the system has no face of its own (the browser edition
# serves subsets of its own). Run it after a translation changes; the window
# test window.faces_of_a_japanese_system says when. It stops, writing
# nothing, naming any character that no face of the table has.
#   bash tools/fonts/make-face.sh
# Needs Debian's fonts-noto-cjk, fonts-noto-core, fonts-ipafont-gothic and
# python3-fonttools.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-missing.sh fonts-noto-cjk fonts-noto-core fonts-ipafont-gothic python3-fonttools
mkdir -p assets/fonts
/usr/bin/python3 - translations/totepon_*.ts <<'PY'
import html
import os
import re
import sys
import unicodedata

from fontTools import subset
from fontTools import unicodedata as scripts
from fontTools.ttLib import TTFont

CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO = "/usr/share/fonts/truetype/noto"


def in_script(code):
    return lambda char, language: code in scripts.script_extension(char)


def wide_in_chinese(char, language):
    # Han and the full-width punctuation around it, in Chinese forms: the
    # Japanese face has most of these characters, but in Japanese forms.
    return language.startswith("zh") and unicodedata.east_asian_width(char) in ("W", "F")


# Each face: its file, its family, the face it is cut from (file, number in
# a collection, name; it keeps that face's copyright notice), the characters it takes (of a language's texts), and
# whether it keeps its layout features: Arabic joins its letters and
# Devanagari builds its conjuncts and places its vowel signs through them
# (GSUB and GPOS, which Qt's HarfBuzz reads). The first face that takes a
# character holds it; the last takes whatever else the Japanese face lacks.
FACES = [
    ("totepon-extra-sc.otf", "Totepon Gothic SC", (CJK, 7, "Noto Sans Mono CJK SC"), wide_in_chinese, False),
    ("totepon-extra-arabic.otf", "Totepon Arabic", (f"{NOTO}/NotoSansArabic-Regular.ttf", 0, "Noto Sans Arabic"),
     in_script("Arab"), True),
    ("totepon-extra-devanagari.otf", "Totepon Devanagari",
     (f"{NOTO}/NotoSansDevanagari-Regular.ttf", 0, "Noto Sans Devanagari"), in_script("Deva"), True),
    # Cyrillic too: the Japanese face has it, full-width.
    ("totepon-extra.otf", "Totepon Gothic Extra", (CJK, 6, "Noto Sans Mono CJK KR"), lambda char, language: True,
     False),
]

japanese = TTFont("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")
has = japanese.getBestCmap()


def shown_by_language(paths):
    shown = {}
    for ts in paths:
        language = re.fullmatch(r"totepon_(.*)\.ts", os.path.basename(ts)).group(1)
        # Only what the game draws: not what its voice says (Voice) nor the
        # desktop entry's and software centres' texts (Metainfo).
        shown_contexts = [context for context in re.findall(r"<context>(.*?)</context>",
                                                             open(ts, encoding="utf-8").read(), re.S)
                          if re.search(r"<name>(Voice|Metainfo)</name>", context) is None]
        texts = re.findall(r"<translation>(.*?)</translation>", "".join(shown_contexts), re.S)
        # A translation holds rich text as escaped markup: its tags are ASCII.
        shown[language] = set("".join(html.unescape(html.unescape(text)) for text in texts))
    return shown


def drawn(char):
    return not unicodedata.category(char).startswith(("Z", "C"))


taken = {face[0]: set() for face in FACES}
for language, shown in shown_by_language(sys.argv[1:]).items():
    for char in filter(drawn, shown):
        for file, _, _, takes, _ in FACES:
            last = file == FACES[-1][0]
            if takes(char, language) and (not last or ord(char) not in has or scripts.script(char) == "Cyrl"):
                taken[file].add(char)
                break

fonts = {}
lacking = []
for file, family, (source, number, name), _, _ in FACES:
    fonts[file] = TTFont(source, fontNumber=number, recalcTimestamp=False)
    missing = [c for c in sorted(taken[file]) if ord(c) not in fonts[file].getBestCmap()]
    lacking += [f"{name} lacks {''.join(missing)}"] if missing else []
if lacking:
    sys.exit("error: " + "; ".join(lacking) + ": choose a face that has them (FACES in tools/fonts/make-face.sh)")

for file, family, (source, number, name), _, shaped in FACES:
    font = fonts[file]
    copyright = font["name"].getDebugName(0).rstrip(".")
    chars = sorted(taken[file])
    options = subset.Options()
    if not shaped:
        options.layout_features = []
    options.hinting = False
    options.name_IDs = []  # every name goes; the face is named anew below
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    # A shaped script keeps its own space between its words.
    subsetter.populate(unicodes=[ord(c) for c in chars] + ([0x20] if shaped else []))
    subsetter.subset(font)
    names = font["name"]
    postscript = family.replace(" ", "-")
    for record_id, text in ((1, family), (2, "Regular"), (3, f"{family} Regular"), (4, family), (6, postscript),
                            (0, f"{copyright}. Cut from {name}."), (13, "SIL Open Font License 1.1"),
                            (14, "https://openfontlicense.org")):
        names.setName(text, record_id, 3, 1, 0x409)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]
    # The Japanese face's line: a text drawn in this face, whole or for a
    # few glyphs, keeps the height the windows are laid out for (Noto's own
    # lines are taller). Its glyphs sit in the em box, 0.88 above the
    # baseline and 0.12 below; Arabic's and Devanagari's marks may reach
    # past it, into the labels' margins.
    em = font["head"].unitsPerEm
    ascent, descent = round(0.88 * em), round(0.12 * em)
    font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = ascent, -descent, 0
    font["OS/2"].sTypoAscender, font["OS/2"].sTypoDescender, font["OS/2"].sTypoLineGap = ascent, -descent, 0
    font["OS/2"].usWinAscent, font["OS/2"].usWinDescent = ascent, round(401 / 2048 * em)
    font.save(f"assets/fonts/{file}")
    print(f"assets/fonts/{file}: {len(chars)} characters, from {name}")
PY
