#!/usr/bin/env bash
# Brings the translations in translations/ up to date with the texts of the
# windows and the page: Qt's lupdate adds each new text (untranslated) and
# drops those whose source has gone.
#
#   bash scripts/translations.sh          # update the files in the tree
#   bash scripts/translations.sh --check  # fail unless they are up to date
#                                         # and every text is translated
#   bash scripts/translations.sh --new CODE  # start a translation:
#                                         # translations/totepon_CODE.ts
#                                         # (CODE: fr, pt_BR, zh_CN…)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || true)
[ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
[ -n "$lupdate" ] || { echo "no lupdate (Debian: qt6-l10n-tools)" >&2; exit 1; }

# Where the translatable texts are: the lines the rules show (their table),
# the windows' code and definitions, the page's own texts (its elements
# marked data-tr in index.html; many it shares with the windows), and the
# voice's lines (context "Voice", what each clip says, read from the voice
# tool's list), and the desktop entry's and the AppStream metadata's texts
# (context "Metainfo", each told by its role, from dist/metainfo-texts.tsv;
# not the title, which they take from context "Game").
# What lupdate cannot read itself goes to it as scripts of QT_TRANSLATE_NOOP
# calls.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk -F '\t' '!/^#/ && NF == 4 { printf "//: Clip %s: spoken in at most %s ms\nQT_TRANSLATE_NOOP(\"Voice\", \"%s\");\n", $1, $2, $4 }' \
  tools/voice/lines.tsv >"$scratch/lines.js"
/usr/bin/python3 scripts/web/page-texts.py web/index.html >"$scratch/page.js"
awk -F '\t' '!/^#/ && NF == 3 && $1 != "Name" { gsub(/"/, "\\\"", $3); printf "//: %s\nQT_TRANSLATE_NOOP3(\"Metainfo\", \"%s\", \"%s\");\n", $2, $3, $1 }' \
  dist/metainfo-texts.tsv >"$scratch/metainfo.cpp"
sources=(game/Lines.h ui/*.cpp ui/*.h ui/*.ui language/*.cpp language/*.h "$scratch/page.js" "$scratch/lines.js" "$scratch/metainfo.cpp")

# Runs lupdate for one translation file; no line numbers, so that editing
# the code around a text leaves the file alone.
update() {
  "$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language "$2" \
    "${sources[@]}" -ts "$1"
}

check=false
[ "${1:-}" = "--check" ] && check=true
if [ "${1:-}" = "--new" ]; then
  [ -n "${2:-}" ] && [ ! -e "translations/totepon_$2.ts" ] || { echo "usage: $0 --new CODE (a language not yet there)" >&2; exit 1; }
  # CODE as Qt names a locale: a language, then its script or territory
  # where the translation is for one alone (fr, pt_BR, zh_CN, sr_Latn).
  [[ $2 =~ ^[a-z]{2,3}(_[A-Z][a-z]{3})?(_([A-Z]{2}|[0-9]{3}))?$ ]] ||
    { echo "$0: $2 is no locale name as Qt writes it: a language (fr), with its territory after _ (pt_BR)" >&2; exit 1; }
  update "translations/totepon_$2.ts" "$2"
  echo "translations/totepon_$2.ts: translate it (Qt Linguist: linguist translations/totepon_$2.ts)"
  exit 0
fi
status=0
for ts in translations/totepon_*.ts; do
  language=${ts#translations/totepon_}  # the whole code: pt_BR, zh_CN
  language=${language%.ts}
  if ! $check; then
    update "$ts" "$language"
    continue
  fi
  fresh=$(mktemp --suffix=.ts)
  cp "$ts" "$fresh"
  update "$fresh" "$language"
  untranslated=$(grep -c 'type="unfinished"' "$fresh" || true)
  if [ "$untranslated" -gt 0 ]; then
    echo "$ts: $untranslated text(s) with no translation:" >&2
    grep -B2 'type="unfinished"' "$fresh" | sed -n 's|.*<source>\(.*\)</source>|  \1|p' >&2
    status=1
  fi
  if ! diff -u "$ts" "$fresh" >&2; then
    echo "$ts is not in step with the sources (above: what lupdate makes of it);" \
      "run bash scripts/translations.sh and translate what it adds" >&2
    status=1
  fi
  rm -f "$fresh"
done
exit $status
