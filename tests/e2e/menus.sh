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
menu_command h v
ver=$(wait_window 'バージョン情報')
screenshot version-dialog
[ "$(xdotool getwindowgeometry "$ver" | grep Geometry)" = "  Geometry: 312x49" ] || fail "Ver's size"
[ "$(a11y role 'バージョン情報')" = dialog ] || fail "a screen reader meets Ver as a $(a11y role 'バージョン情報')"
labels=$(a11y labels 'バージョン情報')
echo "$labels" | grep -qx 'とてぽんのはたあげゲームVer1.00' || fail "Ver shows: $labels"
# Escape leaves Ver open: once the game has surely handled the key (the
# window settled), Ver still shows.
xdotool windowfocus --sync "$ver"
xdotool key Escape
/usr/bin/python3 "$E2E_DIR/settle_window.py" "$ver"
xdotool search --onlyvisible --name 'バージョン情報' >/dev/null || fail "Escape closed Ver"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$ver"
wait_gone 'バージョン情報'

# Help, Instructions.
xdotool windowfocus --sync "$window"
menu_command h m
hand=$(wait_window '操作説明')
screenshot instructions-dialog
[ "$(xdotool getwindowgeometry "$hand" | grep Geometry)" = "  Geometry: 319x140" ] || fail "hand's size"
expected=$'しろはたをあげる:Aキー\nしろはたをさげる:Zキー\nあかはたをあげる:Fキー\nあかはたをさげる:Cキー'
[ "$(a11y labels '操作説明')" = "$expected" ] || fail "hand shows: $(a11y labels '操作説明')"
[ "$(a11y role '操作説明')" = dialog ] || fail "a screen reader meets hand as a $(a11y role '操作説明')"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
wait_gone '操作説明'

# The red part of the time bar in the window as it is now, in pixels.
bar_now() {
  import -window "$window" "$E2E_TMP/bar.png"
  convert "$E2E_TMP/bar.png" -crop 391x1+5+331 -format '%[fx:round(mean.r*w)]' info:
}

# A dialog opened during a turn holds it: the bar stands still until it closes.
# The turn lasts about 5 s; on a busy machine it may be over before the
# dialog shows (the order line then reads the game-over line): then the
# dialog is closed and a new game tried, up to three times.
xdotool windowfocus --sync "$window"
for attempt in 1 2 3; do
  menu_command g n
  wait_line '♪'
  menu_command h m
  hand=$(wait_window '操作説明')
  a11y window | sed -n 2p | grep -q '♪' && break
  echo "the turn was over before the dialog showed: once more"
  /usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
  wait_gone '操作説明'
  xdotool windowfocus --sync "$window"
  hand=""
done
[ -n "$hand" ] || fail "three times the dialog could not be opened during a turn"
bar_1=$(bar_now)
sleep 2
bar_2=$(bar_now)
screenshot turn-held-by-dialog
[ "$bar_1" = "$bar_2" ] || fail "the bar moved while the dialog was open ($bar_1, $bar_2)"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
wait_gone '操作説明'
xdotool windowfocus --sync "$window"
# The turn goes on from where it stood: the bar shrinks again.
deadline=$((SECONDS + 30))
until bar_3=$(bar_now) && [ "$bar_3" -lt $((bar_2 - 20)) ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the bar did not go on after the dialog ($bar_2, $bar_3)"
  sleep 0.1
done

# New game during the turn: a fresh game, its intro first: the bar stands
# still (the old turn's bar would run on), then the first turn fills it.
# The intro lasts 3.7 s from New game: two readings of the bar half a
# second apart (a turn's bar shrinks by a tenth in that time) say something
# only when both were taken within it. A machine too busy to take them in
# time chooses New game again, up to six times.
for attempt in $(seq 6); do
  open_menu g
  asked=$(date +%s%N)
  xdotool key n
  a11y menu-closed
  bar_4=$(bar_now)
  sleep 0.5
  bar_5=$(bar_now)
  within_ms=$((($(date +%s%N) - asked) / 1000000))
  [ "$within_ms" -lt 3600 ] && break
  echo "the readings of the bar ended $within_ms ms after New game, past the intro: once more"
done
[ "$within_ms" -lt 3600 ] || fail "six times the bar could not be read twice within the intro"
[ "$bar_4" = "$bar_5" ] || fail "the bar moved after New game ($bar_4, $bar_5): no intro"
[ "$(a11y window | sed -n 3p)" = 0 ] || fail "score after New game: $(a11y window)"
deadline=$((SECONDS + 30))
until bar_6=$(bar_now) && [ "$bar_6" -gt $((bar_5 + 20)) ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no turn after the intro filled the bar ($bar_5, $bar_6)"
  sleep 0.1
done

# Exit during that turn.
menu_command g x
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "Exit during a turn gave status $EXIT_STATUS"
grep -v -e XDG_RUNTIME_DIR -e '^$' "$E2E_TMP/app.log" && fail "the game complained" || true
echo "1 passed, 0 failed"
