"""Reads the game's window as a screen reader does, through AT-SPI.

Run with the system's python3 (it needs Debian's python3-pyatspi). The
labels carry no names of their own, so they are found by their place: the
label inside the picture is the order line, the last label the score.
"""
import time

import pyatspi


def game_frame(timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "totepon":
                for child in app:
                    if child is not None and child.getRoleName() == "frame":
                        return child
        time.sleep(0.1)
    raise RuntimeError("the game's window is not on the accessibility bus")


def _labels(node, inside_image=False, found=None):
    if found is None:
        found = []
    role = node.getRoleName()
    if role == "label":
        found.append((inside_image, node.name))
    for child in node:
        if child is not None:
            _labels(child, inside_image or role == "image", found)
    return found


def read_window(frame):
    """The window title, the order line and the score, as shown now."""
    labels = _labels(frame)
    title_line = next(text for inside, text in labels if inside)
    score = [text for inside, text in labels if not inside][-1]
    return {"title": frame.name, "TitleL": title_line, "MaruInt": score}
