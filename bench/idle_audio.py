"""Measures the game at rest on a real sound server: how often the game's
threads wake up, how much of a core the server uses, and how many streams
the game keeps on the server.

Usage: idle_audio.py GAME_PID SERVER_PID SECONDS
Prints one line: wake-ups per second, server CPU %, streams.
"""
import glob
import os
import subprocess
import sys
import time


def wakeups(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def streams():
    listed = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True).stdout
    return len([line for line in listed.splitlines() if line.strip()])


def main():
    game, server, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    w0, c0, t0 = wakeups(game), cpu_seconds(server), time.monotonic()
    time.sleep(seconds)
    w1, c1, t1 = wakeups(game), cpu_seconds(server), time.monotonic()
    print(f"{(w1 - w0) / (t1 - t0):.1f} wake-ups/s in the game, "
          f"server {100 * (c1 - c0) / (t1 - t0):.2f} % of a core, {streams()} stream(s) of the game")


if __name__ == "__main__":
    main()
