#!/usr/bin/env bash
# A game whose last turn is lost keeps its record even when the player leaves
# during the game-over messages: Exit, the close button and New game, each at
# another message, each from a best score of 0 with one turn cleared.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'

for stop in "exit …しっぱいしちゃった……" "close でも…" "new またあそんでね♪" "exit ………"; do
  how=${stop%% *}
  during=${stop#* }
  printf ' 0 \r\n' >"$APP_DIR/Data/score.dat"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  window=$(wait_window 'とてぽん')
  sleep 0.5
  /usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 1 "$E2E_TMP/stems" "$how" "$during" ||
    fail "$how during $during: the player script failed"
  if [ "$how" = new ]; then
    # The record is made before the fresh game starts, and that game runs.
    wait_title "$window" "とてぽんのはたあげゲーム<ハイスコア:1>"
    shown=$(a11y window)
    [ "$(sed -n 3p <<<"$shown")" = 0 ] || fail "$how during $during: no fresh game: $shown"
    screenshot "record-then-new-game"
    stop_app
  else
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "$how during $during: exit status $EXIT_STATUS"
  fi
  [ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 1 \r \n" ] ||
    fail "$how during $during: the score file holds $(od -c "$APP_DIR/Data/score.dat")"
  grep '^totepon:' "$E2E_TMP/app.log" && fail "$how during $during: the game complained"
  echo "$how during $during: recorded"
done
echo "1 passed, 0 failed"
