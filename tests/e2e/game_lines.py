"""The lines the game shows in its order line, in the player's language
(PLAYER_LANGUAGE: ja, the default, or a translation's code), and how a
player who reads that language answers each order: by its words, learned
from the translation's own eight orders."""
import os
import unicodedata

from language_texts import Texts

LANGUAGE = os.environ.get("PLAYER_LANGUAGE", "ja")

# The rules' own orders: each with its voice clip and what it means (the
# flag, the way it names, and whether it says "don't", which wants the
# other way); and the game-over messages in the order they come.
JAPANESE_ORDERS = {
    "「しろ」あげて♪": ("WdoU", "white", "up", "do"),
    "「しろ」さげて♪": ("WdoD", "white", "down", "do"),
    "「しろ」あげないで♪": ("WdnU", "white", "up", "not"),
    "「しろ」さげないで♪": ("WdnD", "white", "down", "not"),
    "「あか」あげて♪": ("RdoU", "red", "up", "do"),
    "「あか」さげて♪": ("RdoD", "red", "down", "do"),
    "「あか」あげないで♪": ("RdnU", "red", "up", "not"),
    "「あか」さげないで♪": ("RdnD", "red", "down", "not"),
}
JAPANESE_GAME_OVER = ["………", "…しっぱいしちゃった……", "でも…", "またあそんでね♪"]
JAPANESE_AT_REST = "とてぽんのはたあげゲーム"
KEYS = {("white", "up"): "a", ("white", "down"): "z", ("red", "up"): "f", ("red", "down"): "c"}
# The three things a player reads in an order, each told by its words.
MEANINGS = [("white", "red"), ("up", "down"), ("do", "not")]

translated = Texts(LANGUAGE)


def words_of(text, spaced):
    """The words a text is read by: in a language that spaces its words,
    each word without the marks around it; in one that does not (Japanese,
    Chinese), every run of its characters."""
    text = text.lower()
    if spaced:
        mark = lambda c: unicodedata.category(c)[0] in "PS"  # noqa: E731
        words = set()
        for word in text.split():
            while word and mark(word[0]):
                word = word[1:]
            while word and mark(word[-1]):
                word = word[:-1]
            words.add(word)
        return words - {""}
    return {text[start:end] for start in range(len(text)) for end in range(start + 1, len(text) + 1)}


class Reader:
    """A player who learns the language's words from its eight orders
    alone: the words that only the orders of one meaning use (in at least
    two of them), such as "white" against "red", "raise" or "up" against
    "lower" or "down", and "don't" against none. Each order is then read
    by those words; the learning fails where they do not tell each order's
    meaning from the others."""

    def __init__(self, orders):
        captions = list(orders)
        self.spaced = all(len(caption.split()) > 1 for caption in captions)
        said = {caption: words_of(caption, self.spaced) for caption in captions}
        # "Do" is said by no word of its own: an order is "don't" by its
        # word for it, or it is a "do" (举起白旗 against 不要举白旗).
        self.markers = {"do": set()}
        for one, other in MEANINGS:
            for meaning, against in ((one, other), (other, one)):
                if meaning in self.markers:
                    continue
                mine = [said[c] for c in captions if meaning in orders[c]]
                theirs = set().union(*(said[c] for c in captions if against in orders[c]))
                self.markers[meaning] = {word for word in set().union(*mine) - theirs
                                         if sum(word in words for words in mine) >= 2}
        for caption, meaning in orders.items():
            read = self.read(caption)
            assert read == meaning[1:], (f"the orders do not tell {caption!r} ({'/'.join(meaning[1:])}) by their words: "
                                         f"it reads {read}; the words learned: {self.markers}")

    def read(self, caption):
        """The flag, the way and the "don't" an order says, by its words."""
        said = words_of(caption, self.spaced)
        meaning = []
        for one, other in MEANINGS:
            has_one, has_other = bool(said & self.markers[one]), bool(said & self.markers[other])
            if not self.markers[one]:  # a meaning told by no word of its own: the other's absence
                has_one = not has_other
            if not self.markers[other]:
                has_other = not has_one
            meaning.append(one if has_one and not has_other else other if has_other and not has_one else None)
        return tuple(meaning)

    def answer(self, caption):
        """The key that answers an order, and one that loses it."""
        flag, way, negation = self.read(caption)
        assert flag and way and negation, f"{caption!r} names no one flag and way"
        if negation == "not":
            way = "down" if way == "up" else "up"
        other = "down" if way == "up" else "up"
        return KEYS[(flag, way)], KEYS[(flag, other)]


# caption: (answering key, a losing key, voice clip), each answered by the
# words of the translation's own orders.
CAPTIONS = {translated("Lines", japanese): meaning for japanese, meaning in JAPANESE_ORDERS.items()}
assert len(CAPTIONS) == len(JAPANESE_ORDERS), "two orders read the same"
READER = Reader(CAPTIONS)
ORDERS = {caption: (*READER.answer(caption), meaning[0]) for caption, meaning in CAPTIONS.items()}

# The Game menu's access keys: the menu's, New game's and Exit's.
GAME_MENU_KEYS = {name: translated.access_key(source)
                  for name, source in [("menu", "ゲーム(&G)"), ("new", "新規ゲーム(&N)"), ("exit", "終了(&X)")]}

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
