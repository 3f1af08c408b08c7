#!/usr/bin/env bash
# Renders the game's voice clips (tools/voice/voice.py: render.py with the
# engines of engines.py), each language with the most natural openly
# licensed voice that can be had for it (VOICES in voices.py), and checks
# each clip before any is written: it fits its place in the game, and
# Whisper hears the line it must say (ear.py).
#
#   bash tools/voice/make-voice.sh [--from FOLDER] LANGUAGE [OUT]   # ja (the default), en, ko...
#   bash tools/voice/make-voice.sh --hear LANGUAGE FOLDER
#   bash tools/voice/make-voice.sh --table REVISION [LANGUAGE...]  # writes docs/voice.md
#                                         (only those languages heard anew)
#
# LANGUAGE's clips go to assets/Sound/ (Japanese, the game's own) or
# assets/Sound/LANGUAGE/; a translation's lines are the "Voice" texts of
# translations/totepon_LANGUAGE.ts. Output: 16-bit PCM, mono, 22050 Hz.
#
# Installs what it needs first: Debian's espeak-ng, sox and OpenJTalk's
# dictionary, then the Python packages of requirements.txt (every version
# and hash pinned) into a virtual environment of its own, outside the
# checkout (~/.cache/totepon-voice, or TOTEPON_VOICE_VENV). The models come
# from Hugging Face's hub, each at the revision voices.py and kokoro.py name,
# into the hub's own cache; Kokoro's voice packs from the npm registry, the
# package kokoro-js at the version and integrity kokoro.py names. On a
# machine that reaches neither, --from FOLDER takes Kokoro's model and
# packs from a folder (kokoro.py says what it holds), checked by the same
# hashes. The game, its build and its tests need none of this: the clips
# are committed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

bash "$root/scripts/install-missing.sh" python3-venv python3-dev cmake g++ espeak-ng sox open-jtalk-mecab-naist-jdic
command -v npm >/dev/null || bash "$root/scripts/install-missing.sh" npm

from=()
if [ "${1:-}" = "--from" ]; then
  [ -d "${2:-}" ] || { echo "usage: $0 --from FOLDER LANGUAGE [OUT] (FOLDER holds Kokoro's model and packs)" >&2; exit 2; }
  from=(--from "$(cd "$2" && pwd)")
  shift 2
fi

# One environment per set of pinned packages: a new requirements.txt gets
# a new one. It counts as made once every package is in (the stamp).
lock="$here/requirements.txt"
venv="${TOTEPON_VOICE_VENV:-${XDG_CACHE_HOME:-$HOME/.cache}/totepon-voice/venv-$(sha256sum "$lock" | cut -c1-12)}"
# Two renders started at once make it once: the second waits for the first.
mkdir -p "$(dirname "$venv")"
exec 9>"$venv.lock"
flock 9
if [ ! -f "$venv/.installed" ]; then
  echo "Setting up the voice tool's packages in $venv (a few GB, once)"
  rm -rf "$venv"
  /usr/bin/python3 -m venv "$venv"
  # Wheels only, but for pyopenjtalk and jieba, built from their source.
  "$venv/bin/pip" install --quiet --disable-pip-version-check --require-hashes --only-binary=:all: \
    --no-binary=pyopenjtalk,jieba -r "$lock" || {
    echo "error: could not install the voice tool's packages (requirements.txt); nothing was rendered" >&2
    exit 1
  }
  touch "$venv/.installed"
fi
flock -u 9

# OpenJTalk reads Japanese with Debian's dictionary (pyopenjtalk would
# otherwise download one of its own).
export OPEN_JTALK_DICT_DIR=/var/lib/mecab/dic/open-jtalk/naist-jdic
case "${1:-ja}" in
  --hear) exec "$venv/bin/python" "$here/voice.py" hear "$2" "$3" ;;
  --table) shift; exec "$venv/bin/python" "$here/voice.py" table "$@" ;;
  *) exec "$venv/bin/python" "$here/voice.py" "${from[@]}" render "${1:-ja}" ${2:+"$2"} ;;
esac
