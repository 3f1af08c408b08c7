#!/usr/bin/env bash
# The game on native Wayland, in a headless sway: it starts with its title
# and its app id, the compositor floats its fixed-size window, and keys typed
# with wtype choose New game and answer the orders read through the
# accessibility bus; the beaten best score is saved. sway will not run as
# root, so the compositor, the game and the player run as nobody.
. "$(dirname "$0")/lib.sh"
binary=$1

chmod 711 "$E2E_TMP"
home="$E2E_TMP/wayland"
mkdir -p "$home/run" "$home/tests"
cp "$E2E_DIR"/*.py "$home/tests/"
stage_app "$binary" ' 0 \r\n'
mv "$APP_DIR" "$home/app"
APP_DIR="$home/app"
printf 'output HEADLESS-1 resolution 800x600\n' >"$home/sway.conf"
chown -R nobody:nogroup "$home"
chmod 700 "$home/run"

# Runs a command as nobody, in the Wayland session. A command started in the
# background with it is the process itself ($! is its pid), as each program
# here execs the next.
player_session() {
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin HOME="$home"
          XDG_RUNTIME_DIR="$home/run" WAYLAND_DISPLAY=wayland-1)
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || player+=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
  [ -z "${SWAYSOCK:-}" ] || player+=(SWAYSOCK="$SWAYSOCK")
}
as_player() { "${player[@]}" "$@"; }
player_session

session=()
trap 'status=$?; kill "${session[@]}" 2>/dev/null || true; cleanup "$status"' EXIT
"${player[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$home/sway.conf" \
  >"$E2E_TMP/sway.log" 2>&1 &
session+=($!)
for _ in $(seq 300); do
  SWAYSOCK=$(ls "$home"/run/sway-ipc.*.sock 2>/dev/null || true)
  [ -n "$SWAYSOCK" ] && [ -S "$home/run/wayland-1" ] && break
  sleep 0.1
done
[ -n "$SWAYSOCK" ] || fail "sway did not start: $(cat "$E2E_TMP/sway.log")"
eval "$(as_player dbus-launch --sh-syntax)"
session+=("$DBUS_SESSION_BUS_PID")
player_session
"${player[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/a11y.log" 2>&1 &
session+=($!)
wait_a11y_bus "${player[@]}"
# A virtual keyboard that stays, so the seat has a keyboard before the first key.
"${player[@]}" wtype -s 3600000 &
session+=($!)

"${player[@]}" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$APP_DIR/totepon" \
  >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!

# The game's window as sway sees it: its title, app id and kind.
game_window() {
  as_player swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "io.github.totepon.Hataage":
        print(node["type"], node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
for _ in $(seq 300); do
  [ -n "$(game_window)" ] && break
  sleep 0.1
done
[ "$(game_window)" = "floating_con とてぽんのはたあげゲーム<ハイスコア:0>" ] ||
  fail "sway shows the game as '$(game_window)': $(cat "$E2E_TMP/app.log")"
sleep 0.5

as_player PLAYER_KEYER=wtype /usr/bin/python3 "$home/tests/play_game.py" none 1 "$home/stems" ||
  fail "the player script failed"
for _ in $(seq 300); do
  [ "$(game_window)" = "floating_con とてぽんのはたあげゲーム<ハイスコア:1>" ] && break
  sleep 0.1
done
[ "$(game_window)" = "floating_con とてぽんのはたあげゲーム<ハイスコア:1>" ] || fail "after the game sway shows '$(game_window)'"
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 1 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"
if [ -n "${TOTEPON_SHOTS:-}" ]; then
  as_player grim "$home/shot.png" && mkdir -p "$TOTEPON_SHOTS" && cp "$home/shot.png" "$TOTEPON_SHOTS/wayland.png"
fi
stop_app
grep '^totepon:' "$E2E_TMP/app.log" && fail "the game complained"
echo "1 passed, 0 failed"
