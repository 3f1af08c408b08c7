# Helpers for driving the real totepon under Xvfb. Source this file.
# -E: the ERR trap below fires inside functions too, so a failure there
# names its command.
set -Eeuo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d /tmp/totepon-e2e.XXXXXX)
XVFB_PID=""
APP_PID=""
BUSY_PIDS=()

# The game follows the desktop's language. These tests read its own Japanese
# texts, so it runs with no language named, as in CI, whatever the shell
# that started them says; a test of another language names it for the game.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Ends what the test started and removes its files, once they are all gone
# (a server still writing into the folder would leave it half removed). With
# E2E_KEEP set to a folder, a test that failed leaves its files there (the
# recordings, the logs), in a folder named after the test.
cleanup() {
  local status=${1:-$?}
  trap - ERR
  local started=("$APP_PID" "${BUSY_PIDS[@]}" "${RECORDER_PID:-}" "${KEEPER_PID:-}" "${GROWTH_PID:-}" "${A11Y_PID:-}" "${PULSE_PID:-}"
    "${DBUS_SESSION_BUS_PID:-}" "$XVFB_PID")
  for pid in "${started[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
  if [ "$status" != 0 ] && [ -n "${E2E_KEEP:-}" ]; then
    mkdir -p "$E2E_KEEP"
    cp -r "$E2E_TMP" "$E2E_KEEP/$(basename "$0" .sh).$$" 2>/dev/null || true
  fi
  rm -rf "$E2E_TMP" 2>/dev/null || { sleep 0.5; rm -rf "$E2E_TMP"; }
}
trap cleanup EXIT
# A command that fails under set -e says which it was.
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts a private X server and exports DISPLAY; arguments go to Xvfb. Two
# servers starting at the same moment can reach for the same free display
# and one of them gives up: it is started again.
# -noreset: a server that resets whenever its last client leaves drops a
# client that connects during the reset, so a game starting while xdotool
# polls for its window would abort ("Could not load the Qt platform plugin
# xcb"). A real desktop never resets: its window manager stays connected.
# E2E_XVFB_RESET=1 leaves the reset on, only to show that race
# (start_race.sh).
start_xvfb() {
  local attempt number reset=(-noreset)
  if [ "${E2E_XVFB_RESET:-0}" = 1 ]; then reset=(); fi
  for attempt in 1 2 3; do
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp "${reset[@]}" "$@" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    number=""
    for _ in $(seq 100); do
      read -r -t 0.1 number <&"$fd" && break || true
      kill -0 "$XVFB_PID" 2>/dev/null || break
    done
    exec {fd}>&-
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    echo "Xvfb did not start (attempt $attempt): $(tail -3 "$E2E_TMP/xvfb.log")" >&2
  done
  fail "Xvfb did not start"
}

# Starts a D-Bus session and the accessibility bus, so that a test can read
# the game's window as a screen reader does (needs DISPLAY).
start_a11y_bus() {
  eval "$(dbus-launch --sh-syntax)"
  export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/a11y.log" 2>&1 &
  A11Y_PID=$!
  wait_a11y_bus
}

# Waits until the accessibility bus's launcher owns its name on the session
# bus. A game that asked earlier would have D-Bus start a second launcher on
# demand, which then races the first for the name. Arguments run before
# dbus-send (to run it as another user).
wait_a11y_bus() {
  for _ in $(seq 600); do
    "$@" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && return 0
    sleep 0.05
  done
  fail "the accessibility bus did not start: $(cat "$E2E_TMP/a11y.log" 2>/dev/null)"
}

# Starts a private PulseAudio server with one null sink, "rec", whose monitor
# records what was played; sets PULSE_PID and points the game at the server.
start_pulseaudio() {
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=rec" >"$E2E_TMP/pulse.log" 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 300); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl set-default-sink rec || fail "PulseAudio did not start: $(cat "$E2E_TMP/pulse.log")"
}

# Records the "rec" sink, as it runs, to $1 (raw 16-bit mono at 22050 Hz);
# sets RECORDER_PID. A null sink renders nothing while no stream plays into
# it, which would cut the silences out of the recording: a stream of silence
# (KEEPER_PID) keeps it running, as a sound card runs on. A short recording
# latency keeps the null sink from rendering far ahead, which would cut the
# start of each new stream. Returns once both run.
record_sink() {
  pacat --playback -d rec --latency-msec=20 --raw --rate=22050 --channels=1 --format=s16le </dev/zero 2>>"$E2E_TMP/pulse.log" &
  KEEPER_PID=$!
  parec -d rec.monitor --latency-msec=20 --rate=22050 --channels=1 --format=s16le --raw >"$1" 2>>"$E2E_TMP/pulse.log" &
  RECORDER_PID=$!
  for _ in $(seq 300); do
    [ -s "$1" ] && break
    sleep 0.1
  done
  [ -s "$1" ] || fail "the sink's keeper or recorder did not start: $(pactl list short sink-inputs)"
}

