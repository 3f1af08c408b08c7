#!/usr/bin/env bash
# Tries the Windows game under Wine on a private X server, as a player
# would, for a Windows user whose name is Japanese (とてぽん), and fails loudly
# at the first thing that is not right.
#
# The zip, on a Japanese Windows:
#   - totepon.exe carries its icon and version information;
#   - the window opens, its title showing the best score of 0;
#   - Alt+G, N starts a game (a screenshot a few seconds in shows an order);
#   - a game that beats the best saves it as " N " CR LF in Data/score.dat
#     beside the program;
#   - Alt+G, X ends the game with status 0.
# The installer, when given, on an English Windows and then a Japanese one:
#   - /S installs into %LOCALAPPDATA%\Programs\Totepon, with a Start-menu
#     shortcut named in the language of Windows and an Apps & features entry;
#     the installer's and the shortcut's icons hold every size;
#   - the installed game opens in English with a best score of 0 of its own,
#     saves a beaten best in %APPDATA%\totepon\Data\score.dat (nothing in
#     the program's folder) and exits with status 0 on Alt+G, X;
#   - the quiet uninstall string removes the program, the shortcut and the
#     entry, and leaves the best score;
#   - /S /D= installs into a folder of one's choosing; the game installed
#     there, in Japanese, finds the best score kept.
#
#   bash scripts/windows/smoke.sh build-windows/totepon-<version>-windows-x86_64.zip \
#     [build-windows/totepon-<version>-windows-x86_64-setup.exe]
#
# The screenshots are saved beside the zip (or in TOTEPON_SHOTS).
set -euo pipefail
bash "$(dirname "$0")/../install-missing.sh" unzip binutils-mingw-w64-x86-64 xvfb xdotool imagemagick \
  wine wine64 fonts-ipafont-gothic icoutils locales
