#!/usr/bin/env bash
# Writes the browser edition's static site: the page, its script and style,
# the game (totepon.js, totepon.wasm), the pictures encoded as WebP, the
# icons, the voice clips, the faces served to devices that have none for a
# language (each language's own, cut to its characters), the manifest and
# the service worker with the list of every file; and the licences of all
# it serves, in licenses/ (THIRD-PARTY.txt lists them), with the game's own
# copyright file beside the page.
# The page's script, its style and the game's glue go out minified
# (esbuild), the script's modules bundled into one file, app.js: a first
# visit on a slow network waits for every byte and every request before
# the game is ready, and most hosts speak HTTP/1.1, where a browser asks
# for at most six files at a time.
# Usage: make-site.sh SOURCE_DIR GAME_DIR SITE_DIR VERSION COPYRIGHT_FILE TIMEBER_MAX_PIXELS
# (the time bar's width with its border, as the desktop's window has it:
# cmake/TimeberSize.cmake reads it).
set -euo pipefail
source=$1
built=$2
site=$3
version=$4
copyright=$5
timeber_inside=$(($6 - 2))

rm -rf "$site"
mkdir -p "$site/pictures" "$site/icons" "$site/Sound" "$site/fonts"
cp "$source/web/manifest.webmanifest" "$site/"
minify=(esbuild --log-level=warning --charset=utf8 --minify)
# The page's script: app.js and the modules it imports, as one module;
# the game's glue beside it, loaded by the script once it runs. Both in
# ECMAScript 2021 at most, as the oldest browsers the page serves read it.
"${minify[@]}" --bundle --format=esm --target=es2021 --external:./totepon.js "$source/web/app.js" --outfile="$site/app.js"
"${minify[@]}" --format=esm --target=es2021 "$built/totepon.js" --outfile="$site/totepon.js"
cp "$built/totepon.wasm" "$site/"
# The style goes into the page itself, and so do the table of the
# translations, made from the same Qt Linguist files as the desktop's, and
# the page's first script (web/boot/, written for any browser), which puts
# the page into the player's language: the first paint waits for no second
# request.
/usr/bin/python3 "$source/scripts/web/translations.py" "$source"/translations/totepon_*.ts >"$site/translations.json"
# The faces for devices that have none: for each language, Debian's Noto
# faces (SIL Open Font License) cut to the characters of its own texts, and
# their rules, written into the style (scripts/web/faces.py).
/usr/bin/python3 "$source/scripts/web/faces.py" "$site" "$site/translations.json" "$source/web/index.html" \
  "$source"/game/*.h "$source"/game/*.cpp \
  "$source/web/index.html" "$source"/web/*.js >"$site/faces.css"
{ echo ":root { --timeber-inside: ${timeber_inside}px }"; cat "$source/web/style.css" "$site/faces.css"; } |
  "${minify[@]}" --loader=css >"$site/style.css"
# The first script's parts, each on its own job, in the order they run: the
# language's choice, the page put into it, the window's fit to the
# viewport, the message when the game cannot run.
boot=(language-choice page-language fit cannot-run)
for part in "${boot[@]}"; do cat "$source/web/boot/$part.js"; done | "${minify[@]}" --target=es5 >"$site/boot.js"
/usr/bin/python3 - "$source/web/index.html" "$site/style.css" "$site/translations.json" "$site/boot.js" "$timeber_inside" \
  >"$site/index.html" <<'PY'
import sys
page, style, table, boot = (open(path, encoding="utf-8").read() for path in sys.argv[1:5])
link = '<link rel="stylesheet" href="style.css">'
script = '<script src="boot.js"></script>'
assert link in page and script in page and "@TIMEBER_INSIDE@" in page, "index.html links style.css and boot.js, and has the bar"
page = page.replace("@TIMEBER_INSIDE@", sys.argv[5])
page = page.replace(link, "<style>" + style.strip() + "</style>")
page = page.replace(script, '<script id="translations" type="application/json">' + table.strip() + "</script>\n"
                    + "<script>" + boot.strip() + "</script>")
sys.stdout.write(page)
PY
rm "$site"/{translations.json,style.css,faces.css,boot.js}

# The pictures: each at 1x and 2x, as WebP (a photograph-like render: lossy,
# at a quality that keeps the yarn's texture). A 2x render shows each of its
# pixels at half the size, where a little less quality does not show and
# saves a third of its bytes: the first visit of a dense screen waits for it.
for png in "$source"/assets/pictures/*.png; do
  quality=88
  [[ $png == *@2x.png ]] && quality=82
  cwebp -quiet -q "$quality" -m 6 "$png" -o "$site/pictures/$(basename "${png%.png}").webp"
done
for size in 32 64 128 256 512; do
  cp "$source/assets/icon/totepon-$size.png" "$site/icons/"
done
# The voice: the game's own Japanese in Sound/, each translation's in
# Sound/CODE/.
cp -r "$source"/assets/Sound/. "$site/Sound/"

# Who made what, under which licence: the game's own copyright file, and
# the licences of what it links and serves (scripts/web/third-party.tsv),
# which the page links at its foot.
# (It starts with a byte order mark: a browser shown it by a server that
# names no character set still reads its Japanese as UTF-8.)
{ printf '\xef\xbb\xbf'; cat "$copyright"; } >"$site/copyright.txt"
/usr/bin/python3 "$source/scripts/licenses.py" "$source/scripts/web/third-party.tsv" "$site"

# The service worker caches every file of the site, checked against its
# digest; its cache is named by the version and the files' digest, so any
# change makes a new build.
bash "$source/scripts/web/make-sw.sh" "$source/web/sw.js" "$site" "$version"
files=$(cd "$site" && find . -type f ! -name sw.js)
echo "site: $site ($(du -sk "$site" | cut -f1) kB, $(echo "$files" | wc -l) files)"
