"""Plays a real game of totepon up to one moment, then asks a window to
close there, as its close button does (or chooses Exit), and fails unless
the window is gone within CLOSE_WITHIN_S.

Usage: close_anytime.py WINDOW_ID MOMENT
MOMENT: rest, help, about, intro, turn, pause, over, last, exit

rest: before any game; help and about: the help window's own close button,
with the help open over the title; intro: during the opening lines; turn:
while an order waits for its answer; pause: just after an answer, in the
pause before the next order; over: during …しっぱいしちゃった……; last:
during またあそんでね♪; exit: Exit chosen from the menu during a turn.
"""
import os
import subprocess
import sys
import time

from a11y import choose, game_frame, wait_for
from game_lines import ORDERS
from play_game import key
from Xlib import X, display, error

CLOSE_WITHIN_S = 1.0
SCREEN = display.Display()


def focus(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], check=True)


def find_window(name, timeout=30.0):
    """The visible window whose name is `name` (a dialog's id)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    sys.exit(f"FAIL: no window named {name}")


def ask_to_close(window):
    """Asks as the other tests do, through close_window.py: a client that
    connects, asks and leaves, and so proves that helper too."""
    subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "close_window.py"), str(window)],
                   check=True)


def wait_gone(window, what):
    """Fails unless `window` is unmapped or destroyed within CLOSE_WITHIN_S
    of now; prints how long it took."""
    handle = SCREEN.create_resource_object("window", window)
    asked = time.monotonic()
    while True:
        try:
            viewable = handle.get_attributes().map_state == X.IsViewable
        except error.BadWindow:
            viewable = False
        took = time.monotonic() - asked
        if not viewable:
            print(f"{what}: closed {took * 1000:.0f} ms after the close was asked", flush=True)
            return
        if took > CLOSE_WITHIN_S:
            sys.exit(f"FAIL: {what}: the window is still there {CLOSE_WITHIN_S:.1f} s after the close was asked")
        time.sleep(0.01)


def main():
    window, moment = int(sys.argv[1]), sys.argv[2]
    frame = game_frame()
    focus(window)
    if moment in ("help", "about"):
        choose("h", "m" if moment == "help" else "v", key)
        title = {"help": "操作説明", "about": "バージョン情報"}[moment]
        dialog = find_window(title)
        time.sleep(0.5)  # a person sees a new window before reaching for its close button
        ask_to_close(dialog)
        wait_gone(dialog, f"{title} open over the title")
        return
    if moment != "rest":
        choose("g", "n", key)
        wait_for(frame, lambda s: s["MaruInt"] == "0", "the intro", 30)
    if moment in ("turn", "pause", "exit", "over", "last"):
        shown = wait_for(frame, lambda s: s["TitleL"] in ORDERS, "the first order", 30)
        answer, losing, _ = ORDERS[shown["TitleL"]]
        if moment == "pause":
            key(answer)
        elif moment in ("over", "last"):
            key(losing)
            line = "…しっぱいしちゃった……" if moment == "over" else "またあそんでね♪"
            wait_for(frame, lambda s: s["TitleL"] == line, line, 30)
    if moment == "exit":
        choose("g", "x", key)
    else:
        ask_to_close(window)
    wait_gone(window, f"the game's window, {moment}")


if __name__ == "__main__":
    main()
