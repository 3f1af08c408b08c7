#!/usr/bin/env python3
"""Writes the faces the page serves, one set per language, and prints the
style that serves each language its own (inlined into the page with the rest
of its style).

A device with no face for a text draws it in the served one; each language
gets a subset of Debian's Noto faces cut to the characters of its own texts
alone, so a player's first visit fetches no other language's letters:
fonts/CODE.woff2, the gothic face (Noto Sans Mono CJK: the game's
monospaced gothic, in Chinese forms for Chinese), and for a script that
shapes its letters (Arabic, Devanagari) fonts/CODE-SCRIPT.woff2, from Noto
Sans, with the layout features that join Arabic's letters and build
Devanagari's conjuncts kept (the browser shapes with the font's own). Each
is named "Totepon Gothic CODE" (or "Totepon Arabic CODE"…) and served under
<html lang="CODE">; the page's style ends its face lists with var(--served),
and names the device's CJK faces (var(--cjk-gothic), var(--cjk-ui)), which
for Chinese are Chinese ones.

Usage: faces.py SITE_DIR TRANSLATIONS_JSON PAGE JAPANESE_TEXT_FILE... >faces.css
(the page: web/index.html, whose texts that are not translated show in
every language; the Japanese texts: the game's and the page's sources, read
whole).
"""
import html
import json
import os
import sys
from html.parser import HTMLParser

from fontTools import subset
from fontTools import unicodedata
from fontTools.ttLib import TTFont

CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO = "/usr/share/fonts/truetype/noto"
ASCII = "".join(map(chr, range(0x20, 0x7F)))

# The gothic face a language's texts are cut from, by the language's code
# (without its region): its number in Noto Sans CJK's collection. Japanese
# (5, Noto Sans Mono CJK JP) unless named.
GOTHIC = {"zh": 7}  # Noto Sans Mono CJK SC

# The scripts that need their own shaped face: the script, the file's and
# the family's names, the face cut from, and the faces that devices have for
# the script, tried first.
SHAPED = [
    ("Arab", "arabic", "Totepon Arabic", f"{NOTO}/NotoSansArabic-Regular.ttf",
     ["Noto Sans Arabic", "Noto Naskh Arabic", "Geeza Pro"]),
    ("Deva", "devanagari", "Totepon Devanagari", f"{NOTO}/NotoSansDevanagari-Regular.ttf",
     ["Noto Sans Devanagari", "Kohinoor Devanagari"]),
]

# The device's CJK faces for a language's Han, by its code, in its own
# forms: the page's style names Japanese ones (var(--cjk-gothic) for the
# game's texts, var(--cjk-ui) for the window's own).
CJK_FACES = {
    "zh": ('"Noto Sans Mono CJK SC", "Noto Sans CJK SC", "Noto Sans SC", "PingFang SC", "Microsoft YaHei"',
           '"PingFang SC", "Microsoft YaHei UI", "Microsoft YaHei", "Noto Sans CJK SC", "Noto Sans SC"'),
}


def cut(source, number, chars, shaped, output):
    options = subset.Options()
    options.hinting = False
    if not shaped:
        options.layout_features = []
    font = TTFont(source, fontNumber=number, recalcTimestamp=False)
    missing = [c for c in chars if ord(c) not in font.getBestCmap()]
    if missing:
        sys.exit(f"error: {source} ({number}) lacks {''.join(missing)}")
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(map(ord, chars)))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(output)


def drawn(char):
    return char == " " or not unicodedata.category(char).startswith(("Z", "C"))


def texts_of(value):
    if isinstance(value, dict):
        return "".join(texts_of(v) for v in value.values())
    # A translation holds rich text as markup, whose tags are ASCII.
    return html.unescape(value)


class Untranslated(HTMLParser):
    """The texts of a page's markup outside its translated elements (data-tr)."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}

    def __init__(self):
        super().__init__()
        self.open = []  # whether each open element is translated
        self.texts = []

    def handle_starttag(self, tag, attrs):
        if tag not in self.VOID:
            translated = any(name == "data-tr" and dict(attrs).get("data-tr-attr") is None for name, _ in attrs)
            self.open.append(translated or bool(self.open and self.open[-1]))

    def handle_endtag(self, tag):
        if tag not in self.VOID and self.open:
            self.open.pop()

    def handle_data(self, data):
        if not (self.open and self.open[-1]):
            self.texts.append(data)


def main():
    site, table = sys.argv[1], json.load(open(sys.argv[2], encoding="utf-8"))
    page = Untranslated()
    markup = open(sys.argv[3], encoding="utf-8").read()
    page.feed(markup[markup.index("<body"):])  # the head's title is the browser's to draw
    everywhere = "".join(page.texts)
    shown = {"ja": "".join(open(path, encoding="utf-8").read() for path in sys.argv[4:])}
    shown.update({code: texts_of(translation) + everywhere for code, translation in table.items()})
    style = []
    for code, text in sorted(shown.items()):
        chars = {c for c in text + ASCII if drawn(c)}
        language = code.split("_")[0]
        served = []
        for script, name, family, source, device in SHAPED:
            letters = {c for c in chars if script in unicodedata.script_extension(c)}
            if not letters:
                continue
            chars -= letters
            cut(source, 0, letters | {" "}, True, f"{site}/fonts/{code}-{name}.woff2")
            style.append(f'@font-face{{font-family:"{family} {code}";src:url("fonts/{code}-{name}.woff2") '
                         'format("woff2");font-display:swap}')
            served += [f'"{face}"' for face in device] + [f'"{family} {code}"']
        cut(CJK, GOTHIC.get(language, 5), chars, False, f"{site}/fonts/{code}.woff2")
        style.append(f'@font-face{{font-family:"Totepon Gothic {code}";src:url("fonts/{code}.woff2") '
                     'format("woff2");font-display:swap}')
        served.append(f'"Totepon Gothic {code}"')
        # The page names its language by the translation's code; the same
        # language written as a BCP 47 tag is served alike.
        tags = sorted({code, code.replace("_", "-")})
        rule = f"--served:{','.join(served)}"
        if language in CJK_FACES:
            rule += f";--cjk-gothic:{CJK_FACES[language][0]};--cjk-ui:{CJK_FACES[language][1]}"
        selector = ":root" if code == "ja" else ",".join(f'html[lang="{tag}"]' for tag in tags)
        style.append(f"{selector}{{{rule}}}")
    print("\n".join(style))


if __name__ == "__main__":
    main()
