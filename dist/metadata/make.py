"""Writes the desktop entry and the AppStream metadata in every language:

  make.py TABLE TRANSLATIONS_DIR CHANGELOG VERSION DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT [FILES_URL]

TABLE is dist/metainfo-texts.tsv; the templates are dist/app.desktop.in and
dist/app.metainfo.xml.in as CMake configured them. FILES_URL is where the
project's committed files are served, for the screenshot; without it the
metadata has none.
"""

import pathlib
import sys

import desktop_entry
import metainfo
import releases
import texts


def main(table, translations, changelog, version, desktop_in, desktop_out, metainfo_in, metainfo_out, files_url=""):
    found = texts.read(table, translations)
    desktop = desktop_entry.fill(pathlib.Path(desktop_in).read_text(encoding="utf-8"), found)
    component = metainfo.fill(pathlib.Path(metainfo_in).read_text(encoding="utf-8"), found,
                              releases.read(changelog), version, files_url)
    pathlib.Path(desktop_out).write_text(desktop, encoding="utf-8")
    pathlib.Path(metainfo_out).write_text(component, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) not in (9, 10):
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
