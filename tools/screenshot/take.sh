#!/usr/bin/env bash
# Takes the software centres' screenshot of the real game, under Xvfb: the
# English window at twice its size (as on a HiDPI screen), a turn in play,
# its order shown over the chick and the red bar running. Writes
# docs/screenshots/game.png (the AppStream metadata points at it there).
#
#   bash tools/screenshot/take.sh [BINARY]    # default build/app/totepon
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=$(realpath "${1:-$root/build/app/totepon}")
bash "$root/scripts/install-missing.sh" xvfb xauth xdotool imagemagick dbus-x11 at-spi2-core python3-pyatspi \
  gir1.2-atspi-2.0 optipng
. "$root/tests/e2e/lib.sh"

start_xvfb -screen 0 1280x1024x24
start_a11y_bus
stage_app "$binary" ' 12 \r\n'
LANG=en_US.UTF-8 PLAYER_LANGUAGE=en QT_SCALE_FACTOR=2 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window "Totepon's Flag Game")
xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window"
menu_command g n
# The first order, and a moment for its bar to run down a little.
wait_line '!' 30
sleep 0.4
import -window "$window" -strip "$E2E_TMP/game.png"
xdotool getwindowgeometry "$window"
optipng -quiet -o5 -clobber -out "$root/docs/screenshots/game.png" "$E2E_TMP/game.png"
identify "$root/docs/screenshots/game.png"