# Wine takes the language of Windows from the locale: a Japanese Windows
# needs the Japanese locale.
locale -a | grep -qix 'ja_JP.utf8' || localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
japanese=ja_JP.UTF-8
english=C.UTF-8
# Every translation of the tree (translations/totepon_CODE.ts) comes with
# its voice, in Sound/CODE/: a clip of each language, in the zip and
# installed.
zip_clips=(Sound/End003.wav)
installed_clips=(share/totepon/Sound/S001.wav)
for ts in "$(dirname "$0")"/../../translations/totepon_*.ts; do
  code=${ts##*/totepon_}
  code=${code%.ts}
  zip_clips+=("Sound/$code/End003.wav")
  installed_clips+=("share/totepon/Sound/$code/S001.wav")
done
zip=$(realpath "$1")
setup=${2:+$(realpath "$2")}
shots=${TOTEPON_SHOTS:-$(dirname "$zip")}
mkdir -p "$shots"
shots=$(realpath "$shots")

tmp=$(mktemp -d /tmp/totepon-windows-smoke.XXXXXX)
xvfb_pid=""
game_pid=""
# Wine in a prefix of its own, quiet, without offering to install Mono or
# Gecko (their installers would open windows of their own), for a user
# named とてぽん.
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" USER=とてぽん LOGNAME=とてぽん
profile=$WINEPREFIX/drive_c/users/とてぽん
# The clips are played into a file: proof that the sound library loads them.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$tmp/sound.raw

# Ends what this script started: the game, the Wine of its own prefix, the
# X server; then removes the files.
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "Unpacking $zip"
unzip -q "$zip" -d "$tmp"
folders=("$tmp"/totepon-*/)
app=${folders[0]%/}
[ -f "$app/totepon.exe" ] || fail "no totepon.exe at the top of the zip's folder"
for clip in "${zip_clips[@]}"; do
  [ -f "$app/$clip" ] || fail "no $clip in the zip: each language's voice comes with the game"
done
grep -q 'HTS voice "Mei"' "$app/copyright.txt" && grep -q 'en_US-kristin-medium' "$app/copyright.txt" \
  && grep -q 'Kokoro-82M' "$app/copyright.txt" || fail "the zip's copyright.txt does not credit the voices"
# Every DLL in the zip has its entry in licenses/THIRD-PARTY.txt, and every
# licence text that the list names is there.
third_party="$app/licenses/THIRD-PARTY.txt"
[ -f "$third_party" ] || fail "the zip has no licenses/THIRD-PARTY.txt"
while read -r dll; do
  grep -qF "$(tr / '\\' <<<"$dll")" "$third_party" || fail "$dll ships with no entry in licenses/THIRD-PARTY.txt"
done < <(cd "$app" && find . -iname '*.dll' | sed 's|^\./||')
while read -r text; do
  [ -s "$app/$(tr '\\' / <<<"$text")" ] || fail "licenses/THIRD-PARTY.txt names $text, which the zip lacks"
done < <(grep -o 'licenses\\[^,]*\.txt' "$third_party")
echo "licenses/: $(grep -c '^  Component:' "$third_party") components, $(grep -o 'licenses\\[^,]*\.txt' "$third_party" | wc -l) texts"

# 0. The icon and the version information, as windres reads them back.
resources=$(x86_64-w64-mingw32-windres -i "$app/totepon.exe" -O rc 2>&1 || true)
grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "totepon.exe has no icon"
grep -q 'VERSIONINFO' <<<"$resources" || fail "totepon.exe has no version information"

# A private X server on a free display, which it names itself; -noreset, so
# that it never drops a client that connects while it would be resetting
# after its last client left (tests/e2e/lib.sh says more).
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 800x600x24 -nolisten tcp -noreset > "$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$display_fd" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
exec {display_fd}>&-
export DISPLAY=:$display

# Creating the prefix takes a while; done first, it does not count against
# the wait for the game's window.
start=$SECONDS
LANG=$japanese wineboot --init > "$tmp/wineboot.log" 2>&1
wineserver --wait
echo "Wine prefix ready in $((SECONDS - start)) s"

# Starts the game in folder $1 (as a double click would), on a Windows in
# the language of locale $2; sets game_pid.
start_game() {
  (cd "$1" && LANG=$2 exec wine totepon.exe) > "$tmp/game.log" 2>&1 &
  game_pid=$!
}

# Waits up to $2 seconds for a window whose name matches $1; sets window.
window=""
wait_window() {
  local deadline=$((SECONDS + $2))
  until window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window named '$1' after $2 s; the game says: $(cat "$tmp/game.log")"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened: $(cat "$tmp/game.log")"
    sleep 0.2
  done
  sleep 0.5  # as a person would, before the first key
}

# A menu command by its access keys, as real key strokes into the game's
# window: menu g n is Alt+G, then N once the menu is open.
menu() {
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the game's window the focus"
  xdotool key "alt+$1"
  sleep 0.5
  xdotool key "$2"
}

title() { xdotool getwindowname "$window"; }

# Plays games until one beats the best score of 0, whose title then matches
# the sed expression $1 with the new best as \1; waits for score file $2 to
# hold it. Sets best.
best=""
beat_the_best() {
  local try deadline expected saved
  # Both flags start down, so a game where nothing is pressed clears its
  # first turn when the order wants a flag down (about four times in ten),
  # then ends. A game is given 25 s: a score of 1 has then been recorded
  # (3.7 s of opening, two turns of 5 s, 8 s of game over); a score of 2 is
  # in its game-over lines, where a new game records it first. A longer
  # game is cut short, and the next try begins.
  best=""
  for try in $(seq 25); do
    menu g n
    deadline=$((SECONDS + 25))
    until best=$(title | sed -n "$1") && [ -n "$best" ]; do
      [ "$SECONDS" -lt "$deadline" ] || break
      sleep 0.2
    done
    [ -n "$best" ] && break
  done
  [ -n "$best" ] || fail "no game beat the best score of 0 in $try tries; the title is '$(title)'"
  echo "A game scored $best (try $try)"
  # The title is set just before the file is written.
  expected=$(printf ' %d \r\n' "$best" | od -An -c)
  deadline=$((SECONDS + 5))
  until saved=$(od -An -c "$2" 2>/dev/null) && [ "$saved" = "$expected" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2 holds$saved, not$expected"
    sleep 0.2
  done
  echo "$2 holds$saved"
}

# Alt+G, X ends the game with status 0.
exit_game() {
  local deadline status=0
  menu g x
  deadline=$((SECONDS + 20))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not exit after Alt+G, X"
    sleep 0.2
  done
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
  echo "Alt+G, X: the game exited with status 0"
}

# 1. The window, with the best score of the starting score file.
start=$SECONDS
start_game "$app" "$japanese"
wait_window 'とてぽん' 60
echo "The window opened in $((SECONDS - start)) s"
[ "$(title)" = "とてぽんのはたあげゲーム<ハイスコア:0>" ] || fail "the title is '$(title)', not the best score of 0"
import -window root "$shots/smoke-start.png"

# 2. Alt+G, N starts a game: after the opening lines (3.7 s) an order shows
# over the picture, and the screen is no longer what it was.
menu g n
sleep 5
import -window root "$shots/smoke-order.png"
changed=$(compare -metric AE "$shots/smoke-start.png" "$shots/smoke-order.png" null: 2>&1 || true)
[ "$changed" -gt 0 ] 2>/dev/null || fail "Alt+G, N changed nothing on the screen (compare says: $changed)"
echo "A game runs: $shots/smoke-order.png ($changed pixels changed)"
# Its opening lines and its order were heard: the sound file is not silence.
# (Each game opens the sound device anew, which starts the file again.)
[ -n "$(tr -d '\0' < "$SDL_DISKAUDIOFILE" | head -c 1)" ] || fail "no sound was played"

# 3. A beaten best is saved beside the program.
beat_the_best 's/.*<ハイスコア:\([1-9][0-9]*\)>$/\1/p' "$app/Data/score.dat"

# 4. Alt+G, X ends the game with status 0.
exit_game
[ -n "$setup" ] || { echo "PASS"; exit 0; }

# The installer.
programs=$profile/AppData/Local/Programs
installed=$programs/Totepon
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
kept=$profile/AppData/Roaming/totepon/Data/score.dat
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Totepon'
# One value of the Apps & features entry. (reg prints other characters
# than ASCII as "?": the values checked here are ASCII.)
entry() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
# The sizes of the icons in an icon file, or in the icon group of a program.
icon_sizes() {
  local icons=$tmp/icons.ico
  if [[ $1 == *.exe ]]; then wrestool -x --type=14 "$1" >"$icons"; else cp "$1" "$icons"; fi
  icotool -l "$icons" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' '
}
# Runs an installer or uninstaller on a Windows of locale $1 and waits until
# it and all it started are done (an uninstaller goes on from a copy of
# itself).
run_setup() {
  local locale=$1
  shift
  LANG=$locale wine "$@" >>"$tmp/setup.log" 2>&1 || fail "$* failed: $(cat "$tmp/setup.log")"
  wineserver --wait
}

every_size='16 20 24 32 40 48 64 256 '
[ "$(icon_sizes "$setup")" = "$every_size" ] || fail "the installer's icon holds the sizes $(icon_sizes "$setup")"
echo "The installer's icon holds the sizes $every_size"

# 5. The silent install, on an English Windows.
start=$SECONDS
run_setup "$english" "$setup" /S
echo "Installed in $((SECONDS - start)) s"
for file in totepon.exe totepon.ico uninstall.exe copyright.txt licenses/THIRD-PARTY.txt \
  licenses/qt6-base/LGPL-3.0-only.txt platforms/qwindows.dll "${installed_clips[@]}"; do
  [ -f "$installed/$file" ] || fail "no $file in $installed: $(find "$installed" | head -20)"
done
[ ! -e "$installed/Data" ] && [ ! -e "$installed/Sound" ] || fail "the installed program has a Data or Sound folder of its own"
[ "$(icon_sizes "$installed/totepon.ico")" = "$every_size" ] || fail "the shortcut's icon holds $(icon_sizes "$installed/totepon.ico")"
echo "totepon.exe's own icon holds the sizes $(icon_sizes "$installed/totepon.exe")"
[ -f "$start_menu/Totepon's Flag Game.lnk" ] || fail "no Start-menu shortcut: $(ls "$start_menu")"
[ "$(entry DisplayName)" = "Totepon's Flag Game" ] || fail "Apps & features names it '$(entry DisplayName)'"
[ "$(entry DisplayVersion)" = "$(sed -n 's/^project(totepon VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  fail "Apps & features gives the version '$(entry DisplayVersion)'"
for value in Publisher DisplayIcon EstimatedSize UninstallString QuietUninstallString; do
  [ -n "$(entry "$value")" ] || fail "the Apps & features entry has no $value"
done
quiet=$(entry QuietUninstallString)
[[ $quiet == *'uninstall.exe" /S' ]] || fail "the quiet uninstall string is '$quiet'"
echo "Shortcut and Apps & features entry: $(entry DisplayName) $(entry DisplayVersion), $(entry EstimatedSize) kB"

# 6. The installed game, in English: a best score of its own, kept in the
# player's %APPDATA%.
start_game "$installed" "$english"
wait_window "Totepon's Flag Game" 60
[ "$(title)" = "Totepon's Flag Game <High score: 0>" ] || fail "the installed game's title is '$(title)'"
import -window root "$shots/smoke-installed.png"
beat_the_best 's/.*<High score: \([1-9][0-9]*\)>$/\1/p' "$kept"
import -window root "$shots/smoke-installed-best.png"
exit_game
[ -z "$(find "$installed" -iname 'Data' -o -iname '*.dat')" ] || fail "the game wrote into its program folder"

# 7. The quiet uninstall: the program, its shortcut and its entry go; the
# best score stays.
run_setup "$english" "$installed/uninstall.exe" /S
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed")"
[ -z "$(find "$start_menu" -iname '*.lnk')" ] || fail "the uninstaller left $(find "$start_menu" -iname '*.lnk')"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the Apps & features entry"
[ "$(od -An -c "$kept")" = "$(printf ' %d \r\n' "$best" | od -An -c)" ] || fail "the best score was not kept: $(od -c "$kept")"
echo "Uninstalled; the best score of $best is kept"

# 8. On a Japanese Windows, into a folder of one's own (/D=): the shortcut
# has the Japanese name, and the game finds the best score kept.
chosen='C:\ゲーム\とてぽん'
run_setup "$japanese" "$setup" /S "/D=$chosen"
chosen_unix="$WINEPREFIX/drive_c/ゲーム/とてぽん"
[ -f "$chosen_unix/totepon.exe" ] || fail "/D= installed nothing into $chosen"
[ -f "$start_menu/とてぽんのはたあげゲーム.lnk" ] || fail "no Japanese Start-menu shortcut: $(ls "$start_menu")"
start_game "$chosen_unix" "$japanese"
wait_window 'とてぽん' 60
[ "$(title)" = "とてぽんのはたあげゲーム<ハイスコア:$best>" ] || fail "the game installed anew shows '$(title)'"
import -window root "$shots/smoke-installed-japanese.png"
exit_game
run_setup "$japanese" "$chosen_unix/uninstall.exe" /S
[ ! -e "$chosen_unix" ] && [ -z "$(find "$start_menu" -iname '*.lnk')" ] || fail "the second uninstall left files behind"
echo "PASS"
