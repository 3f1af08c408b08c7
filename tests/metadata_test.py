"""The built desktop entry and AppStream metadata speak every language of
translations/ and pass their validators.

For each language (the game's own Japanese, from dist/metainfo-texts.tsv,
and every translations/totepon_CODE.ts, English as the untagged texts) the
name is its translation of the game's title (context "Game"), and the
GenericName, Comment, Keywords, summary, every paragraph of the
description and the screenshot's caption are its texts of context
"Metainfo", read here from the .ts files themselves. Every release of
dist/changelog is there with its notes. As built with no address for the
project's files (TOTEPON_FILES_URL) the metadata names no screenshot; made
again with one, its screenshot is that address and a committed PNG of the
size the metadata gives. desktop-file-validate and
`appstreamcli validate --no-net --pedantic` find nothing in either, but
that the id, given since the first release, has capitals.

Usage: metadata_test.py REPO BUILT_DIST_FOLDER
"""
import glob
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

repo, built = sys.argv[1:3]
ID = "io.github.totepon.Hataage"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DEFAULT = "en"
# What the validators may say: the id has capitals, and cannot change.
KNOWN = {"cid-contains-uppercase-letter"}

subprocess.run(["bash", os.path.join(repo, "scripts", "install-missing.sh"), "desktop-file-utils", "appstream"],
               check=True)

# The Japanese texts by role.
table = {}
with open(os.path.join(repo, "dist", "metainfo-texts.tsv"), encoding="utf-8") as rows:
    for row in rows:
        if row.strip() and not row.startswith("#"):
            role, _, text = row.rstrip("\n").split("\t")
            table[role] = text
paragraphs = [role for role in table if role.startswith("description")]
if not paragraphs:
    sys.exit("dist/metainfo-texts.tsv has no paragraph of the description")

# Every language's texts by role, as its translators wrote them.
languages = {"ja": dict(table)}
for ts in sorted(glob.glob(os.path.join(repo, "translations", "totepon_*.ts"))):
    code = re.search(r"totepon_(.+)\.ts$", ts).group(1)
    texts = languages[code] = {}
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            source, role = message.findtext("source"), message.findtext("comment")
            if context.findtext("name") == "Game" and source == table["Name"] and role is None:
                texts["Name"] = message.findtext("translation")
            elif context.findtext("name") == "Metainfo" and role in table:
                texts[role] = message.findtext("translation")
if len(languages) < 2:
    sys.exit("no translation found in translations/")

# The desktop entry, by key.
desktop = {}
with open(os.path.join(built, f"{ID}.desktop"), encoding="utf-8") as entry:
    for line in entry:
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            desktop[key] = value
# The metadata as a packager who serves the project's files at an address
# has it built: make.py again, from the templates as configured.
ADDRESS = "https://files.example.org/totepon/1.0"
with open(os.path.join(repo, "CMakeLists.txt"), encoding="utf-8") as project:
    version = re.search(r"^project\(totepon VERSION ([0-9.]+)", project.read(), re.M).group(1)
served = tempfile.mkdtemp()
subprocess.run([sys.executable, "-B", os.path.join(repo, "dist", "metadata", "make.py"),
                os.path.join(repo, "dist", "metainfo-texts.tsv"), os.path.join(repo, "translations"),
                os.path.join(repo, "dist", "changelog"), version,
                os.path.join(built, "app.desktop"), os.path.join(served, f"{ID}.desktop"),
                os.path.join(built, "app.metainfo.xml"), os.path.join(served, f"{ID}.metainfo.xml"), ADDRESS],
               check=True)
# The metadata's texts: element by language, in the order written.
component = ET.parse(os.path.join(served, f"{ID}.metainfo.xml")).getroot()
unserved = ET.parse(os.path.join(built, f"{ID}.metainfo.xml")).getroot()


def metainfo(path, code):
    language = None if code == DEFAULT else code
    return [element.text for element in component.findall(path) if element.get(XML_LANG) == language]


def keywords(text):
    return [word.strip() for word in text.split(";") if word.strip()]


