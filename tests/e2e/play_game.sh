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
# The disk driver's clock runs slow on a busy machine: note when the
# recording grows, so that its distances are judged in real time.
watch_growth "$E2E_TMP/audio.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
screenshot before-game

/usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 2 "$E2E_TMP/stems" &
player=$!
if [ -n "${TOTEPON_SHOTS:-}" ]; then
  wait_line '♪' 30
  screenshot first-turn
fi
wait "$player" || fail "the player script failed"
screenshot after-game

wait_title "$window" "とてぽんのはたあげゲーム<ハイスコア:2>"
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 2 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"

# The recording is written as the clips play, the last part once the game
# lets the device rest, after End003: check it until it holds End003 whole
# (a slow driver writes it late) or the time is up.
check_audio() {
  /usr/bin/python3 "$E2E_DIR/audio_check.py" --growth "$E2E_TMP/audio.raw.growth" "$E2E_TMP/audio.raw" "$APP_DIR/Sound" \
    $(cat "$E2E_TMP/stems")
}
deadline=$((SECONDS + 30))
until check_audio >"$E2E_TMP/audio_check.log" 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || break
  sleep 0.5
done
stop_app
check_audio || fail "the recording"
echo "1 passed, 0 failed"
