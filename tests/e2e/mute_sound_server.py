"""A sound server that never answers: it takes every connection on a Unix
socket and says nothing, as a hung PulseAudio server would.

Usage: mute_sound_server.py SOCKET_PATH
"""
import socket
import sys

server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)  # kept open, never read or answered
