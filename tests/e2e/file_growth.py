"""Notes how a file grows: every 10 ms, one line "MILLISECONDS BYTES", the
time on the monotonic clock and the file's size (0 while there is none),
until it is ended.

Usage: file_growth.py FILE   (the lines go to standard output)

SDL's disk audio driver writes a buffer and then sleeps for the buffer's
length; on a busy machine it oversleeps, so a recording it writes holds less
time than really passed. These lines tell when each part of the recording
was written, so that a check can judge distances in real time
(audio_check.py --growth).
"""
import os
import sys
import time

path = sys.argv[1]
while True:
    try:
        size = os.stat(path).st_size
    except FileNotFoundError:
        size = 0
    print(time.monotonic_ns() // 1_000_000, size, flush=True)
    time.sleep(0.01)
