#!/usr/bin/env bash
# The whole game on a desktop in another language (in_language.sh BINARY
# CODE, CODE a translation's, as in translations/totepon_CODE.ts, whose
# texts the test expects): the title with its best score, the menus, the
# help windows, the orders and the game-over lines read that language, with
# no Japanese left; one turn is answered by the words of its order alone, the
# second lost, and the voice heard is the language's own. The Japanese clips
# are taken out of the staged Sound/: the game neither needs nor misses
# them. The system's faces are the Japanese one and DejaVu alone: Hangul is
# drawn by the game's own face (the screenshots show it).
. "$(dirname "$0")/lib.sh"
binary=$1
code=$2

# What the language shows, from its translation (translations/totepon_CODE.ts):
# its locale, game, title, menus with their access keys, help windows.
expected=$(/usr/bin/python3 "$E2E_DIR/language_texts.py" "$code") || fail "no such language here: $code"
eval "$expected"
export PLAYER_LANGUAGE=$code

# No kana anywhere in what the window shows.
no_japanese() {
  ! grep -qP '[\x{3040}-\x{30ff}]' <<<"$2" || fail "$1 shows Japanese: $2"
}

start_xvfb
start_a11y_bus
stage_app "$binary" ' 0 \r\n'
rm "$APP_DIR"/Sound/*.wav
cat >"$E2E_TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/opentype/ipafont-gothic</dir><dir>/usr/share/fonts/truetype/dejavu</dir>
<cachedir>$E2E_TMP/fontcache</cachedir></fontconfig>
CONF
watch_growth "$E2E_TMP/audio.raw"
FONTCONFIG_FILE="$E2E_TMP/fonts.conf" LANG=$locale SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
window=$(wait_window "$game")
[ "$(xdotool getwindowname "$window")" = "$title0" ] || fail "title: $(xdotool getwindowname "$window")"
[ "$(a11y menus)" = "$menus" ] || fail "the menus read: $(a11y menus)"
[ "$(a11y window | sed -n 2,3p)" = "$game"$'\n0' ] || fail "the window shows: $(a11y window)"
screenshot "$code-title"

# Help, How to Play: the keys, then each order as the game gives it with
# its key.
open_help_window "$window" "$help_key" "$how_to_play_key" "$help" "$code-how-to-play"
labels=$(a11y labels "$help")
[ "$(echo "$labels" | head -2)" = "$keys" ] || fail "How to Play lists: $labels"
no_japanese "How to Play" "$labels"
# A no-break space (French "Lève le blanc !") reads as a space in a label's
# plain text.
spaced_labels=$(sed 's/\xc2\xa0/ /g' <<<"$labels")
while IFS= read -r order; do
  grep -qF "$(sed 's/\xc2\xa0/ /g' <<<"$order")" <<<"$spaced_labels" || fail "How to Play does not give the order $order: $labels"
done < <(/usr/bin/python3 "$E2E_DIR/game_lines.py" orders)
close_help_window

# Help, About.
open_help_window "$window" "$help_key" "$about_key" "$about" "$code-about"
labels=$(a11y labels "$about")
grep -qxF "$about_line" <<<"$labels" || fail "About shows: $labels"
no_japanese "About" "$labels"
close_help_window

# One turn cleared by the words of its order, the second lost; the orders
# and the game-over lines in the language (the player reads them there).
play_cleared_then_lost "$window" "$code"
cat "$E2E_TMP/player.log"
no_japanese "the game" "$(cat "$E2E_TMP/player.log")"
wait_title "$window" "$title1"
[ "$(od -An -c "$APP_DIR/Data/score.dat" | tr -s ' ')" = " 1 \r \n" ] || fail "score file: $(od -c "$APP_DIR/Data/score.dat")"

# The voice: the language's own clips, each whole and at its time.
check_audio() {
  /usr/bin/python3 "$E2E_DIR/audio_check.py" --growth "$E2E_TMP/audio.raw.growth" "$E2E_TMP/audio.raw" \
    "$APP_DIR/Sound/$code" $(cat "$E2E_TMP/stems")
}
deadline=$((SECONDS + 30))
until check_audio >"$E2E_TMP/audio_check.log" 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || break
  sleep 0.5
done
check_audio || fail "the recording"

# Game, Exit.
exit_by_menu "$window" "$game_key" "$exit_key"
# (A missing clip would be told here: the Japanese ones are not looked for.)
said=$(grep '^totepon:' "$E2E_TMP/app.log" | grep -v 'no Japanese gothic face' || true)
[ -z "$said" ] || fail "the game said: $said"
echo "1 passed, 0 failed"
