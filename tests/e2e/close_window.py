"""Asks a window to close as a window manager's close button does: sends it
the WM_DELETE_WINDOW client message. Usage: close_window.py WINDOW_ID

Returns once the X server has handled the request. A client that only
flushes its request and leaves can lose it: the server, finding the
connection hung up when it next polls, drops the client with whatever it
had not read yet, and on a busy machine it often polls only after the
client has gone. A round trip (sync) after the request makes sure the
server has read it."""
import sys

from Xlib import X, display, protocol


def ask_to_close(screen, window_id):
    window = screen.create_resource_object("window", window_id)
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.sync()


if __name__ == "__main__":
    ask_to_close(display.Display(), int(sys.argv[1]))
