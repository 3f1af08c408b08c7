"""Plays a real game of totepon as a player would: reads each order from the
window through AT-SPI, answers it with xdotool, and finally loses on purpose.

Usage: play_game.py WINDOW_ID TURNS_TO_CLEAR STEMS_FILE [STOP MESSAGE]
(WINDOW_ID is the X11 window; under Wayland the compositor focuses the game.)
Prints one line per event and writes the voice clips the game should have
played, one stem a line, to STEMS_FILE; exits non-zero on the first thing that
is wrong. Each order is answered 1.2 s after it appears, when its clip has
ended, so that the clips stand apart in a recording. Every wait for the
window is generous: on a busy machine what the game shows reaches a screen
reader late.

With STOP (exit, close or new) and MESSAGE, the player does not wait for the
game-over messages to end: once MESSAGE shows, it chooses Exit, presses the
window's close button or chooses New game.
"""
import os
import subprocess
import sys
import time

from a11y import choose, game_frame, wait_for
from game_lines import AT_REST, GAME_MENU_KEYS, GAME_OVER, ORDERS

ANSWER_AFTER = 1.2


# Keys go in as real key strokes into the focused window: with xdotool under
# X11, or with wtype under Wayland (PLAYER_KEYER=wtype).
KEYER = os.environ.get("PLAYER_KEYER", "xdotool")


# The key names to send for the answer keys under a layout other than US:
# PLAYER_KEYS="a=Cyrillic_ef,z=Cyrillic_ya" sends the key that gives ф for A.
PLAYER_KEYS = dict(pair.split("=") for pair in os.environ.get("PLAYER_KEYS", "").split(",") if pair)


def answer_key(letter):
    key(PLAYER_KEYS.get(letter, letter))


def key(*names):
    if KEYER != "wtype":
        subprocess.run(["xdotool", "key", *names], check=True)
        return
    for name in names:
        *modifiers, letter = name.split("+")
        pressed = [arg for modifier in modifiers for arg in ("-M", modifier)]
        released = [arg for modifier in modifiers for arg in ("-m", modifier)]
        subprocess.run(["wtype", *pressed, letter, *released], check=True)


def game_menu(command):
    """Chooses a command of the Game menu by its access keys (the
    language's own), once the menu shows, as a person would; returns once
    the menu has closed."""
    choose(GAME_MENU_KEYS["menu"], GAME_MENU_KEYS[command], key)


def stop(window, how):
    if how in ("exit", "new"):
        game_menu(how)
    elif how == "close":
        close_window = os.path.join(os.path.dirname(__file__), "close_window.py")
        subprocess.run([sys.executable, close_window, window], check=True)
    else:
        sys.exit(f"FAIL: no such way to stop: {how}")


def main():
    window, turns, stems_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    stop_how, stop_during = (sys.argv[4], sys.argv[5]) if len(sys.argv) > 5 else (None, None)
    stems = ["S001", "S002"]
    frame = game_frame()
    if KEYER == "xdotool":
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    game_menu("new")
    started = time.monotonic()
    shown = wait_for(frame, lambda s: s["TitleL"] in ORDERS, "the first order", 30)
    print(f"first order after {time.monotonic() - started:.2f} s: {shown['TitleL']}", flush=True)

    for turn in range(1, turns + 2):
        shown = wait_for(frame, lambda s: s["TitleL"] in ORDERS and s["MaruInt"] == str(turn - 1),
                         f"turn {turn}", 30)
        answer, losing, clip = ORDERS[shown["TitleL"]]
        stems.append(clip)
        time.sleep(ANSWER_AFTER)
        at = time.monotonic() - started
        if turn <= turns:
            answer_key(answer)
            print(f"turn {turn}: {shown['TitleL']} answered with {answer.upper()} at {at:.2f} s", flush=True)
        else:
            answer_key(losing)
            print(f"turn {turn}: {shown['TitleL']} lost with {losing.upper()} at {at:.2f} s", flush=True)

    # Game over: its first line, or a later one when the first (a second
    # long) went by unread.
    over = set(GAME_OVER)
    shown = wait_for(frame, lambda s: s["TitleL"] in over or (s["TitleL"] == AT_REST and s["MaruInt"] == str(turns)),
                     "the game-over line", 30)
    print(f"game over: {shown['TitleL']}", flush=True)
    if stop_how:
        wait_for(frame, lambda s: s["TitleL"] == stop_during, stop_during, 30)
        stop(window, stop_how)
        print(f"{stop_how} during {stop_during}", flush=True)
        return
    shown = wait_for(frame, lambda s: s["TitleL"] == AT_REST, "the end of the game-over sequence", 30)
    print(f"at rest: {shown}", flush=True)
    if shown["MaruInt"] != str(turns):
        sys.exit(f"FAIL: the score label shows {shown['MaruInt']} after {turns} cleared turns")
    with open(stems_file, "w") as out:
        out.write("\n".join(stems + ["End001", "End002", "End003"]) + "\n")


if __name__ == "__main__":
    main()
