#!/usr/bin/env bash
# Menu commands at random moments of many games, in the real window: the game
# must stay consistent, never complain, and exit with status 0 every time.
# STORM_RUNS and STORM_ACTIONS make it longer (default: 3 runs of 12 actions).
. "$(dirname "$0")/lib.sh"
binary=$1
runs=${STORM_RUNS:-3}
actions=${STORM_ACTIONS:-12}

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'
for run in $(seq "$runs"); do
  echo "--- run $run"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
  window=$(wait_window 'とてぽん')
  seed=$run$(date +%N | cut -c1-4)
  echo "seed $seed"
  /usr/bin/python3 "$E2E_DIR/menu_storm.py" "$window" "$actions" "$seed" || fail "run $run (seed $seed)"
  wait_exit
  [ "$EXIT_STATUS" = 0 ] || fail "run $run: exit status $EXIT_STATUS"
  grep '^totepon:\|runtime error\|Sanitizer' "$E2E_TMP/app.log" && fail "run $run: the game complained"
done
score=$(cat "$APP_DIR/Data/score.dat")
[[ "$score" =~ ^\ [0-9]+\ $'\r'$ ]] || fail "the score file holds '$score'"
echo "1 passed, 0 failed"
