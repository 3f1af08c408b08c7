#!/usr/bin/env bash
# Writes assets/fonts/totepon-extra.otf: the glyphs that the translations
# show and the game's Japanese face (IPAGothic) lacks, such as Hangul, cut
# from Debian's Noto Sans Mono CJK KR and named "Totepon Gothic Extra". The
# desktop game draws them with it where the system has no face of its own
# for them (the browser edition serves a subset of its own). Run it after a
# translation changes; the window test window.faces_of_a_japanese_system
# says when.
#   bash tools/fonts/make-face.sh
# Needs Debian's fonts-noto-cjk, fonts-ipafont-gothic and python3-fonttools.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-missing.sh fonts-noto-cjk fonts-ipafont-gothic python3-fonttools
mkdir -p assets/fonts
/usr/bin/python3 - translations/totepon_*.ts <<'PY'
import html
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

japanese = TTFont("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")
has = japanese.getBestCmap()
shown = set()
for ts in sys.argv[1:]:
    for text in re.findall(r"<translation>(.*?)</translation>", open(ts, encoding="utf-8").read(), re.S):
        # A translation holds rich text as escaped markup: its tags are ASCII.
        shown |= set(html.unescape(html.unescape(text)))
lacking = sorted(c for c in shown if ord(c) not in has and not unicodedata.category(c).startswith(("Z", "C")))

font = TTFont("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", fontNumber=6, recalcTimestamp=False)
missing = [c for c in lacking if ord(c) not in font.getBestCmap()]
if missing:
    sys.exit(f"error: Noto Sans Mono CJK KR lacks {''.join(missing)}: choose a face that has them")
options = subset.Options()
options.layout_features = []
options.hinting = False
options.name_IDs = []  # every name goes; the face is named anew below
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=[ord(c) for c in lacking])
subsetter.subset(font)
family = "Totepon Gothic Extra"
names = font["name"]
for record_id, text in ((1, family), (2, "Regular"), (3, f"{family} Regular"), (4, family), (6, family.replace(" ", "-")),
                        (0, "© 2014-2021 Adobe (http://www.adobe.com/). Cut from Noto Sans Mono CJK KR."),
                        (13, "SIL Open Font License 1.1"), (14, "https://openfontlicense.org")):
    names.setName(text, record_id, 3, 1, 0x409)
font["CFF "].cff.fontNames = [family.replace(" ", "-")]
# The Japanese face's line: a text that falls back to this face for a few
# glyphs keeps the height the windows are laid out for (Noto's own line is
# two fifths taller). Its glyphs sit in the em box, 0.88 above the baseline
# and 0.12 below.
em = font["head"].unitsPerEm
font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = round(0.88 * em), -round(0.12 * em), 0
font["OS/2"].sTypoAscender, font["OS/2"].sTypoDescender, font["OS/2"].sTypoLineGap = round(0.88 * em), -round(0.12 * em), 0
font["OS/2"].usWinAscent, font["OS/2"].usWinDescent = round(0.88 * em), round(401 / 2048 * em)
font.save("assets/fonts/totepon-extra.otf")
print(f"assets/fonts/totepon-extra.otf: {len(lacking)} characters the Japanese face lacks")
PY
