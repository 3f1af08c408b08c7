#!/usr/bin/env python3
"""Turns the Qt Linguist translations (translations/totepon_LANG.ts) into
the page's table: JSON, {language: {context: {key: translation}}}, where the
key is a message's source text, or its disambiguating comment where it has
one (a long text the page names by its comment, such as Hand's
"handOrders"). Texts with no translation (tools/linguist.py says which)
are left out: the page then shows its own Japanese.

Usage: translations.py TS_FILE... > table.json
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools"))
import linguist  # noqa: E402


def table(path):
    contexts = {}
    for message in linguist.messages(path):
        # What the clips say, what menus and software centres show: not the page's.
        if message.context in ("Voice", "Metainfo") or message.translation is None:
            continue
        contexts.setdefault(message.context, {})[message.key] = message.translation
    return contexts


def main():
    languages = {}
    for path in sys.argv[1:]:
        languages[linguist.code_of(path)] = table(path)
    # Safe inside a <script> element: no "</" can end it early.
    sys.stdout.write(json.dumps(languages, ensure_ascii=False, sort_keys=True).replace("</", "<\\/"))


if __name__ == "__main__":
    main()
