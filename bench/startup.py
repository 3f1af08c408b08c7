"""Times the real game from exec to the first paint of its window, and reads
its peak memory after start-up and after a few seconds of a game.

Usage: startup.py BINARY RUNS    (needs DISPLAY; Debian's python3-xlib)

The first paint is the moment the chick's picture shows in the window: a
pixel of its yellow body, read straight from the X server, polled every
two milliseconds (polling harder slows the X server down). The first run warms the disk cache; the figures that
count are the warm runs after it.
"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

PIXEL = (200, 200)  # in the window: the chick's body, below the menu bar


def find_window(screen, name):
    for child in screen.screen().root.query_tree().children:
        try:
            title = child.get_full_property(screen.intern_atom("_NET_WM_NAME"), 0)
            if title and name in title.value.decode("utf-8", "replace"):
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


def one_run(binary, screen):
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    start = time.monotonic()
    game = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while time.monotonic() - start < 10:
        window = window or find_window(screen, "とてぽん")
        if window and is_chick_yellow(window):
            break
        time.sleep(0.002)
    first_paint = (time.monotonic() - start) * 1000
    time.sleep(1)
    at_rest = vm_hwm_mb(game.pid)
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
    subprocess.run(["xdotool", "key", "alt+g", "n"], check=True)
    time.sleep(5)
    in_game = vm_hwm_mb(game.pid)
    game.terminate()
    game.wait()
    return first_paint, at_rest, in_game


def main():
    binary, runs = sys.argv[1], int(sys.argv[2])
    screen = display.Display()
    results = [one_run(binary, screen) for _ in range(runs)]
    warm = results[1:] or results
    print(f"{'first paint, cold (ms)':28} {results[0][0]:14.1f}")
    print(f"{'first paint, warm (ms)':28} {statistics.median(r[0] for r in warm):14.1f}"
          f"   (median of {len(warm)}; {min(r[0] for r in warm):.1f} to {max(r[0] for r in warm):.1f})")
    print(f"{'peak memory at rest (MB)':28} {max(r[1] for r in warm):14.1f}")
    print(f"{'peak memory in a game (MB)':28} {max(r[2] for r in warm):14.1f}")


if __name__ == "__main__":
    main()
