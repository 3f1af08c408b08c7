#!/usr/bin/env bash
# The answer keys under a non-Latin keyboard layout. The X server starts with
# Russian as its first layout and US as its second (ru,us), as a Russian
# player's desktop has it; the keys at the places of A, Z, F and C give ф, я,
# а and с, and they answer the orders: a game is played, won and saved.
#
# The layout is the server's own from its start: on this Xvfb a keymap sent
# later (setxkbmap, xkbcomp, xmodmap) is not taken. Its XKB folder is a copy
# of the system's in which the default layout, us, is made ru,us.
. "$(dirname "$0")/lib.sh"
binary=$1

xkb="$E2E_TMP/xkb"
cp -r /usr/share/X11/xkb "$xkb"
cp "$xkb/symbols/us" "$xkb/symbols/us-latin"
cat >"$xkb/symbols/us" <<'SYMBOLS'
default partial alphanumeric_keys modifier_keys
xkb_symbols "basic" {
    include "ru(winkeys)"
    include "us-latin(basic):2"
};
SYMBOLS
start_xvfb -xkbdir "$xkb"
start_a11y_bus
[ "$(/usr/bin/python3 -c 'from Xlib import display; print(hex(display.Display().keycode_to_keysym(38, 0)))')" = 0x6c6 ] ||
  fail "the server's layout is not Russian"

stage_app "$binary" ' 0 \r\n'
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window 'とてぽん')
PLAYER_KEYS="a=Cyrillic_ef,z=Cyrillic_ya,f=Cyrillic_a,c=Cyrillic_es" \
  /usr/bin/python3 "$E2E_DIR/play_game.py" "$window" 2 "$E2E_TMP/stems" || fail "the player script failed"
wait_title "$window" "とてぽんのはたあげゲーム<ハイスコア:2>"
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 2 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"
stop_app
echo "1 passed, 0 failed"
