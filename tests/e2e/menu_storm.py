"""Fires menu commands at random moments of running games in the real window:
New game, the two help dialogs (closed again through the window system), the
answer keys, and pauses of random length; ends with Exit. After each command
it checks that the window is in a state a game can be in.

Usage: menu_storm.py WINDOW_ID ACTIONS SEED
"""
import random
import subprocess
import sys
import time

from a11y import choose, frame_named, game_frame, read_settled
from game_lines import LINES


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.strip()


def visible(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True)
    return found.stdout.split()


def close_dialog(title):
    """Asks the dialog to close, as a window manager would; asks again if a
    request sent while the window was still being mapped went unheard (each
    request is given 5 s: a busy machine closes a window late)."""
    for attempt in range(4):
        for window in visible(title):
            subprocess.run([sys.executable, __file__.replace("menu_storm.py", "close_window.py"), window], check=True)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if not visible(title):
                if attempt:
                    print(f"  the dialog closed on request {attempt + 1}", flush=True)
                return
            time.sleep(0.05)
    sys.exit(f"FAIL: the dialog {title} did not close")


def menu_command(menu, letter):
    """Alt and the menu's letter, then the command's letter once the menu
    shows; returns once the menu has closed, so the command has run."""
    choose(menu, letter, lambda name: xdotool("key", name))


def check(frame, what):
    shown = read_settled(frame)
    if shown["TitleL"] not in LINES:
        sys.exit(f"FAIL: after {what} the order line reads {shown['TitleL']!r}")
    if not shown["MaruInt"].isdigit():
        sys.exit(f"FAIL: after {what} the score reads {shown['MaruInt']!r}")
    if not shown["title"].startswith("とてぽんのはたあげゲーム<ハイスコア:"):
        sys.exit(f"FAIL: after {what} the title reads {shown['title']!r}")
    return shown


def main():
    window, actions, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    frame = game_frame()
    xdotool("windowfocus", "--sync", window)
    for step in range(actions):
        action = rng.choice(["new", "new", "version", "instructions", "keys", "wait"])
        if action == "new":
            menu_command("g", "n")
            shown = check(frame, "New game")
            if shown["MaruInt"] != "0":
                sys.exit(f"FAIL: New game left the score at {shown['MaruInt']}")
        elif action in ("version", "instructions"):
            title = "バージョン情報" if action == "version" else "操作説明"
            menu_command("h", "v" if action == "version" else "m")
            frame_named(title)
            before = read_settled(frame)
            time.sleep(rng.uniform(0.2, 1.5))
            if read_settled(frame) != before:
                sys.exit(f"FAIL: the game moved on behind the {title} dialog")
            close_dialog(title)
            xdotool("windowfocus", "--sync", window)
            check(frame, f"closing {title}")
        elif action == "keys":
            for _ in range(rng.randint(1, 3)):
                xdotool("key", rng.choice("azfc"))
                time.sleep(rng.uniform(0.05, 0.6))
            check(frame, "answer keys")
        else:
            time.sleep(rng.uniform(0.1, 3.0))
            check(frame, "a pause")
        print(f"{step}: {action}", flush=True)
    time.sleep(rng.uniform(0, 2))
    menu_command("g", "x")


if __name__ == "__main__":
    main()
