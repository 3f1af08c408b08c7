#!/usr/bin/env bash
# The game on an English desktop (LANG=en_US.UTF-8): the title with its best
# score, the menus and the help windows read English, while the orders and
# the game-over lines stay Japanese, as the voice speaks them. One turn is
# played through the English menus, and the new best score shows in the
# English title.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'
LANG=en_US.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window "Totepon's Flag Game")
[ "$(xdotool getwindowname "$window")" = "Totepon's Flag Game <High score: 0>" ] ||
  fail "title: $(xdotool getwindowname "$window")"
expected=$'Game: New Game, Exit\nHelp: About, How to Play'
[ "$(a11y menus)" = "$expected" ] || fail "the menus read: $(a11y menus)"
[ "$(a11y window | sed -n 2,3p)" = $'Totepon\'s Flag Game\n0' ] || fail "the window shows: $(a11y window)"
screenshot english-title

# Help, How to Play: the keys, then the words of the orders.
xdotool windowfocus --sync "$window"
menu_command h h
hand=$(wait_window 'How to Play')
screenshot english-how-to-play
labels=$(a11y labels 'How to Play')
[ "$(echo "$labels" | head -4)" = $'White flag up: A key\nWhite flag down: Z key\nRed flag up: F key\nRed flag down: C key' ] ||
  fail "How to Play lists: $labels"
for order in 「しろ」あげないで♪ 「あか」さげないで♪; do
  echo "$labels" | grep -q "$order" || fail "How to Play does not teach $order: $labels"
done
/usr/bin/python3 "$E2E_DIR/close_window.py" "$hand"
wait_gone 'How to Play'

# Help, About.
xdotool windowfocus --sync "$window"
menu_command h a
about=$(wait_window '^About$')
screenshot english-about
# (Read whole before grep: grep -q stops reading at its match, and the
# reader, still writing, would fail on the closed pipe.)
labels=$(a11y labels 'About')
grep -qx "Totepon's Flag Game Ver1.00" <<<"$labels" || fail "About shows: $labels"
/usr/bin/python3 "$E2E_DIR/close_window.py" "$about"
wait_gone '^About$'

# One turn cleared, the second lost, all through the English menus; the
# orders and the game-over lines are the Japanese ones.
xdotool windowfocus --sync "$window"
PLAYER_AT_REST="Totepon's Flag Game" /usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 1 "$E2E_TMP/stems" ||
  fail "the player script failed"
wait_title "$window" "Totepon's Flag Game <High score: 1>"
screenshot english-after-game
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 1 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"

# Game, Exit.
menu_command g x
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "Exit ended the game with status $EXIT_STATUS"
echo "1 passed, 0 failed"
