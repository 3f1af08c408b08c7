"""Plays real games of totepon as a player would: reads each order from the
window through AT-SPI, answers it with xdotool, and finally loses on purpose.

Usage: play_game.py WINDOW_ID TURNS_TO_CLEAR STEMS_FILE
Prints one line per event and writes the voice clips the game should have
played, one stem a line, to STEMS_FILE; exits non-zero on the first thing that
is wrong. Each order is answered 1.2 s after it appears, when its clip has
ended, so that the clips stand apart in a recording.
"""
import subprocess
import sys
import time

from a11y import game_frame, read_window

# caption: (answering key, a losing key, clip)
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
ANSWER_AFTER = 1.2


def key(window, name):
    subprocess.run(["xdotool", "key", name], check=True)


def wait_for(frame, check, what, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shown = read_window(frame)
        if check(shown):
            return shown
        time.sleep(0.05)
    sys.exit(f"FAIL: waited {timeout} s for {what}; the window shows {read_window(frame)}")


def main():
    window, turns, stems_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    stems = ["S001", "S002"]
    frame = game_frame()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    key(window, "alt+g")
    time.sleep(0.3)
    key(window, "n")
    started = time.monotonic()
    shown = wait_for(frame, lambda s: s["TitleL"] in ORDERS, "the first order", 6)
    print(f"first order after {time.monotonic() - started:.2f} s: {shown['TitleL']}", flush=True)

    for turn in range(1, turns + 2):
        shown = wait_for(frame, lambda s: s["TitleL"] in ORDERS and s["MaruInt"] == str(turn - 1),
                         f"turn {turn}", 4)
        answer, losing, clip = ORDERS[shown["TitleL"]]
        stems.append(clip)
        time.sleep(ANSWER_AFTER)
        if turn <= turns:
            key(window, answer)
            print(f"turn {turn}: {shown['TitleL']} answered with {answer.upper()}", flush=True)
        else:
            key(window, losing)
            print(f"turn {turn}: {shown['TitleL']} lost with {losing.upper()}", flush=True)

    wait_for(frame, lambda s: s["TitleL"] == "………", "the game-over line", 2)
    print("game over", flush=True)
    shown = wait_for(frame, lambda s: s["TitleL"] == "とてぽんのはたあげゲーム", "the end of the game-over sequence", 10)
    print(f"at rest: {shown}", flush=True)
    if shown["MaruInt"] != str(turns):
        sys.exit(f"FAIL: the score label shows {shown['MaruInt']} after {turns} cleared turns")
    with open(stems_file, "w") as out:
        out.write("\n".join(stems + ["End001", "End002", "End003"]) + "\n")


if __name__ == "__main__":
    main()