# The game's streams on the sound server.
game_streams() { pactl list sink-inputs | grep -c "application.process.id = \"$APP_PID\"" || true; }

# Waits (up to 30 s) until the game keeps no stream on the sound server; $1
# says when, for the failure.
wait_sound_at_rest() {
  for _ in $(seq 300); do
    [ "$(game_streams)" = 0 ] && return 0
    sleep 0.1
  done
  fail "$1: the game still keeps $(game_streams) stream(s) on the server"
}

# Keeps both cores busy, as other programs would, until the test ends.
keep_cpus_busy() {
  for _ in 1 2; do
    sha256sum /dev/zero &
    BUSY_PIDS+=("$!")
  done
}

# Notes, until the test ends, when the file $1 grows (see file_growth.py),
# in $1.growth; sets GROWTH_PID. For a recording by SDL's disk audio driver,
# whose own clock runs slow on a busy machine: audio_check.py --growth reads
# the recording in real time.
watch_growth() {
  /usr/bin/python3 "$E2E_DIR/file_growth.py" "$1" >"$1.growth" &
  GROWTH_PID=$!
}

# Reads the game's windows through the accessibility bus (see a11y.py).
a11y() { /usr/bin/python3 "$E2E_DIR/a11y.py" "$@"; }

# Makes an application folder: the binary with Sound/ and Data/ beside it.
# Usage: stage_app BINARY [SCORE_BYTES]   (SCORE_BYTES given to printf)
stage_app() {
  local binary=$1
  APP_DIR="$E2E_TMP/app folder"
  mkdir -p "$APP_DIR/Data"
  cp "$binary" "$APP_DIR/totepon"
  cp -r "$(dirname "$binary")/Sound" "$APP_DIR/Sound"
  if [ $# -ge 2 ]; then printf "$2" >"$APP_DIR/Data/score.dat"; fi
}

# Starts the staged game; sets APP_PID.
start_app() {
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$APP_DIR/totepon" >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
}

# Starts the staged game as on a desktop with a real PulseAudio server: an X
# server, the accessibility bus (the player reads the window through it),
# the sound server and, with $1, a recording of the server's sink into the
# file $1 (see record_sink), begun before the game so that it holds the
# game's first sound. Waits for the game's window; sets GAME_WINDOW.
start_app_on_pulse() {
  start_xvfb
  start_a11y_bus
  start_pulseaudio
  if [ $# -ge 1 ]; then record_sink "$1"; fi
  SDL_AUDIODRIVER=pulseaudio QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  GAME_WINDOW=$(wait_window 'とてぽん')
}

# Plays a game on the sound server from rest to rest: the game must keep no
# stream there once started, play_game.py clears $1 turns and loses the next
# (writing the clips it expects, one stem a line, to $E2E_TMP/stems), and the
# game must keep no stream again once the game is over.
play_game_at_rest() {
  wait_sound_at_rest "after start-up"
  /usr/bin/python3 "$E2E_DIR/play_game.py" "$GAME_WINDOW" "$1" "$E2E_TMP/stems" || fail "the player script failed"
  wait_sound_at_rest "after the game"
}

# Ends the game, then the recorder of the sink: once this returns, the
# recording holds all that the game played.
stop_app_and_recorder() {
  stop_app
  kill "$RECORDER_PID"
  wait "$RECORDER_PID" 2>/dev/null || true
  RECORDER_PID=""
}

# Checks the recording $1 of the sink with audio_check.py --underruns (a
# real server's silences inside a clip are allowed for): the clips the
# player expected ($E2E_TMP/stems), from the staged Sound/, each whole, in
# order and at its time, and nothing else. Further arguments go to
# audio_check.py before the recording (--last-only: the last clip alone).
check_recording() {
  local recording=$1
  shift
  # (The stems unquoted: one argument each.)
  /usr/bin/python3 "$E2E_DIR/audio_check.py" --underruns "$@" "$recording" "$APP_DIR/Sound" $(cat "$E2E_TMP/stems") ||
    fail "the recording"
}

# The visible windows whose name (as the window manager shows it: the UTF-8
# _NET_WM_NAME) matches the extended regular expression $1, one id a line.
# xdotool's own --name matches the legacy WM_NAME, which it cannot read in
# every script (Cyrillic, Arabic, Devanagari, Chinese are never found).
windows_named() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null | grep -qE -- "$1" && echo "$id"
  done
  return 0
}

# Waits (up to 30 s) for a window whose name matches $1 and prints its id. A
# new window then gets half a second before anything is sent to it, as a
# person gives it.
wait_window() {
  local id="" deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(windows_named "$1" | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ] && [ -n "${APP_PID:-}" ] && ! kill -0 "$APP_PID" 2>/dev/null; then
    fail "the game ended before its window '$1' showed: $(tail -5 "$E2E_TMP/app.log" 2>/dev/null)"
  fi
  [ -n "$id" ] || fail "no window named '$1'"
  sleep 0.5
  echo "$id"
}

# Waits (up to 30 s) until no window named $1 is visible any more.
wait_gone() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ -n "$(windows_named "$1")" ] || return 0
    sleep 0.05
  done
  fail "the window '$1' is still there"
}

