#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays it from there: it finds
# its clips under share/, and keeps the best score per user, under the XDG data
# folder, not beside the binary.
. "$(dirname "$0")/lib.sh"
build=$1

prefix="$E2E_TMP/prefix with spaces"
cmake --install "$build" --prefix "$prefix" >/dev/null
export HOME="$E2E_TMP/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"

start_xvfb
start_a11y_bus
APP_DIR="$prefix/games"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
[ "$(xdotool getwindowname "$window")" = "とてぽんのはたあげゲーム<ハイスコア:0>" ] || fail "title"
/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 1 "$E2E_TMP/stems" || fail "the player script failed"
screenshot installed-after-game

wait_title "$window" "とてぽんのはたあげゲーム<ハイスコア:1>"
score="$XDG_DATA_HOME/totepon/Data/score.dat"
[ -f "$score" ] || fail "no per-user score file at $score"
[ "$(od -An -c "$score" | tr -s ' ')" = " 1 \r \n" ] || fail "score file: $(od -c "$score")"
[ ! -e "$prefix/games/Data" ] || fail "the installed game wrote beside its binary"
stop_app
grep '^totepon:' "$E2E_TMP/app.log" && fail "the installed game did not find its clips"

# A second start reads the per-user best score.
SDL_AUDIODRIVER=dummy start_app
window=$(wait_window 'とてぽん')
[ "$(xdotool getwindowname "$window")" = "とてぽんのはたあげゲーム<ハイスコア:1>" ] || fail "title on the next start"
stop_app
echo "1 passed, 0 failed"
