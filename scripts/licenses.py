#!/usr/bin/env python3
"""Lays out the licences of a release: FOLDER/licenses/, with each shipped
component's licence texts and copyright notices, copied from the sources
the build used, and THIRD-PARTY.txt, which lists for the files of each
component its name, version, licence, texts and where its source can be had.
A table says which files are whose and which texts go with them
(scripts/windows/third-party.tsv for the Windows game, scripts/web/third-party.tsv
for the site).

It stops, leaving no licenses folder, on a file in FOLDER that no row of
the table names, on a row that names no file that ships, on a licence text
it cannot find, and on built-in code of a component that the component's
attributions table does not say ships or not.

Usage: licenses.py [--windows] TABLE FOLDER [SOURCES_DIR]
(SOURCES_DIR: where the Debian source packages the build compiles are
unpacked, one folder each, PACKAGE-VERSION; --windows: the list names
paths and ends its lines as Windows does.)

The table: lines "> " are the list's opening paragraph; then, by tabs,
  files      the files the row covers, in FOLDER: names or patterns (* is
             anything, / too), by spaces;
  component  what they are;
  from       own (the game's own files), src:PACKAGE (a Debian
             source package compiled by the build, unpacked in SOURCES_DIR)
             or deb:PACKAGE (a Debian package of the build machine, whose
             files ship as they are);
  licence    as SPDX names it;
  texts      the licence texts and copyright notices, by spaces: files of
             FOLDER (own), of the source (src:) or of the machine (deb:);
  built in   "-", or a table (beside this one) of the third-party code in
             the component's source, by the ids of its qt_attribution.json
             files as Qt's qtattributionsscanner lists them, and whether the
             build ships each.
"""
import csv
import fnmatch
import json
import shutil
import subprocess
import sys
import urllib.parse
from dataclasses import dataclass
from pathlib import Path

SCANNER = "/usr/lib/qt6/libexec/qtattributionsscanner"


class Stop(Exception):
    pass


def rows(path):
    with open(path, encoding="utf-8") as table:
        lines = [line for line in table if line.strip() and not line.startswith(("#", ">"))]
    return list(csv.reader(lines, delimiter="\t"))


def opening(path):
    with open(path, encoding="utf-8") as table:
        return [line[2:].rstrip("\n") for line in table if line.startswith(">")]


def query(package, field):
    return subprocess.run(["dpkg-query", "-W", "-f", f"${{{field}}}", package], check=True,
                          capture_output=True, text=True).stdout.strip()


# How the list writes a path in the release, and ends its lines: as the
# release's system does (main sets it).
SEPARATOR, NEWLINE = "/", "\n"


def shown(path):
    return path.replace("/", SEPARATOR)


@dataclass
class Component:
    files: list
    name: str
    origin: str
    licence: str
    texts: list
    built_in: str
    folder: str = ""      # its folder under licenses/
    version: str = ""
    source: str = ""      # where its source can be had
    source_dir: Path = None  # its unpacked source, for src:
    texts_from: Path = None  # where its texts' paths start

    def locate(self, release, sources):
        kind, _, what = self.origin.partition(":")
        if kind == "own":
            self.version, self.folder = "this release's", ""
            self.source = "the game's own source, from which this release is built"
            self.texts_from = release
        elif kind == "src":
            found = sorted(Path(sources or "/nonexistent").glob(f"{what}-[0-9]*/debian/changelog"))
            if len(found) != 1:
                raise Stop(f"{self.name}: no one unpacked source of {what} in {sources}")
            self.source_dir = self.texts_from = found[0].parent.parent
            version = subprocess.run(["dpkg-parsechangelog", "-l", str(found[0]), "-SVersion"], check=True,
                                     capture_output=True, text=True).stdout.strip()
            self.debian(what, version)
        elif kind == "deb":
            self.texts_from = Path("/")
            package, version = query(what, "source:Package"), query(what, "source:Version")
            self.debian(package, version)
            self.version = f"{query(what, 'Version')} (Debian package {what}, of the source package {package} {version})"
        else:
            raise Stop(f"{self.name}: from {self.origin}: neither own:, src: nor deb:")

    def debian(self, package, version):
        self.folder = package
        self.version = f"{version} (Debian source package {package})"
        self.source = f"https://snapshot.debian.org/package/{package}/{urllib.parse.quote(version, safe='')}/"


