#!/usr/bin/env bash
# make-voice.sh - renders Totepon's spoken lines into assets/Sound/
#
# Debian packages needed: espeak-ng espeak-ng-data sox python3
#   sudo apt-get install espeak-ng espeak-ng-data sox python3
#
# Usage: tools/voice/make-voice.sh [LANGUAGE [output-dir]]
#   LANGUAGE: ja (the game's own, the default) or the code of a translation,
#   translations/totepon_LANGUAGE.ts. Default output dir: <repo>/assets/Sound
#   for ja, <repo>/assets/Sound/LANGUAGE for a translation.
#
# Each line is spoken by espeak-ng's voice for the language (Japanese from
# kana; a translation's lines are the "Voice" texts of its .ts, each the
# translation of the Japanese line below), then sox turns it into a chick
# voice: higher pitch, a small speed-up, a bit of brightness.
# Leading/trailing silence is trimmed so the voice starts right on the cue,
# then a short lead-in and ~80 ms tail are padded back on.
# Output: 16-bit signed PCM, mono, 22050 Hz WAV.
#
# Each clip must fit its place in the game: an opening line or a game-over
# line ends before the next one starts, an order within a second or so. A
# clip too long for its place stops the tool with an error: shorten the line.
#
# Output is reproducible: espeak-ng is deterministic and sox runs with -R
# (repeatable) and no dither.

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
language="${1:-ja}"
if [ "$language" = ja ]; then
    out="${2:-$root/assets/Sound}"
else
    out="${2:-$root/assets/Sound/$language}"
    ts="$root/translations/totepon_$language.ts"
    [ -f "$ts" ] || { echo "error: no translation $ts" >&2; exit 1; }
fi

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "error: $tool not found (apt-get install espeak-ng sox)" >&2
        exit 1
    }
done

# --- voice settings ---------------------------------------------------------
VOICE="$language"   # espeak-ng's voice for the language
BASE_PITCH=70       # espeak-ng -p (0-99), already a little high
PITCH_CENTS=500     # sox pitch shift on top of that: chick-like, still clear
TEMPO=1.05          # small extra speed-up (keeps pitch)
RATE=22050
LEAD_IN=0.012       # seconds of silence kept before the voice
TAIL=0.08           # seconds of silence after the voice
THRESH=0.6%         # level treated as silence when trimming

mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The translation of a Japanese line, from the .ts's "Voice" context.
translated() {
    python3 - "$ts" "$1" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree

for context in ElementTree.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") != "Voice":
        continue
    for message in context.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == sys.argv[2] and translation is not None \
                and translation.get("type") != "unfinished" and translation.text:
            print(translation.text)
            sys.exit(0)
sys.exit(f"error: {sys.argv[1]} does not translate the line {sys.argv[2]} (context Voice)")
PY
}

# say STEM SPEED MOST_MS "kana text"
#   SPEED is espeak-ng words per minute; the order lines are spoken fast
#   because the player has to react to them. MOST_MS is the longest the clip
#   may be to fit its place.
say() {
    local stem="$1" speed="$2" most="$3" text="$4"
    local raw="$tmp/$stem.raw.wav"
    local dst="$out/$stem.wav"
    [ "$language" = ja ] || text="$(translated "$text")"

    espeak-ng -v "$VOICE" -s "$speed" -p "$BASE_PITCH" -w "$raw" "$text"

    sox -R -D "$raw" -r "$RATE" -c 1 -b 16 -e signed-integer "$dst" \
        highpass 120 \
        pitch "$PITCH_CENTS" \
        tempo -s "$TEMPO" \
        treble +3 3500 \
        silence 1 0.005 "$THRESH" \
        reverse silence 1 0.005 "$THRESH" reverse \
        gain -n -1.5 \
        pad "$LEAD_IN" "$TAIL" \
        rate -v "$RATE"

    local length
    length="$(soxi -D "$dst")"
    printf '%-8s %6.3f s  %s\n' "$stem" "$length" "$text"
    if python3 -c "import sys; sys.exit(float(sys.argv[1]) * 1000 <= float(sys.argv[2]))" "$length" "$most"; then
        echo "error: $stem is longer than its place, $most ms: shorten the line" >&2
        exit 1
    fi
}

# The lines (scripts/translations.sh reads them from here for the .ts files).
# opening: S002 comes 1.6 s after S001, the first order 2 s after S002
say S001   215 1550 "はたあげゲーム、はじめるよ！"
say S002   180 1950 "よーい、スタート！"

# orders: white flag (the first turn allows about five seconds, the last
# half a second: an order is heard in about one)
say WdoU   210 1200 "しろ、あげて"
say WdoD   210 1200 "しろ、さげて"
say WdnU   210 1200 "しろ、あげないで"
say WdnD   210 1200 "しろ、さげないで"

# orders: red flag
say RdoU   210 1200 "あか、あげて"
say RdoD   210 1200 "あか、さげて"
say RdnU   210 1200 "あか、あげないで"
say RdnD   210 1200 "あか、さげないで"

# game over: 3 s, 1 s and 3 s until the next line
say End001 160 2950 "しっぱいしちゃった…"
say End002 150 950 "でも…"
say End003 165 2950 "またあそんでね！"
