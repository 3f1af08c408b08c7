#!/usr/bin/env bash
# The real game starts with the best score of its file in the title, and
# Alt+G, X ends it with status 0.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 12 \r\n'
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
title=$(xdotool getwindowname "$window")
[ "$title" = "とてぽんのはたあげゲーム<ハイスコア:12>" ] || fail "title is '$title'"
screenshot startup
# The icon comes once the window shows, in every size from 16 to 512.
for _ in $(seq 300); do
  sizes=$(/usr/bin/python3 "$(dirname "$0")/window_icon.py" "$window" | tr '\n' ' ')
  [ -n "$sizes" ] && break
  sleep 0.1
done
[ "$sizes" = "16x16 22x22 24x24 32x32 48x48 64x64 96x96 128x128 256x256 512x512 " ] || fail "the window's icon sizes are '$sizes'"

xdotool windowfocus --sync "$window"
open_menu g
screenshot game-menu
xdotool key x
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[ "$(cat "$APP_DIR/Data/score.dat")" = $' 12 \r' ] || fail "the score file changed"

# With no Data folder at all the game starts with a best score of 0.
rm -rf "$APP_DIR/Data"
start_app
window=$(wait_window 'とてぽん')
title=$(xdotool getwindowname "$window")
[ "$title" = "とてぽんのはたあげゲーム<ハイスコア:0>" ] || fail "title without a score file is '$title'"
stop_app
echo "1 passed, 0 failed"