# Chooses a menu command by its access keys, as real key strokes into the
# focused window: menu_command g n is Alt+G, then N once the menu shows
# (read through the accessibility bus: the game must run with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); returns once the menu has closed, so
# the command has run. (Without a window manager nothing gives the focus
# back after a dialog closes: focus the main window first.)
menu_command() {
  open_menu "$1"
  xdotool key "$2"
  a11y menu-closed
}

# Opens the menu of Alt+$1 and waits until it shows, as a player waits to
# see a menu before choosing from it.
open_menu() {
  xdotool key "alt+$1"
  a11y menu-open "$1"
}

# Waits until the order line, read through the accessibility bus, matches
# the extended regular expression $1; gives up after $2 seconds (default 30).
wait_line() {
  local deadline=$((SECONDS + ${2:-30}))
  until a11y window | sed -n 2p | grep -Eq -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited for the order line to match '$1'; the window shows: $(a11y window)"
    sleep 0.05
  done
}

# Waits (up to 30 s) until window $1 carries the title $2.
wait_title() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "waited 30 s for the title '$2'; it is '$(xdotool getwindowname "$1")'"
}

# Waits (up to 30 s) for the game to end; sets EXIT_STATUS.
wait_exit() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "the game did not exit"
  EXIT_STATUS=0
  wait "$APP_PID" || EXIT_STATUS=$?
  APP_PID=""
}

# Ends the game without ceremony.
stop_app() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

# Saves a screenshot of the whole screen to $1 when a folder for them is set.
screenshot() {
  [ -n "${TOTEPON_SHOTS:-}" ] || return 0
  mkdir -p "$TOTEPON_SHOTS"
  import -window root "$TOTEPON_SHOTS/$1.png"
}

# Opens a help window by the menu command of access keys $2 then $3 in the
# game's window $1 (focused first: without a window manager nothing gives
# the focus back after an earlier dialog closed), waits for the window named
# $4 (the whole name) and saves a screenshot named $5. Sets HELP_WINDOW (its
# id) and HELP_NAME, for close_help_window, rather than printing the id: in
# a $(…) bash leaves set -e, and a failing step would not stop the test.
open_help_window() {
  xdotool windowfocus --sync "$1"
  menu_command "$2" "$3"
  HELP_NAME=$4
  HELP_WINDOW=$(wait_window "^$HELP_NAME\$")
  screenshot "$5"
}

# Closes the help window that open_help_window opened, as its close button
# does, and waits until it is gone.
close_help_window() {
  /usr/bin/python3 "$E2E_DIR/close_window.py" "$HELP_WINDOW"
  wait_gone "^$HELP_NAME\$"
}

# Plays one turn cleared by the words of its order and the next lost:
# play_game.py runs in the background on the game's window $1 (focused
# first), its lines in $E2E_TMP/player.log, the clips it expects in
# $E2E_TMP/stems. Meanwhile, with TOTEPON_SHOTS set, saves screenshots of an
# order and of the game over, named $2-order and $2-game-over. With $3, the
# name of a check, waits for an order in any case and runs the check while
# the order shows, before its screenshot. Returns once the player has
# ended; fails if it failed.
play_cleared_then_lost() {
  local window=$1 shots=$2 check_at_order=${3:-} player
  xdotool windowfocus --sync "$window"
  /usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 1 "$E2E_TMP/stems" >"$E2E_TMP/player.log" &
  player=$!
  if [ -n "$check_at_order" ] || [ -n "${TOTEPON_SHOTS:-}" ]; then
    wait_line '[!！]' 30  # an order (Chinese writes its mark full-width)
    if [ -n "$check_at_order" ]; then "$check_at_order"; fi
    screenshot "$shots-order"
  fi
  if [ -n "${TOTEPON_SHOTS:-}" ]; then
    wait_line "$(/usr/bin/python3 "$E2E_DIR/game_lines.py" game-over 1)" 30
    screenshot "$shots-game-over"
  fi
  wait "$player" || fail "the player script failed: $(cat "$E2E_TMP/player.log")"
}

# Ends the game by the menu command of access keys $2 then $3 (Game, Exit)
# in the game's window $1 (focused first); fails unless the game then exits
# (within 30 s) with status 0.
exit_by_menu() {
  xdotool windowfocus --sync "$1"
  menu_command "$2" "$3"
  wait_exit
  [ "$EXIT_STATUS" = 0 ] || fail "Exit ended the game with status $EXIT_STATUS"
}
