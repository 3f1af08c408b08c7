#!/usr/bin/env python3
"""Turns the Qt Linguist translations (translations/totepon_LANG.ts) into
the page's table: JSON, {language: {context: {key: translation}}}, where the
key is a message's source text, or its disambiguating comment where it has
one (a long text the page names by its comment, such as Hand's
"handOrders"). Texts with no finished translation are left out: the page
then shows its own Japanese.

Usage: translations.py TS_FILE... > table.json
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree


def table(path):
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        if name in ("Voice", "Metainfo"):
            continue  # what the clips say, what menus and software centres show: not the page's
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = message.findtext("comment") or message.findtext("source")
            contexts.setdefault(name, {})[key] = translation.text or ""
    return contexts


def main():
    languages = {}
    for path in sys.argv[1:]:
        language = re.search(r"_([A-Za-z_]+)\.ts$", path).group(1)
        languages[language] = table(path)
    # Safe inside a <script> element: no "</" can end it early.
    sys.stdout.write(json.dumps(languages, ensure_ascii=False, sort_keys=True).replace("</", "<\\/"))


if __name__ == "__main__":
    main()
