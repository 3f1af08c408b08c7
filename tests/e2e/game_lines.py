"""The lines the game shows in its order line, and what each order wants."""
import os

# caption: (answering key, a losing key, voice clip)
ORDERS = {
    "「しろ」あげて♪": ("a", "z", "WdoU"),
    "「しろ」さげて♪": ("z", "a", "WdoD"),
    "「しろ」あげないで♪": ("z", "a", "WdnU"),
    "「しろ」さげないで♪": ("a", "z", "WdnD"),
    "「あか」あげて♪": ("f", "z", "RdoU"),
    "「あか」さげて♪": ("c", "z", "RdoD"),
    "「あか」あげないで♪": ("c", "z", "RdnU"),
    "「あか」さげないで♪": ("f", "z", "RdnD"),
}

# The game-over messages, in the order they come, and the line at rest.
GAME_OVER = ["………", "…しっぱいしちゃった……", "でも…", "またあそんでね♪"]
# (The line at rest is the game's name, in the desktop's language: a test
# of another language gives it in PLAYER_AT_REST.)
AT_REST = os.environ.get("PLAYER_AT_REST", "とてぽんのはたあげゲーム")

# Every line the order line can show once a game has started.
LINES = set(ORDERS) | set(GAME_OVER) | {AT_REST}
