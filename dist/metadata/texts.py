"""The desktop entry's and the AppStream metadata's texts in every language.

The game's own Japanese comes from dist/metainfo-texts.tsv, each text under
its role; a language's translations from its translations/totepon_CODE.ts:
the role's text in context "Metainfo" (told by its role), and the game's
title from context "Game", where the windows take it too. A language is a
.ts file in translations/, and nothing else.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import linguist  # noqa: E402

SOURCE_LANGUAGE = "ja"
# The language of the untagged texts, which a desktop in no language of
# the game's shows.
DEFAULT_LANGUAGE = "en"
TITLE_ROLE = "Name"


class Texts:
    """roles: the roles in the order of the table; by_language: each
    language's texts by role (Japanese too); finished: each language's share
    of its texts translated, in per cent."""

    def __init__(self, roles, by_language, finished):
        self.roles = roles
        self.by_language = by_language
        self.finished = finished

    def default(self, role):
        """The untagged text of a role: English, else the game's own."""
        return self.by_language.get(DEFAULT_LANGUAGE, {}).get(role) or self.by_language[SOURCE_LANGUAGE][role]

    def translated(self, role):
        """(language, text) for every language but the default's, sorted."""
        for language in sorted(self.by_language):
            if language != DEFAULT_LANGUAGE and role in self.by_language[language]:
                yield language, self.by_language[language][role]


def read_table(path):
    """The roles and their Japanese texts, in the table's order."""
    table = {}
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or fields[0] in table:
            raise SystemExit(f"{path}:{number}: want ROLE<TAB>NOTE<TAB>TEXT, each role once")
        table[fields[0]] = fields[2]
    return table


def read_translation(path, table):
    """A .ts file's texts by role, and its share of all its texts translated."""
    translations = {}
    messages = linguist.messages(path)
    for message in messages:
        if message.translation is None:
            continue
        text = message.translation.strip()
        if message.context == "Metainfo" and table.get(message.comment) == message.source:
            translations[message.comment] = text
        elif message.context == "Game" and message.comment is None and message.source == table[TITLE_ROLE]:
            translations[TITLE_ROLE] = text
    done = sum(message.translation is not None for message in messages)
    return translations, (100 * done // len(messages) if messages else 0)


def read(table_path, translations_dir):
    table = read_table(table_path)
    by_language = {SOURCE_LANGUAGE: dict(table)}
    finished = {SOURCE_LANGUAGE: 100}
    for language, path in linguist.files(translations_dir).items():
        by_language[language], finished[language] = read_translation(path, table)
    if TITLE_ROLE not in by_language.get(DEFAULT_LANGUAGE, by_language[SOURCE_LANGUAGE]):
        raise SystemExit(f"no translation of the title {table[TITLE_ROLE]} in context Game of {DEFAULT_LANGUAGE}'s "
                         "translation: has the title changed in game/Lines.h and not in dist/metainfo-texts.tsv?")
    return Texts(list(table), by_language, finished)
