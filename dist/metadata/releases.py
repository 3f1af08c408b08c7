"""The releases as dist/changelog tells them, newest first.

The changelog is Debian's: a header line `totepon (VERSION) DIST; urgency=U`,
the changes as `  * ` items (their lines continued under them), and a
trailer ` -- NAME <MAIL>  DATE`. It is the one place a release's notes are
written; the AppStream metadata's releases are made from it.
"""

import dataclasses
import email.utils
import pathlib
import re

HEADER = re.compile(r"^\S+ \((?:\d+:)?(?P<version>[^)]+?)(?:-[^-)]+)?\) [^;]+;.*\burgency=(?P<urgency>\w+)")
TRAILER = re.compile(r"^ -- .+ <[^>]+>  (?P<date>.+)$")


@dataclasses.dataclass
class Release:
    version: str
    urgency: str
    date: str = ""  # YYYY-MM-DD
    changes: list = dataclasses.field(default_factory=list)


def read(path):
    releases = []
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if header := HEADER.match(line):
            releases.append(Release(header["version"], header["urgency"]))
        elif not releases or not line.strip():
            continue
        elif trailer := TRAILER.match(line):
            releases[-1].date = email.utils.parsedate_to_datetime(trailer["date"]).date().isoformat()
        elif line.startswith("  * "):
            releases[-1].changes.append(line[4:].strip())
        elif line.startswith("    ") and releases[-1].changes:
            releases[-1].changes[-1] += " " + line.strip()
        else:
            raise SystemExit(f"{path}:{number}: not a line of a Debian changelog: {line}")
    for release in releases:
        if not release.date or not release.changes:
            raise SystemExit(f"{path}: release {release.version} lacks its changes or its trailer")
    return releases
