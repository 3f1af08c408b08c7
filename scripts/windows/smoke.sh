#!/usr/bin/env bash
# Tries the zipped Windows game under Wine on a private X server, as a
# player would, and fails loudly at the first thing that is not right:
#   - totepon.exe carries its icon and version information;
#   - the window opens, its title showing the best score of 0;
#   - Alt+G, N starts a game (a screenshot a few seconds in shows an order);
#   - a game that beats the best saves it as " N " CR LF in Data/score.dat;
#   - Alt+G, X ends the game with status 0.
#
#   bash scripts/windows/smoke.sh build-windows/totepon-<version>-windows-x86_64.zip
#
# The screenshots are saved beside the zip (or in TOTEPON_SHOTS).
set -euo pipefail
bash "$(dirname "$0")/../install-missing.sh" unzip binutils-mingw-w64-x86-64 xvfb xdotool imagemagick \
  wine wine64 fonts-ipafont-gothic
zip=$(realpath "$1")
shots=${TOTEPON_SHOTS:-$(dirname "$zip")}
mkdir -p "$shots"
shots=$(realpath "$shots")

tmp=$(mktemp -d /tmp/totepon-windows-smoke.XXXXXX)
xvfb_pid=""
game_pid=""
# Wine in a prefix of its own, quiet, without offering to install Mono or
# Gecko (their installers would open windows of their own).
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
# The clips are played into a file: proof that the sound library loads them.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$tmp/sound.raw

# Ends what this script started: the game, the Wine of its own prefix, the
# X server; then removes the files.
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "Unpacking $zip"
unzip -q "$zip" -d "$tmp"
folders=("$tmp"/totepon-*/)
app=${folders[0]%/}
[ -f "$app/totepon.exe" ] || fail "no totepon.exe at the top of the zip's folder"

# 0. The icon and the version information, as windres reads them back.
resources=$(x86_64-w64-mingw32-windres -i "$app/totepon.exe" -O rc 2>&1 || true)
grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "totepon.exe has no icon"
grep -q 'VERSIONINFO' <<<"$resources" || fail "totepon.exe has no version information"

# A private X server on a free display, which it names itself; -noreset, so
# that it never drops a client that connects while it would be resetting
# after its last client left (tests/e2e/lib.sh says more).
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 800x600x24 -nolisten tcp -noreset > "$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$display_fd" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
exec {display_fd}>&-
export DISPLAY=:$display

# Creating the prefix takes a while; done first, it does not count against
# the wait for the game's window.
start=$SECONDS
wineboot --init > "$tmp/wineboot.log" 2>&1
wineserver --wait
echo "Wine prefix ready in $((SECONDS - start)) s"

# Starts the game from its folder (as a double click would); sets game_pid.
start_game() {
  (cd "$app" && exec wine totepon.exe) > "$tmp/game.log" 2>&1 &
  game_pid=$!
}

# Waits up to $2 seconds for a window whose name matches $1; sets window.
window=""
wait_window() {
  local deadline=$((SECONDS + $2))
  until window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window named '$1' after $2 s; the game says: $(cat "$tmp/game.log")"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened: $(cat "$tmp/game.log")"
    sleep 0.2
  done
  sleep 0.5  # as a person would, before the first key
}

# A menu command by its access keys, as real key strokes into the game's
# window: menu g n is Alt+G, then N once the menu is open.
menu() {
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the game's window the focus"
  xdotool key "alt+$1"
  sleep 0.5
  xdotool key "$2"
}

title() { xdotool getwindowname "$window"; }

# 1. The window, with the best score of the starting score file.
start=$SECONDS
start_game
wait_window 'とてぽん' 60
echo "The window opened in $((SECONDS - start)) s"
[ "$(title)" = "とてぽんのはたあげゲーム<ハイスコア:0>" ] || fail "the title is '$(title)', not the best score of 0"
import -window root "$shots/smoke-start.png"

# 2. Alt+G, N starts a game: after the opening lines (3.7 s) an order shows
# over the picture, and the screen is no longer what it was.
menu g n
sleep 5
import -window root "$shots/smoke-order.png"
changed=$(compare -metric AE "$shots/smoke-start.png" "$shots/smoke-order.png" null: 2>&1 || true)
[ "$changed" -gt 0 ] 2>/dev/null || fail "Alt+G, N changed nothing on the screen (compare says: $changed)"
echo "A game runs: $shots/smoke-order.png ($changed pixels changed)"
# Its opening lines and its order were heard: the sound file is not silence.
# (Each game opens the sound device anew, which starts the file again.)
[ -n "$(tr -d '\0' < "$SDL_DISKAUDIOFILE" | head -c 1)" ] || fail "no sound was played"

# 3. A beaten best is saved. Both flags start down, so a game where nothing
# is pressed clears its first turn when the order wants a flag down (about
# four times in ten), then ends. A game is given 25 s: a score of 1 has then
# been recorded (3.7 s of opening, two turns of 5 s, 8 s of game over); a
# score of 2 is in its game-over lines, where a new game records it first.
# A longer game is cut short, and the next try begins.
best=""
for try in $(seq 25); do
  deadline=$((SECONDS + 25))
  until best=$(title | sed -n 's/.*<ハイスコア:\([1-9][0-9]*\)>$/\1/p') && [ -n "$best" ]; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  [ -n "$best" ] && break
  menu g n
done
[ -n "$best" ] || fail "no game beat the best score of 0 in $try tries; the title is '$(title)'"
echo "A game scored $best (try $try)"
# The title is set just before the file is written.
expected=$(printf ' %d \r\n' "$best" | od -An -c)
deadline=$((SECONDS + 5))
until saved=$(od -An -c "$app/Data/score.dat") && [ "$saved" = "$expected" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Data/score.dat holds$saved, not$expected"
  sleep 0.2
done
echo "Data/score.dat holds$saved"

# 4. Alt+G, X ends the game with status 0.
menu g x
deadline=$((SECONDS + 20))
while kill -0 "$game_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not exit after Alt+G, X"
  sleep 0.2
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "Alt+G, X: the game exited with status 0"
echo "PASS"