# Where each role's text goes: (what, role, the text found in the built
# files for a language).
CASES = [
    ("desktop Name", "Name", lambda key: desktop.get(key("Name"))),
    ("desktop GenericName", "GenericName", lambda key: desktop.get(key("GenericName"))),
    ("desktop Comment", "summary", lambda key: desktop.get(key("Comment"))),
    ("desktop Keywords", "Keywords", lambda key: desktop.get(key("Keywords"))),
    ("<name>", "Name", lambda code: metainfo("name", code)),
    ("<summary>", "summary", lambda code: metainfo("summary", code)),
    ("<caption>", "caption", lambda code: metainfo("screenshots/screenshot/caption", code)),
    ("<keyword>s", "Keywords", lambda code: metainfo("keywords/keyword", code)),
]

passed = failed = 0


def report(problems, success):
    global passed, failed
    if problems:
        failed += 1
        print("FAIL " + "; ".join(problems))
    else:
        passed += 1
        print("ok   " + success)


for code, texts in languages.items():
    problems = []
    missing = [role for role in table if not texts.get(role)]
    if missing:
        problems.append(f"{code}: no translation of {', '.join(missing)}")
    for what, role, found in CASES:
        want = texts.get(role)
        if what.startswith("desktop"):
            got = found(lambda key: key if code == DEFAULT else f"{key}[{code}]")
            if role == "Keywords":
                got, want = keywords(got or ""), keywords(want or "")
        else:
            got = found(code)
            want = keywords(want or "") if role == "Keywords" else [want]
        if got != want:
            problems.append(f"{code}: {what} is {got!r}, its translation {want!r}")
    got = metainfo("description/p", code)
    want = [texts.get(role) for role in paragraphs]
    if got != want:
        problems.append(f"{code}: the description's paragraphs are {got!r}, its translations {want!r}")
    report(problems, f"{code}: its name, summary, description, keywords and caption in both files")

# Every release of the changelog, with its notes, the newest first.
with open(os.path.join(repo, "dist", "changelog"), encoding="utf-8") as changelog:
    versions = re.findall(r"^\S+ \(([^)]+)\)", changelog.read(), re.M)
releases = component.findall("releases/release")
problems = []
if [release.get("version") for release in releases] != versions:
    problems.append(f"releases {[release.get('version') for release in releases]}, the changelog's {versions}")
for release in releases:
    if not re.fullmatch(r"\d{4}-\d\d-\d\d", release.get("date") or "") or not release.findall("description/*"):
        problems.append(f"release {release.get('version')} lacks its date or its notes")
report(problems, f"the releases {', '.join(versions)} with their dates and notes")

# The screenshot: with an address, that address and a committed PNG, as
# large as the metadata says; with none, no screenshot at all.
problems = []
if unserved.find("screenshots") is not None:
    problems.append("a screenshot with no address to serve it")
for image in component.findall("screenshots/screenshot/image"):
    path = image.text.removeprefix(ADDRESS + "/")
    if path == image.text or not os.path.isfile(os.path.join(repo, path)):
        problems.append(f"{image.text} is no committed file")
        continue
    with open(os.path.join(repo, path), "rb") as png:
        header = png.read(24)
    size = struct.unpack(">II", header[16:24]) if header[:8] == b"\x89PNG\r\n\x1a\n" else None
    if size != (int(image.get("width", 0)), int(image.get("height", 0))):
        problems.append(f"{path} is {size}, the metadata says {image.get('width')}x{image.get('height')}")
if not component.findall("screenshots/screenshot/image"):
    problems.append("no screenshot")
report(problems, "no screenshot without an address; with one, a committed picture of the size given")

# The validators, on the files as built and as made with an address.
for command in (["desktop-file-validate", os.path.join(built, f"{ID}.desktop")],
                ["appstreamcli", "validate", "--no-net", "--pedantic", "--no-color",
                 os.path.join(built, f"{ID}.metainfo.xml")],
                ["appstreamcli", "validate", "--no-net", "--pedantic", "--no-color",
                 os.path.join(served, f"{ID}.metainfo.xml")]):
    run = subprocess.run(command, capture_output=True, text=True)
    said = [line for line in (run.stdout + run.stderr).splitlines()
            if re.match(r"^[A-Z]: |^.*: (error|warning|hint): ", line)
            and not any(known in line for known in KNOWN)]
    report([f"{command[0]} says: {said}, status {run.returncode}"] if said or run.returncode else [],
           f"{command[0]} finds nothing in {os.path.relpath(command[-1], built if built in command[-1] else served)}"
           + ("" if built in command[-1] else f" (with the address {ADDRESS})"))

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
