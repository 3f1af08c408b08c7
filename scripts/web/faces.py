#!/usr/bin/env python3
"""Writes the faces the page serves, one set per language, and prints the
style that serves each language its own (inlined into the page with the rest
of its style).

A device with no face for a text draws it in the served one; each language
gets subsets of Debian's Noto faces cut to the characters of its own texts
alone, so a player's first visit fetches no other language's letters. A
language's faces are those of the faces table (assets/fonts/faces.tsv,
tools/fonts/facetable.py) for the scripts of its texts, fonts/CODE/FILE.woff2,
named "FAMILY CODE" ("Totepon Sans ru"), shaped where the table says so (the
browser shapes with the font's own features); what none of them has, and
all of Japanese, goes into fonts/CODE/gothic.woff2, "Totepon Gothic CODE", cut from
the game's monospaced gothic (Noto Sans Mono CJK JP). Each language's rule,
under <html lang="CODE">, sets --leading (the device's faces for its scripts
and the served ones, each list ending in a comma, which the page's style
puts ahead of the Japanese faces) and --served (the face that ends every
list: the gothic cut, or where a language has nothing left for it, its
last own face).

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
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools/fonts"))
import facetable  # noqa: E402

CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
JAPANESE = 5  # Noto Sans Mono CJK JP, in the collection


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
    rows = facetable.table()
    style = []
    for code, text in sorted(shown.items()):
        faces = facetable.faces_of(text, rows)
        held, left = facetable.assign(text, faces)
        if not faces:
            left = {c for c in text + facetable.ASCII if facetable.drawn(c)}
        leading = []
        # A language's own files are in its own folder, as its clips are.
        os.makedirs(f"{site}/fonts/{code}", exist_ok=True)
        for face in faces:
            if not held[face.file]:
                continue
            cut(face.source, face.number, held[face.file] | {" "}, face.shaped, f"{site}/fonts/{code}/{face.file}.woff2")
            style.append(f'@font-face{{font-family:"{face.family} {code}";src:url("fonts/{code}/{face.file}.woff2") '
                         'format("woff2");font-display:swap}')
            leading += [f'"{name}"' for name in face.device] + [f'"{face.family} {code}"']
        if left:
            cut(CJK, JAPANESE, left | {" "}, False, f"{site}/fonts/{code}/gothic.woff2")
            style.append(f'@font-face{{font-family:"Totepon Gothic {code}";src:url("fonts/{code}/gothic.woff2") '
                         'format("woff2");font-display:swap}')
            served = f'"Totepon Gothic {code}"'
        else:
            served = leading[-1]
        rule = f"--served:{served}"
        if leading:
            rule = f"--leading:{','.join(leading)},;" + rule
        # The page names its language by the translation's code; the same
        # language written as a BCP 47 tag is served alike.
        tags = sorted({code, code.replace("_", "-")})
        selector = ":root" if code == "ja" else ",".join(f'html[lang="{tag}"]' for tag in tags)
        style.append(f"{selector}{{{rule}}}")
    print("\n".join(style))


if __name__ == "__main__":
    main()
