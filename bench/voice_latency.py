"""Measures how long after an order's caption its voice reaches the sound
server: listens, as a screen reader does, for the order line's changes, and
records the server's sink at the same time, each stamped on one clock.

Usage: voice_latency.py SECONDS   (run while a game plays on the server)
Prints one line per order: the caption and the milliseconds until its voice.
"""
import array
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/tests/e2e")
from game_lines import ORDERS  # noqa: E402

CHUNK = 110  # samples: 5 ms at 22050 Hz
LEVEL = 300


def record(sound, stop):
    """Appends (time, loud) for each 5 ms of the sink's monitor."""
    parec = subprocess.Popen(["parec", "-d", "rec.monitor", "--latency-msec=5", "--rate=22050", "--channels=1",
                              "--format=s16le", "--raw"], stdout=subprocess.PIPE)
    while not stop.is_set():
        data = parec.stdout.read(CHUNK * 2)
        now = time.monotonic()
        samples = array.array("h", data)
        level = (sum(s * s for s in samples) / max(len(samples), 1)) ** 0.5
        sound.append((now, level >= LEVEL))
    parec.kill()


def main():
    seconds = float(sys.argv[1])
    captions, sound, stop = [], [], threading.Event()
    recorder = threading.Thread(target=record, args=(sound, stop))
    recorder.start()

    def changed(event):
        if event.source is not None and event.source.name in ORDERS:
            captions.append((time.monotonic(), event.source.name))

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    stop.set()
    recorder.join()

    for at, caption in captions:
        onset = next((t for t, loud in sound if t >= at and loud), None)
        if onset is None:
            print(f"{caption}: no voice")
        else:
            print(f"{caption}: voice {1000 * (onset - at):.0f} ms after the caption")


if __name__ == "__main__":
    main()
