#!/usr/bin/env bash
# The real game under faults at start-up: each case still opens the window
# with the right title, says on stderr what it could not do, plays the intro
# (its first order not before its time, nor long after: the window never
# waits for the sound), exits with status 0 and writes nothing outside its
# application folder.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
no_japanese_fonts="$E2E_TMP/fonts.conf"
cat >"$no_japanese_fonts" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$E2E_TMP/fontcache</cachedir></fontconfig>
CONF

# Lists every file and folder in the home folder and the application folder,
# except what lives in Data/ and in the home's caches and settings, with each
# file's size and modification time: two lists differ when a file outside
# Data was made, removed or written.
snapshot() {
  find "$HOME" "$E2E_TMP/app folder" \( -path "$APP_DIR/Data" -o -path "$HOME/.cache" -o -path "$HOME/.config" \) \
    -prune -o -type f -printf '%p %s %T@\n' -o -print | sort
}

# Prints the lines that differ between two snapshots.
changes() { diff "$1" "$2" | grep '^[<>]' || true; }

# The check must see a file written outside Data: write one, and see it.
stage_app "$binary" ' 5 \r\n'
snapshot >"$E2E_TMP/before"
sleep 0.01
printf x >>"$APP_DIR/Sound/S001.wav"
snapshot >"$E2E_TMP/after"
[ -n "$(changes "$E2E_TMP/before" "$E2E_TMP/after")" ] || fail "the check does not see a written clip"
touch "$APP_DIR/Data/score.dat"
snapshot >"$E2E_TMP/data"
[ -z "$(changes "$E2E_TMP/after" "$E2E_TMP/data")" ] || fail "the check counts a change inside Data"

# run_case NAME BEST_IN_TITLE STDERR_PATTERN SETUP...
#   SETUP runs in the staged application folder; STDERR_PATTERN "" means no
#   complaint at all is expected, "maybe:PATTERN" either none or that one.
run_case() {
  local name=$1 best=$2 complaint=$3
  shift 3
  echo "--- $name"
  rm -rf "$E2E_TMP/app folder"
  stage_app "$binary" ' 5 \r\n'
  (cd "$APP_DIR" && eval "$@")
  snapshot >"$E2E_TMP/before"

  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  local window
  window=$(wait_window 'とてぽん')
  [ "$(xdotool getwindowname "$window")" = "とてぽんのはたあげゲーム<ハイスコア:$best>" ] ||
    fail "$name: title '$(xdotool getwindowname "$window")'"
  xdotool windowfocus --sync "$window"
  local asked
  open_menu g
  asked=$(date +%s%N)
  xdotool key n
  # The intro lasts 3.7 s: the first order may come late on a busy machine,
  # never early.
  wait_line '♪' 30
  local after_ms=$((($(date +%s%N) - asked) / 1000000))
  [ "$after_ms" -ge 3650 ] || fail "$name: the first order came $after_ms ms after New game"
  echo "first order after $after_ms ms"
  screenshot "fault-$name"
  menu_command g x
  wait_exit
  [ "$EXIT_STATUS" = 0 ] || fail "$name: exit status $EXIT_STATUS"

  local said
  said=$(grep '^totepon:' "$E2E_TMP/app.log" || true)
  if [ -z "$complaint" ]; then
    [ -z "$said" ] || fail "$name: unexpected complaint: $said"
  elif [ "${complaint#maybe:}" != "$complaint" ]; then
    [ -z "$said" ] || echo "$said" | grep -q -- "${complaint#maybe:}" || fail "$name: unexpected complaint: $said"
    echo "${said:-(nothing said)}"
  else
    echo "$said" | grep -q -- "$complaint" || fail "$name: stderr lacks '$complaint': $(cat "$E2E_TMP/app.log")"
    echo "$said"
  fi
  snapshot >"$E2E_TMP/after"
  local changed
  changed=$(changes "$E2E_TMP/before" "$E2E_TMP/after")
  [ -z "$changed" ] || fail "$name: files changed outside the Data folder: $changed"
}

SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER
run_case normal 5 "" true
run_case no-sound-folder 5 "no voice clips" 'rm -rf Sound'
run_case one-clip-missing 5 "End002.wav is missing" 'rm Sound/End002.wav'
run_case clip-not-a-wav 5 "WdoU.wav cannot be played" 'echo "not a wave file" > Sound/WdoU.wav'
SDL_AUDIODRIVER=no-such-driver run_case no-audio-device 5 "no sound" true
# A sound library without the mixer's functions (glibc's empty libdl under
# the mixer's name): the game plays silent.
mkdir -p "$E2E_TMP/no-mixer"
# (awk reads the whole list: quitting early would kill ldconfig with SIGPIPE)
cp "$(ldconfig -p | awk '/libdl\.so\.2 .*x86-64/ { found = $NF } END { print found }')" "$E2E_TMP/no-mixer/libSDL2_mixer-2.0.so.0"
LD_LIBRARY_PATH="$E2E_TMP/no-mixer" run_case no-sound-library 5 "libSDL2_mixer-2.0.so.0 has no Mix_" true
# A sound server that never answers: the game must not wait for it. (The
# sound library gives up on it after some seconds, and then the game says
# it has no sound; whether before or after the game ends is the library's.)
python3 "$E2E_DIR/mute_sound_server.py" "$E2E_TMP/mute.sock" >/dev/null 2>&1 &
mute_server=$!
trap 'status=$?; kill "$mute_server" 2>/dev/null || true; cleanup "$status"' EXIT
for _ in $(seq 600); do
  [ -S "$E2E_TMP/mute.sock" ] && break
  sleep 0.05
done
SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$E2E_TMP/mute.sock" run_case hung-sound-server 5 "maybe:no sound" true
kill "$mute_server"
FONTCONFIG_FILE="$no_japanese_fonts" run_case no-japanese-font 5 "no Japanese gothic face" true
run_case no-data-folder 0 "" 'rm -rf Data'
run_case read-only-score-file 5 "" 'chmod 444 Data/score.dat'
run_case score-file-is-a-folder 0 "" 'rm Data/score.dat && mkdir Data/score.dat'
run_case score-file-of-10-MB 32767 "" 'head -c 10000000 /dev/zero | tr "\\0" 7 > Data/score.dat'
run_case score-file-with-nul-bytes 4 "" "printf ' 4\\0 2 \\r\\n' > Data/score.dat"
echo "1 passed, 0 failed"
