#!/usr/bin/env bash
# The real game on a right-to-left desktop (right_to_left.sh BINARY). Under
# Arabic, which the game has: the menu bar starts at the right, How to Play
# and About open, a turn is cleared by the words of its order and the next
# lost, and the time bar, while it runs, is anchored at the right and runs
# out toward it. Under Yiddish, also written right to left, which it has
# not: English, left to right, the menu bar from the left. The screenshots (TOTEPON_SHOTS) show each step.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'

# The menu titles' left edges, in the menu bar's order (Game, then Help).
menu_lefts() { a11y menu-places | cut -d' ' -f1 | paste -sd' '; }

# The ends of the time bar's trough as drawn in the window now: "red grey"
# when the red stands at the left, "grey red" when it stands at the right
# (the window's own rows: the menu bar, then the bar at the picture's foot).
bar_ends() {
  import -window "$1" "$E2E_TMP/bar.png"
  local left right
  left=$(convert "$E2E_TMP/bar.png" -crop 1x1+6+335 -format '%[fx:r>0.8&&g<0.2?1:0]' info:)
  right=$(convert "$E2E_TMP/bar.png" -crop 1x1+392+335 -format '%[fx:r>0.8&&g<0.2?1:0]' info:)
  echo "$([ "$left" = 1 ] && echo red || echo grey) $([ "$right" = 1 ] && echo red || echo grey)"
}

# Once the time bar has run down from one end (neither full nor empty), the
# red must be at the right.
bar_runs_out_to_the_right() {
  local deadline=$((SECONDS + 30)) ends
  ends=$(bar_ends "$window")
  until [ "$ends" = "grey red" ] || [ "$ends" = "red grey" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the time bar never ran part way down"
    sleep 0.05
    ends=$(bar_ends "$window")
  done
  [ "$ends" = "grey red" ] || fail "under Arabic the time bar runs out toward the left: its ends are $ends"
}

# Arabic: the game's translation, right to left.
export PLAYER_LANGUAGE=ar
game=$(/usr/bin/python3 "$E2E_DIR/game_lines.py" at-rest)
LANG=ar_EG.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window "$game")
screenshot ar-title
read -r game_x help_x <<<"$(menu_lefts)"
[ "$game_x" -gt "$help_x" ] || fail "under Arabic the first menu stands left of the second: $(a11y menu-places)"

xdotool windowfocus --sync "$window"
open_menu g
screenshot ar-menu
xdotool key Escape
a11y menu-closed

help=$(/usr/bin/python3 "$E2E_DIR/game_lines.py" text Hand 操作説明)
open_help_window "$window" h h "$help" ar-how-to-play
close_help_window
about=$(/usr/bin/python3 "$E2E_DIR/game_lines.py" text Ver バージョン情報)
open_help_window "$window" h a "$about" ar-about
close_help_window

play_cleared_then_lost "$window" ar bar_runs_out_to_the_right
exit_by_menu "$window" g x

# Yiddish: no translation, so English, left to right.
export PLAYER_LANGUAGE=en
game=$(/usr/bin/python3 "$E2E_DIR/game_lines.py" at-rest)
LANG=yi_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window "$game")
screenshot yi-title
read -r game_x help_x <<<"$(menu_lefts)"
[ "$game_x" -lt "$help_x" ] || fail "under Yiddish, untranslated, the menus are not left to right: $(a11y menu-places)"
[ "$(a11y menus | head -1)" = "Game: New Game, Exit" ] || fail "under Yiddish the menus read: $(a11y menus)"
exit_by_menu "$window" g x
echo "PASS: right to left under Arabic, English left to right under Yiddish"
