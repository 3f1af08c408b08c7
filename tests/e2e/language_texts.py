"""What the game shows in a language, read from its translation
(translations/totepon_CODE.ts; the game's own Japanese for ja): the texts
by context and Japanese source, the menus as a screen reader reads them,
their access keys, and the locale a player of the language has.

Usage: language_texts.py CODE
prints, as shell assignments for in_language.sh, what the test expects."""
import locale
import os
import shlex
import sys
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")

# The menus, each with its commands, as the windows lay them out, by their
# Japanese captions.
MENUS = [("ゲーム(&G)", ["新規ゲーム(&N)", "終了(&X)"]), ("ヘルプ(&H)", ["バージョン情報(&V)", "操作説明(&M)"])]


def read(code):
    """The language's texts, by (context, Japanese source); none for ja."""
    if code == "ja":
        return {}
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"totepon_{code}.ts")).getroot()
    return {(context.findtext("name"), message.findtext("source")): message.findtext("translation")
            for context in root.iter("context") for message in context.iter("message")}


class Texts:
    def __init__(self, code):
        self.code = code
        self.texts = read(code)

    def __call__(self, context, source):
        """The text as the language shows it: the translation's, or the
        Japanese itself."""
        return source if self.code == "ja" else self.texts[(context, source)]

    def caption(self, source):
        """A menu caption as a screen reader reads it: without the ampersand
        before its access key."""
        return self("Game", source).replace("&&", "\0").replace("&", "").replace("\0", "&")

    def access_key(self, source):
        """A menu caption's access key, the letter after its ampersand."""
        text = self("Game", source).replace("&&", "")
        return text[text.index("&") + 1].lower()

    def locale(self):
        """The locale of a player of the language, as LANG names it: the
        code's own territory, else the language's usual one (es: es_ES),
        in UTF-8. The game reads the name alone, so it needs no generated
        locale."""
        return locale.normalize(self.code).split(".")[0] + ".UTF-8"


def expectations(code):
    tr = Texts(code)
    game_menu, (new_game, exit_) = MENUS[0]
    help_menu, (about, how_to_play) = MENUS[1]
    return {
        "locale": tr.locale(),
        "game": tr("Game", "とてぽんのはたあげゲーム"),
        "title0": tr("Game", "とてぽんのはたあげゲーム<ハイスコア:%1>").replace("%1", "0"),
        "title1": tr("Game", "とてぽんのはたあげゲーム<ハイスコア:%1>").replace("%1", "1"),
        "menus": "\n".join(f"{tr.caption(menu)}: {', '.join(map(tr.caption, items))}" for menu, items in MENUS),
        "help": tr("Hand", "操作説明"),
        "keys": "\n".join(tr("Hand", f"{flag}はたを{way}:{key}キー")
                          for flag, way, key in [("しろ", "あげる", "A"), ("しろ", "さげる", "Z")]),
        "about": tr("Ver", "バージョン情報"),
        "about_line": tr("Ver", "とてぽんのはたあげゲームVer1.00"),
        "game_key": tr.access_key(game_menu),
        "new_key": tr.access_key(new_game),
        "exit_key": tr.access_key(exit_),
        "help_key": tr.access_key(help_menu),
        "about_key": tr.access_key(about),
        "how_to_play_key": tr.access_key(how_to_play),
    }


if __name__ == "__main__":
    for name, value in expectations(sys.argv[1]).items():
        print(f"{name}={shlex.quote(value)}")
