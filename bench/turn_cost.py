"""The window thread's cost while a turn runs, measured from outside: the real
game beside a bare Qt window whose bar shrinks by QVariantAnimation
(bench_bare_bar), turn about, so both meet the same state of the machine.

Usage: turn_cost.py BARE_BAR ROUNDS GAME [GAME...]    (needs DISPLAY, xdotool)

More than one game (another build of it, say) are measured in the same
rounds, each beside the same bare window.

For each program the main thread (the window thread) is read from /proc
over 4 s: its time on a core (schedstat, in ns) and its context switches
(each time it sleeps and is woken again, or is put off the core). The game
is read during its first turn, from 0.2 s after the order shows (New game
chosen 3.7 s before) for 4 s of the turn's 4.98 s; and at rest, for 4 s
before New game.
"""
import os
import statistics
import subprocess
import sys
import time

SPAN = 4.0


def thread_reading(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        cpu_ns = int(f.read().split()[0])
    switches = 0
    with open(f"/proc/{pid}/task/{pid}/status") as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
    return time.monotonic(), cpu_ns, switches


def measure(pid, span=SPAN):
    t0, cpu0, sw0 = thread_reading(pid)
    time.sleep(span)
    t1, cpu1, sw1 = thread_reading(pid)
    wall = t1 - t0
    return 100 * (cpu1 - cpu0) / 1e9 / wall, (sw1 - sw0) / wall


def wait_window(pid, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True)
        if found.stdout.strip():
            return found.stdout.split()[0]
        time.sleep(0.1)
    raise SystemExit(f"no window of pid {pid}")


def game_round(game):
    proc = subprocess.Popen([game], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_window(proc.pid)
        time.sleep(1.0)  # the voice and the icon load after the first frame
        rest = measure(proc.pid)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        subprocess.run(["xdotool", "key", "alt+g"], check=True)
        time.sleep(0.5)
        chosen = time.monotonic()
        subprocess.run(["xdotool", "key", "n"], check=True)
        time.sleep(max(0, chosen + 3.7 + 0.2 - time.monotonic()))
        turn = measure(proc.pid)
        return rest, turn
    finally:
        proc.kill()
        proc.wait()


def bare_round(bare):
    proc = subprocess.Popen([bare], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_window(proc.pid)
        time.sleep(1.0)
        return measure(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def main():
    bare, rounds, games = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    game_turn = {game: [] for game in games}
    game_rest = {game: [] for game in games}
    bare_turn = []
    for _ in range(rounds):
        for game in games:
            rest, turn = game_round(game)
            game_rest[game].append(rest)
            game_turn[game].append(turn)
        bare_turn.append(bare_round(bare))

    def median(rows, i):
        return statistics.median(r[i] for r in rows)

    def spread(rows, i):
        return f"{min(r[i] for r in rows):.1f} to {max(r[i] for r in rows):.1f}"

    print(f"window thread while a turn runs (median of {rounds} rounds, turn about), against a bare Qt bar:")
    for i, name in ((0, "share of a core (%)"), (1, "wake-ups per second")):
        b = median(bare_turn, i)
        print(f"{name}: bare Qt bar {b:.2f} ({spread(bare_turn, i)})")
        for game in games:
            g = median(game_turn[game], i)
            print(f"  {os.path.basename(game)}: {g:.2f} ({spread(game_turn[game], i)}), ratio {g / b:.2f}")
    for game in games:
        print(f"{os.path.basename(game)} at rest: {median(game_rest[game], 0):.2f} % of a core, "
              f"{median(game_rest[game], 1):.2f} wake-ups per second (window thread)")


if __name__ == "__main__":
    main()
