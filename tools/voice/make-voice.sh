#!/usr/bin/env bash
# make-voice.sh - renders Totepon's spoken lines into assets/Sound/*.wav
#
# Debian packages needed: espeak-ng espeak-ng-data sox
#   sudo apt-get install espeak-ng espeak-ng-data sox
#
# Usage: tools/voice/make-voice.sh [output-dir]
#   (default output dir: <repo>/assets/Sound)
#
# Each line is spoken by espeak-ng's Japanese voice from kana, then sox
# turns it into a chick voice: higher pitch, a small speed-up, a bit of
# brightness.  Leading/trailing silence is trimmed so the voice starts right
# on the cue, then a short lead-in and ~80 ms tail are padded back on.
# Output: 16-bit signed PCM, mono, 22050 Hz WAV.
#
# Output is reproducible: espeak-ng is deterministic and sox runs with -R
# (repeatable) and no dither.

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/assets/Sound}"

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "error: $tool not found (apt-get install espeak-ng sox)" >&2
        exit 1
    }
done

# --- voice settings ---------------------------------------------------------
VOICE="ja"          # espeak-ng Japanese voice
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

# say STEM SPEED "kana text"
#   SPEED is espeak-ng words per minute; the order lines are spoken fast
#   because the player has to react to them.
say() {
    local stem="$1" speed="$2" text="$3"
    local raw="$tmp/$stem.raw.wav"
    local dst="$out/$stem.wav"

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

    printf '%-8s %6.3f s  %s\n' "$stem" "$(soxi -D "$dst")" "$text"
}

# opening (S002 interrupts S001 1.6 s after it starts, so keep S001 brisk)
say S001   215 "はたあげゲーム、はじめるよ！"
say S002   180 "よーい、スタート！"

# orders: white flag
say WdoU   210 "しろ、あげて"
say WdoD   210 "しろ、さげて"
say WdnU   210 "しろ、あげないで"
say WdnD   210 "しろ、さげないで"

# orders: red flag
say RdoU   210 "あか、あげて"
say RdoD   210 "あか、さげて"
say RdnU   210 "あか、あげないで"
say RdnD   210 "あか、さげないで"

# game over
say End001 160 "しっぱいしちゃった…"
say End002 150 "でも…"
say End003 165 "またあそんでね！"