def built_in(component, table, licenses):
    """The third-party code built into a component, as its attributions
    table says: (each entry, its licence text's path under licenses/)."""
    if component.built_in == "-":
        return []
    scanned = json.loads(subprocess.run([SCANNER, "--output-format", "json", str(component.source_dir / "src")],
                                        check=True, capture_output=True, text=True).stdout)
    decided = {row[0]: row[1] == "yes" for row in rows(Path(table).parent / component.built_in)}
    unknown = sorted({entry["Id"] for entry in scanned} - set(decided))
    if unknown:
        raise Stop(f"{component.name}'s source has third-party code that {component.built_in} does not name: "
                   f"{', '.join(unknown)}; say whether the build ships it")
    shipped = []
    for entry in sorted(scanned, key=lambda entry: entry["Id"]):
        if not decided[entry["Id"]]:
            continue
        text = ""
        if entry.get("LicenseFile"):
            text = f"{component.folder}/built-in/{entry['Id']}.txt"
            (licenses / text).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(entry["LicenseFile"], licenses / text)
        shipped.append((entry, text))
    return shipped


def check_files(components, release):
    shipped = {path.relative_to(release).as_posix() for path in release.rglob("*")
               if path.is_file() and path.relative_to(release).parts[0] not in ("licenses", "licenses.new")}
    unnamed = sorted(file for file in shipped
                     if not any(fnmatch.fnmatch(file, pattern) for c in components for pattern in c.files))
    if unnamed:
        raise Stop(f"{', '.join(unnamed[:10])}{' …' if len(unnamed) > 10 else ''} ship{'s' if len(unnamed) == 1 else ''}"
                   " with no entry in the table: add its component, licence and texts")
    for component in components:
        for pattern in component.files:
            if not any(fnmatch.fnmatch(file, pattern) for file in shipped):
                raise Stop(f"the table names {pattern} ({component.name}), which does not ship")


def lay_out(table, release, sources=None):
    release = Path(release)
    components = [Component(files.split(), name, origin, licence, texts.split(), built)
                  for files, name, origin, licence, texts, built in rows(table)]
    check_files(components, release)
    work = release / "licenses.new"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir()
    listing = opening(table) + [""]
    for component in components:
        component.locate(release, sources)
        texts = []
        for text in component.texts:
            source = component.texts_from / text.lstrip("/")
            if not source.is_file():
                raise Stop(f"{component.name}: no licence text {source}")
            if component.folder:
                # Debian's record of every file's copyright and licence; a
                # machine's file named for its folder (musl's COPYRIGHT),
                # but a licence text of Debian's common ones.
                name = source.name
                if name == "copyright":
                    name = "debian-copyright"
                elif not component.source_dir and source.parent.name != "common-licenses":
                    name = f"{source.parent.name}-{name}"
                target = work / component.folder / (name if name.endswith(".txt") else f"{name}.txt")
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(source, target)
                texts.append("licenses/" + target.relative_to(work).as_posix())
            else:
                texts.append(text)  # the game's own, already in the release
        listing += [
            ", ".join(shown(file) for file in component.files),
            f"  Component: {component.name}",
            f"  Version:   {component.version}",
            f"  Licence:   {component.licence}",
            f"  Texts:     {', '.join(shown(text) for text in texts)}",
            f"  Source:    {component.source}",
        ]
        inside = built_in(component, table, work)
        if inside:
            listing.append("  Built into it:")
            for entry, text in inside:
                version = f" {entry['Version']}" if entry.get("Version") else ""
                where = f", {shown('licenses/' + text)}" if text else ""
                listing.append(f"    {entry['Name']}{version}: {entry['License']}{where}")
                copyright = " ".join(entry.get("Copyright", "").split())
                if copyright:
                    listing.append(f"      {copyright}")
        listing.append("")
    # With a byte order mark: a browser shown it by a server that names no
    # character set, and an old Notepad, still read it as UTF-8.
    (work / "THIRD-PARTY.txt").write_text(NEWLINE.join(listing), encoding="utf-8-sig", newline="")
    shutil.rmtree(release / "licenses", ignore_errors=True)
    work.rename(release / "licenses")
    count = sum(1 for _ in (release / "licenses").rglob("*.txt")) - 1
    print(f"{release / 'licenses'}: {len(components)} components, {count} texts")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] == ["--windows"]:
        arguments = arguments[1:]
        SEPARATOR, NEWLINE = "\\", "\r\n"
    if len(arguments) not in (2, 3):
        raise SystemExit(__doc__)
    try:
        lay_out(*arguments)
    except Stop as stop:
        shutil.rmtree(Path(arguments[1]) / "licenses.new", ignore_errors=True)
        raise SystemExit(f"licenses.py: {stop}")
