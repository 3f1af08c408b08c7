"""Reads the game's window as a screen reader does, through AT-SPI.

Run with the system's python3 (it needs Debian's python3-pyatspi). The
labels carry no names of their own, so they are found by their place: the
label inside the picture is the order line, the last label the score.
"""
import time

import pyatspi


def game_frame(timeout=30.0):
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


def _labels_of(node, inside_image=False, found=None):
    """The labels under node, as (inside the picture, the label itself)."""
    if found is None:
        found = []
    role = node.getRoleName()
    if role == "label":
        found.append((inside_image, node))
    for child in node:
        if child is not None:
            _labels_of(child, inside_image or role == "image", found)
    return found


# The order line's and the score's labels of each window read so far, found
# once: a read then asks only for their texts, a few milliseconds even on a
# busy machine, where walking the whole window takes long enough to miss a
# line that shows for a second.
_window_labels = {}


def read_window(frame):
    """The window title, the order line and the score, as shown now."""
    if id(frame) not in _window_labels:
        labels = _labels_of(frame)
        title_line = next(label for inside, label in labels if inside)
        score = [label for inside, label in labels if not inside][-1]
        _window_labels[id(frame)] = (frame, title_line, score)
    _, title_line, score = _window_labels[id(frame)]
    return {"title": frame.name, "TitleL": title_line.name, "MaruInt": score.name}


def read_settled(frame, pause=0.05):
    """The window once a step of the game has fully arrived. The game sets the
    score and the order line in one step, but a screen reader receives them
    as two signals, so a single read can pair a new score with the last
    turn's order. Reads again until two reads `pause` seconds apart agree."""
    shown = read_window(frame)
    while True:
        time.sleep(pause)
        again = read_window(frame)
        if again == shown:
            return shown
        shown = again


def wait_for(frame, check, what, timeout):
    """Waits until the window, read whole, passes check; gives what it shows.
    Exits the test with what the window shows when it never does."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check(read_window(frame)):
            shown = read_settled(frame)
            if check(shown):
                return shown
        time.sleep(0.05)
    raise SystemExit(f"FAIL: waited {timeout} s for {what}; the window shows {read_window(frame)}")


def frame_named(title, timeout=20.0):
    """The game's top-level window with this title (a dialog, say)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "totepon":
                for child in app:
                    if child is not None and child.name == title:
                        return child
        time.sleep(0.1)
    raise RuntimeError(f"no window titled {title}")


def _game_apps():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "totepon":
            yield app


def _find(node, role):
    if node.getRoleName() == role:
        return node
    for child in node:
        found = child is not None and _find(child, role)
        if found:
            return found
    return None


def open_menu():
    """The menu of the game's menu bar that shows now, as (its title, the
    names of its items, its access key), or None: no menu is open, or the
    game is gone."""
    try:
        for app in _game_apps():
            for frame in app:
                bar = frame is not None and _find(frame, "menu bar")
                if not bar:
                    continue
                for title in bar:
                    for popup in title or ():
                        if popup is not None and popup.getState().contains(pyatspi.STATE_SHOWING):
                            return (title.name, [item.name for item in popup
                                                 if item is not None and item.getRoleName() == "menu item"],
                                    _access_key(title))
    except Exception:  # the game quit while it was read (GLib.GError and the like)
        return None
    return None


def _access_key(title):
    """A menu title's access key, as a screen reader tells it: the key
    binding of its action ("Alt+u" for "Ay&uda"), lower case."""
    try:
        action = title.queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
    except Exception:  # no action, or the game quit while it was read
        return None
    for binding in bindings:
        if binding.lower().startswith("alt+") and len(binding) == 5:
            return binding[4].lower()
    return None


def wait_menu_open(letter, timeout=30.0):
    """Waits until the menu whose access key is `letter` shows, as a player
    waits to see it before choosing from it; gives its items."""
    deadline = time.monotonic() + timeout
    shown = None
    while time.monotonic() < deadline:
        shown = open_menu()
        if shown and shown[2] == letter.lower():
            return shown[1]
        time.sleep(0.05)
    raise SystemExit(f"FAIL: waited {timeout:.0f} s for the menu of Alt+{letter.upper()} to open; "
                     f"open now (title, items, access key): {shown}")


def wait_menu_closed(timeout=30.0):
    """Waits until no menu of the game shows (or the game is gone): the
    command chosen has run."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shown = open_menu()
        if not shown:
            return
        time.sleep(0.05)
    raise SystemExit(f"FAIL: waited {timeout:.0f} s for the menu to close; open now: {shown}")


def choose(menu, command, key):
    """Chooses a menu command by its access keys, as a player does: Alt and
    the menu's letter; once the menu shows, the command's letter; returns once
    the menu has closed. `key` sends one key stroke by its name."""
    key(f"alt+{menu}")
    wait_menu_open(menu)
    key(command)
    wait_menu_closed()


def label_texts(frame):
    return [label.name for _, label in _labels_of(frame)]


def menu_texts(frame):
    """The menu bar's menus, each with its items, as a screen reader names
    them: "Menu: Item, Item"."""
    def items(node):
        for child in node:
            if child is None:
                continue
            if child.getRoleName() == "menu item":
                yield child.name
            yield from items(child)

    bar = _find(frame, "menu bar")
    return [f"{menu.name}: {', '.join(items(menu))}" for menu in bar if menu is not None]


def menu_places(frame):
    """The menu bar's titles as they stand on the screen, each as "X NAME"
    (X the left edge of its box), in the menu bar's own order."""
    bar = _find(frame, "menu bar")
    return [f"{menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x} {menu.name}"
            for menu in bar if menu is not None]


if __name__ == "__main__":
    # a11y.py window            -> the main window's title, order line and score
    # a11y.py labels TITLE      -> the labels of the window with that title, one a line
    # a11y.py role TITLE        -> the role a screen reader gives that window
    # a11y.py menus             -> the main window's menus and their items
    # a11y.py menu-places       -> the main window's menu titles, each as "X NAME"
    # a11y.py menu-open LETTER  -> waits until the menu of Alt+LETTER shows
    # a11y.py menu-closed       -> waits until no menu shows
    import sys

    if sys.argv[1:2] == ["menu-open"]:
        wait_menu_open(sys.argv[2])
    elif sys.argv[1:2] == ["menu-closed"]:
        wait_menu_closed()
    elif sys.argv[1:2] == ["labels"]:
        print("\n".join(label_texts(frame_named(sys.argv[2]))))
    elif sys.argv[1:2] == ["menus"]:
        print("\n".join(menu_texts(game_frame())))
    elif sys.argv[1:2] == ["menu-places"]:
        print("\n".join(menu_places(game_frame())))
    elif sys.argv[1:2] == ["role"]:
        print(frame_named(sys.argv[2]).getRoleName())
    else:
        shown = read_settled(game_frame())
        print(f"{shown['title']}\n{shown['TitleL']}\n{shown['MaruInt']}")
