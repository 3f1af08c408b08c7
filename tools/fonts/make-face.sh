#!/usr/bin/env bash
# Writes the faces built into the desktop game, assets/fonts/totepon-*.otf:
# one for each face of the faces table (assets/fonts/faces.tsv), holding the
# characters that the translations show and that the table gives it, cut
# from the Debian face the table names. The game draws a language's texts
# in its faces ahead of the Japanese one (the browser edition serves subsets
# of its own). Run it after a translation changes; the window test
# window.faces_of_a_japanese_system says when. It stops, writing nothing,
# naming any character that neither a language's faces nor the Japanese
# face (IPAGothic) has.
#   bash tools/fonts/make-face.sh
# Needs Debian's fonts-noto-cjk, fonts-noto-core, fonts-ipafont-gothic and
# python3-fonttools.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-missing.sh fonts-noto-cjk fonts-noto-core fonts-ipafont-gothic python3-fonttools
mkdir -p assets/fonts
/usr/bin/python3 - translations/totepon_*.ts <<'PY'
import html
import sys

sys.path[:0] = ["tools/fonts", "tools"]
from fontTools import subset
from fontTools.ttLib import TTFont

import facetable
import linguist

JAPANESE = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"


def shown_by_language(paths):
    shown = {}
    for ts in paths:
        # Only what the game draws: not what its voice says (Voice) nor the
        # desktop entry's and software centres' texts (Metainfo). A
        # translation holds rich text as markup: its tags are ASCII.
        shown[linguist.code_of(ts)] = "".join(html.unescape(message.translation) for message in linguist.messages(ts)
                                             if message.context not in ("Voice", "Metainfo") and message.translation)
    return shown


rows = facetable.table()
faces = {face.file: face for face in rows}
taken = {file: set() for file in faces}
japanese = TTFont(JAPANESE).getBestCmap()
lacking = []
for language, shown in sorted(shown_by_language(sys.argv[1:]).items()):
    held, left = facetable.assign(shown, facetable.faces_of(shown, rows))
    for file, chars in held.items():
        taken[file] |= chars
    missing = "".join(sorted(c for c in left if ord(c) not in japanese))
    lacking += [f"{language}: no face has {missing}"] if missing else []
if lacking:
    sys.exit("error: " + "; ".join(lacking) + ": give their script a face (assets/fonts/faces.tsv)")

for file, face in faces.items():
    chars = sorted(taken[file])
    if not chars:
        continue
    font = TTFont(face.source, fontNumber=face.number, recalcTimestamp=False)
    name = font["name"].getDebugName(4)
    copyright = font["name"].getDebugName(0).rstrip(".")
    options = subset.Options()
    if not face.shaped:
        options.layout_features = []
    options.hinting = False
    options.name_IDs = []  # every name goes; the face is named anew below
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    # Every face keeps its own space between words.
    subsetter.populate(unicodes=[ord(c) for c in chars] + [0x20])
    subsetter.subset(font)
    names = font["name"]
    postscript = face.family.replace(" ", "-")
    for record_id, text in ((1, face.family), (2, "Regular"), (3, f"{face.family} Regular"), (4, face.family),
                            (6, postscript), (0, f"{copyright}. Cut from {name}."),
                            (13, "SIL Open Font License 1.1"), (14, "https://openfontlicense.org")):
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
    font.save(f"assets/fonts/totepon-{file}.otf")
    print(f"assets/fonts/totepon-{file}.otf: {len(chars)} characters, from {name}")
PY
