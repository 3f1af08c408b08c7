"""Prints the sizes of the icon a window offers the window manager
(_NET_WM_ICON), one "WxH" a line, or nothing while it has none.

Usage: window_icon.py WINDOW_ID    (needs DISPLAY; Debian's python3-xlib)
"""
import sys

from Xlib import X, display

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1], 0))
icon = window.get_full_property(screen.intern_atom("_NET_WM_ICON"), X.AnyPropertyType, sizehint=1 << 22)
values = list(icon.value) if icon else []
while len(values) >= 2:
    width, height = values[0], values[1]
    print(f"{width}x{height}")
    values = values[2 + width * height:]
