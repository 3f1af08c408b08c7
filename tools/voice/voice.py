#!/usr/bin/env python3
"""Renders a language's thirteen voice clips (tools/voice/lines.tsv) and
checks each twice before any is written: it fits its place in the game, and
Whisper hears the line it must say. Run it through make-voice.sh, which sets
up the virtual environment it needs.

  voice.py [--from FOLDER] render LANGUAGE [OUT]
                                   render, check, then write the clips
                                   (Kokoro's model and packs from FOLDER)
  voice.py hear LANGUAGE FOLDER    what Whisper hears in a folder's clips
  voice.py table OLD_REVISION [LANGUAGE...]
                                   docs/voice.md: each language's clips at
                                   OLD_REVISION beside today's, as heard
                                   (only the languages named heard anew)

A clip that is too long, or not understood, stops the tool with its name
and what was heard; so does a model or package that cannot be had. The
clips already there are then left as they were: a set is written whole or
not at all.
"""
import subprocess
import sys
from pathlib import Path

import engines
import kokoro
from ear import Ear, hear_folder
from render import render
from table import table
from voices import Stop


def main(argv):
    if len(argv) >= 2 and argv[0] == "--from":
        engines.SOURCES, argv = Path(argv[1]), argv[2:]
    try:
        if len(argv) >= 2 and argv[0] == "render":
            render(argv[1], argv[2] if len(argv) > 2 else None)
        elif len(argv) == 3 and argv[0] == "hear":
            said, heard = hear_folder(argv[1], argv[2], Ear())
            for stem, (quiet, ok, noisy, noisy_ok) in heard.items():
                print(f"{stem:7} {said[stem]}  quiet: {quiet} ({'heard' if ok else 'NOT HEARD'})  "
                      f"noise: {noisy} ({'heard' if noisy_ok else 'NOT HEARD'})")
        elif len(argv) >= 2 and argv[0] == "table":
            table(argv[1], argv[2:])
        else:
            sys.exit(__doc__)
    except (Stop, kokoro.Unavailable) as stop:
        sys.exit(f"error: {stop}; no clip was written")
    except subprocess.CalledProcessError as error:
        sys.exit(f"error: {' '.join(map(str, error.cmd))} failed ({error.returncode})")


if __name__ == "__main__":
    main(sys.argv[1:])
