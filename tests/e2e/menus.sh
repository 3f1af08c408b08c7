#!/usr/bin/env bash
# The Help menu's dialogs and the Game menu's commands in the real window:
# each dialog opens by its access keys, shows its texts, holds a running turn
# and closes through the window system; New game in a turn starts afresh;
# Exit in a turn ends the program with status 0.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
xdotool windowfocus --sync "$window"

# Help, Version information.
xdotool key alt+h v
ver=$(wait_window 'バージョン情報')
screenshot version-dialog
[ "$(xdotool getwindowgeometry "$ver" | grep Geometry)" = "  Geometry: 312x49" ] || fail "Ver's size"
labels=$(a11y labels 'バージョン情報')
echo "$labels" | grep -qx 'とてぽんのはたあげゲームVer1.00' || fail "Ver shows: $labels"
xdotool key Escape
sleep 0.3
xdotool search --onlyvisible --name 'バージョン情報' >/dev/null || fail "Escape closed Ver"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$ver"
sleep 0.5
! xdotool search --onlyvisible --name 'バージョン情報' >/dev/null || fail "Ver did not close"

# Help, Instructions.
xdotool windowfocus --sync "$window"
xdotool key alt+h m
hand=$(wait_window '操作説明')
screenshot instructions-dialog
[ "$(xdotool getwindowgeometry "$hand" | grep Geometry)" = "  Geometry: 319x140" ] || fail "hand's size"
expected=$'しろはたをあげる:Aキー\nしろはたをさげる:Zキー\nあかはたをあげる:Fキー\nあかはたをさげる:Cキー'
[ "$(a11y labels '操作説明')" = "$expected" ] || fail "hand shows: $(a11y labels '操作説明')"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
sleep 0.5

# A dialog opened during a turn holds it: the bar stands still until it closes.
xdotool windowfocus --sync "$window"
xdotool key alt+g n
sleep 4.5  # the intro, then about 0.8 s of the first turn
xdotool key alt+h m
hand=$(wait_window '操作説明')
sleep 0.5
import -window "$window" "$E2E_TMP/held-1.png"
sleep 2
import -window "$window" "$E2E_TMP/held-2.png"
screenshot turn-held-by-dialog
bar_1=$(convert "$E2E_TMP/held-1.png" -crop 391x1+5+331 -format '%[fx:mean.r*w]' info:)
bar_2=$(convert "$E2E_TMP/held-2.png" -crop 391x1+5+331 -format '%[fx:mean.r*w]' info:)
[ "$bar_1" = "$bar_2" ] || fail "the bar moved while the dialog was open ($bar_1, $bar_2)"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
sleep 1
import -window "$window" "$E2E_TMP/held-3.png"
bar_3=$(convert "$E2E_TMP/held-3.png" -crop 391x1+5+331 -format '%[fx:mean.r*w]' info:)
awk -v before="$bar_2" -v after="$bar_3" 'BEGIN { exit !(after < before - 20) }' || fail "the bar did not go on after the dialog ($bar_2, $bar_3)"

# New game during the turn: a fresh game, its score label at 0 and its intro first.
xdotool windowfocus --sync "$window"
xdotool key alt+g n
sleep 1
shown=$(a11y window)
[ "$(echo "$shown" | sed -n 3p)" = 0 ] || fail "score after New game: $shown"

# Exit during a turn.
sleep 3.5
a11y window | sed -n 2p | grep -q '♪' || fail "no order running: $(a11y window)"
xdotool key alt+g x
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "Exit during a turn gave status $EXIT_STATUS"
grep -v -e XDG_RUNTIME_DIR -e '^$' "$E2E_TMP/app.log" && fail "the game complained" || true
echo "1 passed, 0 failed"
