#!/usr/bin/env bash
# The real game with a sound library that is slow or fails on purpose (the
# stand-in SDL, found first through LD_LIBRARY_PATH): whatever the library
# does, the first order comes on time, the game exits with status 0 without
# waiting for the library, the voice comes back once the device opens, and
# the mixer is never called out of turn.
#
# "Without waiting" is judged on the order of events, which holds on a busy
# machine too: the library's slow call lasts far longer than the game could
# take, and the game's step (the first order, the exit) must come before
# that call returns, which the stand-in's log tells.
# Usage: sound_faults.sh BINARY STANDIN_SDL_FOLDER [CASE...]   (default: all)
. "$(dirname "$0")/lib.sh"
binary=$1
standin=$2

start_xvfb
start_a11y_bus

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits up to $2 seconds (default 30) until $3 lines (default 1) of the
# stand-in's log match $1.
wait_log() {
  local deadline=$((SECONDS + ${2:-30}))
  until [ "$(count_log "$1")" -ge "${3:-1}" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$CASE: the sound library's log lacks '$1': $(tr '\n' ';' <"$LOG")"
    sleep 0.05
  done
}

# How many lines of the stand-in's log match $1.
count_log() { grep -Ec -- "$1" "$LOG" || true; }

# Fails unless at most $2 lines of the log match $1 now: a call of the
# library that the step $3 must not wait for has not yet returned.
still_running() {
  [ "$(count_log "$1")" -le "$2" ] || fail "$CASE: $3 came only once the sound library had returned: $(tr '\n' ';' <"$LOG")"
}

# Chooses New game and waits for the first order: the intro lasts 3.7 s, so
# it comes no earlier (on a busy machine it may come later). With a log
# pattern and a count, that many lines at most may match it when the order
# shows: the window went on while the library's call ran.
new_game_on_time() {
  local asked after_ms
  xdotool windowfocus --sync "$WINDOW"
  open_menu g
  asked=$(now_ms)
  xdotool key n
  wait_line '♪' 30
  after_ms=$(($(now_ms) - asked))
  echo "first order after $after_ms ms"
  [ "$after_ms" -ge 3650 ] || fail "$CASE: the first order came early, after $after_ms ms"
  if [ $# -gt 0 ]; then still_running "$1" "$2" "the first order"; fi
}

# Chooses Exit and checks that the game is gone, with status 0. With a log
# pattern and a count, that many lines at most may match it once the game
# is gone: the game did not wait for the library's call.
exit_on_time() {
  local asked after_ms
  xdotool windowfocus --sync "$WINDOW"
  open_menu g
  asked=$(now_ms)
  xdotool key x
  wait_exit
  after_ms=$(($(now_ms) - asked))
  echo "exit after $after_ms ms"
  [ "$EXIT_STATUS" = 0 ] || fail "$CASE: exit status $EXIT_STATUS"
  # The game gives its sound thread 2 s at most; 10 s is far more than an
  # exit takes even on a busy machine.
  [ "$after_ms" -lt 10000 ] || fail "$CASE: the game took $after_ms ms to exit"
  if [ $# -gt 0 ]; then still_running "$1" "$2" "the exit"; fi
  if grep -q 'protocol:' "$LOG"; then fail "$CASE: the mixer was called out of turn: $(grep 'protocol:' "$LOG")"; fi
}

# Starts the game for the case $CASE, with the stand-in following the plans in the arguments
# (NAME=STEPS, see tests/standin_sdl/StandIn.h) and waits for its window.
start_case() {
  rm -rf "$E2E_TMP/app folder"
  stage_app "$binary" ' 0 \r\n'
  LOG="$E2E_TMP/$CASE.log"
  : >"$LOG"
  env "$@" STANDIN_SDL_LOG="$LOG" LD_LIBRARY_PATH="$standin" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$APP_DIR/totepon" >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  WINDOW=$(wait_window 'とてぽん')
}

# The last line of the log that matches $1, by number (0 when none).
line_of() { grep -nE -- "$1" "$LOG" | tail -1 | cut -d: -f1 || echo 0; }

# SDL_Quit takes 30 s at exit: the game is gone long before it returns (it
# gives its sound thread 2 s).
slow-quit-at-exit() {
  start_case STANDIN_SDL_QUIT=30000:ok
  wait_log '^[0-9]+ close$'  # the voice has started and rests
  exit_on_time ' quit$' 0
}

# SDL will not start, and its SDL_Quit then takes 30 s: the game is silent,
# and neither New game nor Exit waits for it.
failing-start-slow-quit() {
  start_case STANDIN_SDL_INIT=fail STANDIN_SDL_QUIT=30000:ok
  wait_log ' init fail$'
  new_game_on_time ' quit$' 0
  exit_on_time ' quit$' 0
}

# The first game's open takes 4 s and fails; New game again meanwhile: the
# new game's request gets an open of its own, which works, and its orders
# are heard. (The second New game must come while the first open runs, and
# its first order, 3.7 s later, after that open has failed: 4 s leave room
# for a busy machine on both sides.)
open-fails-once() {
  start_case STANDIN_SDL_OPEN=ok,4000:fail,ok
  wait_log '^[0-9]+ close$'
  xdotool windowfocus --sync "$WINDOW"
  menu_command g n
  sleep 0.5
  # The intro of the game that is heard lasts 3.7 s: its first order plays
  # no earlier. (Timed by the order's play in the log, not by the order
  # line: on a busy machine the first game may show its first order before
  # the second New game takes effect, and an intro keeps the order line.
  # The first game's clips are all lost, its device not being open.)
  xdotool windowfocus --sync "$WINDOW"
  local asked after_ms
  open_menu g
  asked=$(now_ms)
  xdotool key n
  a11y menu-closed
  wait_log ' open fail$'
  wait_log ' play [WR]d'
  after_ms=$(($(now_ms) - asked))
  echo "first order played after $after_ms ms"
  [ "$after_ms" -ge 3650 ] || fail "$CASE: the first order played early, after $after_ms ms"
  [ "$(line_of ' play [WR]d')" -gt "$(line_of ' open fail$')" ] || fail "$CASE: no order heard after the failed open"
  exit_on_time
}

# The device takes 8 s to open during a game: the game keeps its time (its
# first order shows while the device is still opening), and the voice comes
# in once the device is open.
long-open-during-game() {
  start_case STANDIN_SDL_OPEN=ok,8000:ok
  wait_log '^[0-9]+ close$'
  new_game_on_time ' open ok$' 1
  wait_log ' open ok$' 30 2
  wait_log ' play ' 30
  [ "$(line_of ' play ')" -gt "$(line_of ' open ok$')" ] || fail "$CASE: no clip heard after the open"
  exit_on_time
}

cases=("${@:3}")
[ ${#cases[@]} -gt 0 ] || cases=(slow-quit-at-exit failing-start-slow-quit open-fails-once long-open-during-game)
for CASE in "${cases[@]}"; do
  echo "--- $CASE"
  "$CASE"
done
echo "1 passed, 0 failed"
