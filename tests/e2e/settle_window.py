"""Returns once the program that owns a window has handled every event the
X server sent it before: pings the window twice, one ping after the other's
answer, as a window manager pings (_NET_WM_PING), and waits for each answer.

Usage: settle_window.py WINDOW_ID [TIMEOUT_S]   (needs DISPLAY; python3-xlib)

Qt answers a ping as it reads it, but hands a key to its widget a little
later in the same pass of its event loop; the second ping is answered in a
later pass, so by then every key sent before the first ping has reached its
widget, and whatever the widget did with the X server (a window closed)
has reached the server too. A test that expects a key to change nothing
settles the window instead of sleeping for a while: on a busy machine no
while is long enough to be sure.
"""
import sys
import time

from Xlib import X, display, error, protocol

screen = display.Display()
root = screen.screen().root
window = screen.create_resource_object("window", int(sys.argv[1], 0))
timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
protocols = screen.intern_atom("WM_PROTOCOLS")
ping = screen.intern_atom("_NET_WM_PING")



def answered(stamp):
    """Whether the answer to the ping `stamp` has come (reads what has)."""
    while screen.pending_events():
        event = screen.next_event()
        if (event.type == X.ClientMessage and event.client_type == protocols
                and event.data[1][0] == ping and event.data[1][1] == stamp):
            return True
    return False


try:
    offered = window.get_full_property(protocols, X.AnyPropertyType)
except error.BadWindow:
    sys.exit(0)  # the window is gone: nothing is left to settle
if offered is None or ping not in offered.value:
    sys.exit(f"FAIL: the window {sys.argv[1]} takes no pings")
# The answer goes to the root window, as to a window manager, for the
# clients that select structure events there (Qt names StructureNotify;
# others, SubstructureNotify).
root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
for stamp in (1, 2):
    gone = error.CatchError(error.BadWindow)
    window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                                   data=(32, [ping, stamp, window.id, 0, 0])),
                      event_mask=X.NoEventMask, onerror=gone)
    screen.sync()
    if gone.get_error():
        sys.exit(0)
    deadline = time.monotonic() + timeout
    while not answered(stamp):
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: the window {sys.argv[1]} did not answer a ping in {timeout:.0f} s")
        time.sleep(0.01)
