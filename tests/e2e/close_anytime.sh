#!/usr/bin/env bash
# A close asked for at any moment of a game is honoured within a second, on
# a busy machine: the close button at rest, in the intro, during a turn, in
# the pause after an answer, during a game-over line and during the last
# one; Exit during a turn; each help window's own close button. Each closed
# game ends with status 0. Two processes keep both cores busy throughout.
. "$(dirname "$0")/lib.sh"
binary=$1

keep_cpus_busy
start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'
for moment in rest help about intro turn pause over last exit; do
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  window=$(wait_window 'とてぽん')
  /usr/bin/python3 "$E2E_DIR/close_anytime.py" "$window" "$moment" || fail "$moment: the player script failed"
  if [ "$moment" = help ] || [ "$moment" = about ]; then
    stop_app
    continue
  fi
  wait_exit
  [ "$EXIT_STATUS" = 0 ] || fail "$moment: the game ended with status $EXIT_STATUS"
done
echo "1 passed, 0 failed"
