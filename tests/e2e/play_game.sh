#!/usr/bin/env bash
# Plays a real game under Xvfb: reads each order from the window through the
# accessibility bus, clears two turns with the right keys, loses the third,
# then checks the score label, the title, the score file and the recording of
# what the game played.
. "$(dirname "$0")/lib.sh"
binary=$1

start_xvfb
start_a11y_bus
stage_app "$binary" ' 1 \r\n'
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
screenshot before-game

/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 2 "$E2E_TMP/stems" &
player=$!
sleep 5.5
screenshot first-turn
wait "$player" || fail "the player script failed"
screenshot after-game

wait_title "$window" "とてぽんのはたあげゲーム<ハイスコア:2>"
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 2 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"

# The recording grows in real time: wait until End003 is in it whole.
check_audio() { /usr/bin/python3 "$E2E_DIR/audio_check.py" "$E2E_TMP/audio.raw" "$APP_DIR/Sound" $(cat "$E2E_TMP/stems"); }
for _ in $(seq 20); do
  check_audio >/dev/null 2>&1 && break
  sleep 0.5
done
stop_app
check_audio || fail "the recording"
echo "1 passed, 0 failed"
