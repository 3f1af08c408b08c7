"""The lines the game shows in its order line, in the player's language
(PLAYER_LANGUAGE: ja, the default, or a translation's code), and how a
player who reads that language answers each order: by its words."""
import os
import xml.etree.ElementTree as ElementTree

LANGUAGE = os.environ.get("PLAYER_LANGUAGE", "ja")
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")

# The rules' own orders, with their voice clips, and the game-over messages
# in the order they come.
JAPANESE_ORDERS = {
    "「しろ」あげて♪": "WdoU",
    "「しろ」さげて♪": "WdoD",
    "「しろ」あげないで♪": "WdnU",
    "「しろ」さげないで♪": "WdnD",
    "「あか」あげて♪": "RdoU",
    "「あか」さげて♪": "RdoD",
    "「あか」あげないで♪": "RdnU",
    "「あか」さげないで♪": "RdnD",
}
JAPANESE_GAME_OVER = ["………", "…しっぱいしちゃった……", "でも…", "またあそんでね♪"]
JAPANESE_AT_REST = "とてぽんのはたあげゲーム"

# The words a player reads an order by: the flag, the way it goes, and
# "don't", which wants the other way.
WORDS = {
    "ja": {"white": ["しろ"], "red": ["あか"], "up": ["あげ"], "down": ["さげ"], "not": ["ないで"]},
    "en": {"white": ["white"], "red": ["red"], "up": ["up", "raise"], "down": ["down", "lower"], "not": ["don't"]},
    "ko": {"white": ["백기"], "red": ["홍기"], "up": ["올려", "올리"], "down": ["내려", "내리"], "not": ["지 마"]},
    "ar": {"white": ["الأبيض"], "red": ["الأحمر"], "up": ["رفع"], "down": ["نزل"], "not": ["لا "]},
}
KEYS = {("white", "up"): "a", ("white", "down"): "z", ("red", "up"): "f", ("red", "down"): "c"}


def read_translation():
    """The player's language's texts, by (context, Japanese source)."""
    if LANGUAGE == "ja":
        return {}
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"totepon_{LANGUAGE}.ts")).getroot()
    return {(context.findtext("name"), message.findtext("source")): message.findtext("translation")
            for context in root.iter("context") for message in context.iter("message")}


TRANSLATION = read_translation()


def translated(context, source):
    """The text as the player's language shows it (the .ts's translation)."""
    if LANGUAGE == "ja":
        return source
    return TRANSLATION[(context, source)]


def answer_by_words(caption):
    """The key that answers an order, and one that loses it, as a player who
    reads only the language would find them from its words."""
    words = WORDS[LANGUAGE]
    text = caption.lower()
    said = lambda meaning: any(word in text for word in words[meaning])  # noqa: E731
    flags = [flag for flag in ("white", "red") if said(flag)]
    ways = [way for way in ("up", "down") if said(way)]
    assert len(flags) == 1 and len(ways) == 1, f"the order {caption!r} names no one flag and way"
    way = ways[0]
    if said("not"):
        way = "down" if way == "up" else "up"
    other = "down" if way == "up" else "up"
    return KEYS[(flags[0], way)], KEYS[(flags[0], other)]


# caption: (answering key, a losing key, voice clip)
ORDERS = {}
for japanese, clip in JAPANESE_ORDERS.items():
    caption = translated("Lines", japanese)
    ORDERS[caption] = (*answer_by_words(caption), clip)

# The game-over messages, in the order they come, and the line at rest.
GAME_OVER = [translated("Lines", line) for line in JAPANESE_GAME_OVER]
AT_REST = os.environ.get("PLAYER_AT_REST", translated("Game", JAPANESE_AT_REST))

# Every line the order line can show once a game has started.
LINES = set(ORDERS) | set(GAME_OVER) | {AT_REST}


if __name__ == "__main__":
    # game_lines.py orders          -> each order as shown, one a line
    # game_lines.py game-over N     -> the Nth game-over line as shown
    # game_lines.py at-rest         -> the line at rest, the game's name
    # game_lines.py text CONTEXT JA -> a window's text as shown, by its Japanese
    import sys

    if sys.argv[1:2] == ["orders"]:
        print("\n".join(ORDERS))
    elif sys.argv[1:2] == ["game-over"]:
        print(GAME_OVER[int(sys.argv[2])])
    elif sys.argv[1:2] == ["at-rest"]:
        print(AT_REST)
    elif sys.argv[1:2] == ["text"]:
        print(translated(sys.argv[2], sys.argv[3]))
