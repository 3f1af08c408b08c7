#!/usr/bin/env python3
"""Prints the page's own texts (web/index.html: each element marked
data-tr="CONTEXT", its text or the attribute that data-tr-attr names) as
a script Qt's lupdate reads: one QT_TRANSLATE_NOOP("CONTEXT", "TEXT") a
text. A menu caption's underlined access key (ゲーム(<u>G</u>)) is written
with an ampersand before it (ゲーム(&G)), as the translations have it and
the page's first script (web/boot/page-language.js) looks it up.

Usage: page-texts.py web/index.html > texts.js
"""
import html.parser
import json
import sys


class PageTexts(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.texts = []  # [context, text] in the page's order
        self.open = []   # the marked elements being read: [tag, context, text]

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "u" and self.open:
            self.open[-1][2] += "&"
        context = attrs.get("data-tr")
        if context is None:
            return
        attribute = attrs.get("data-tr-attr")
        if attribute:
            self.texts.append([context, attrs[attribute]])
        elif tag not in ("img", "input"):
            self.open.append([tag, context, ""])

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            _, context, text = self.open.pop()
            self.texts.append([context, text])

    def handle_data(self, data):
        if self.open:
            self.open[-1][2] += data


def main():
    page = PageTexts()
    with open(sys.argv[1], encoding="utf-8") as source:
        page.feed(source.read())
    for context, text in page.texts:
        print(f"QT_TRANSLATE_NOOP({json.dumps(context)}, {json.dumps(text, ensure_ascii=False)});")


if __name__ == "__main__":
    main()
