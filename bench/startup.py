"""Times the real game from exec to the first paint of its window, beside a
bare Qt window showing the same picture, and reads the game's peak memory
after start-up and after a few seconds of a game.

Usage: startup.py GAME BARE_WINDOW RUNS    (needs DISPLAY; Debian's python3-xlib)

The first paint is the moment the chick's picture shows in the window: a
pixel of its yellow body, read straight from the X server, polled every two
milliseconds (polling harder slows the X server down). The two programs take
turns, so both meet the same state of the machine; the first run of each
warms the disk cache, and the figures that count are the warm runs after it.
"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

PIXEL = (200, 200)  # in the window: the chick's body, below the menu bar


def find_window(screen, pid):
    pid_atom = screen.intern_atom("_NET_WM_PID")
    for child in screen.screen().root.query_tree().children:
        try:
            owner = child.get_full_property(pid_atom, X.AnyPropertyType)
            if owner and owner.value[0] == pid and child.get_attributes().map_state == X.IsViewable:
                return child
        except Exception:
            pass
    return None


def is_chick_yellow(window):
    try:
        image = window.get_image(PIXEL[0], PIXEL[1], 1, 1, X.ZPixmap, 0xFFFFFFFF)
    except Exception:
        return False
    b, g, r = image.data[0], image.data[1], image.data[2]
    return r > 150 and g > 120 and b < 110


def vm_hwm_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def first_paint(binary, screen):
    """Starts binary and returns (milliseconds to the chick, process, window)."""
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    start = time.monotonic()
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while time.monotonic() - start < 10:
        window = window or find_window(screen, program.pid)
        if window and is_chick_yellow(window):
            return (time.monotonic() - start) * 1000, program, window
        time.sleep(0.002)
    program.kill()
    sys.exit(f"{binary}: no chick in its window after 10 s")


def end(program):
    program.terminate()
    program.wait()


def game_memory(binary, screen):
    """Peak memory of the game at rest after start-up, and 5 s into a game."""
    _, game, window = first_paint(binary, screen)
    time.sleep(1)
    at_rest = vm_hwm_mb(game.pid)
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
    subprocess.run(["xdotool", "key", "alt+g", "n"], check=True)
    time.sleep(5)
    in_game = vm_hwm_mb(game.pid)
    end(game)
    return at_rest, in_game


def main():
    game, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    screen = display.Display()
    times = {game: [], bare: []}
    print(f"{'run':>4} {'game (ms)':>10} {'bare Qt window (ms)':>20} {'ratio':>6}")
    for run in range(runs + 1):
        for binary in (game, bare):
            elapsed, program, _ = first_paint(binary, screen)
            time.sleep(0.3)
            end(program)
            times[binary].append(elapsed)
        label = "cold" if run == 0 else str(run)
        print(f"{label:>4} {times[game][-1]:10.1f} {times[bare][-1]:20.1f} {times[game][-1] / times[bare][-1]:6.2f}")
    warm_game, warm_bare = statistics.median(times[game][1:]), statistics.median(times[bare][1:])
    print(f"{'first paint, warm, game (ms)':34} {warm_game:8.1f}   (median of {runs})")
    print(f"{'first paint, warm, bare Qt (ms)':34} {warm_bare:8.1f}   (median of {runs})")
    print(f"{'ratio of the medians':34} {warm_game / warm_bare:8.2f}")
    at_rest, in_game = game_memory(game, screen)
    print(f"{'peak memory at rest (MB)':34} {at_rest:8.1f}")
    print(f"{'peak memory in a game (MB)':34} {in_game:8.1f}")


if __name__ == "__main__":
    main()
