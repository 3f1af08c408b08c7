#!/usr/bin/env bash
# Writes the site's service worker, SITE/sw.js, from its source: the build's
# version (VERSION and a digest of all the site's files, which names the
# worker's cache) and every file with its SHA-256, which the worker checks
# as it fills its cache: the files every page needs, and those of each
# language, the voice's clips (the Japanese ones in Sound/, a translation's
# in Sound/CODE/) and the served faces (fonts/CODE/), of which the worker
# keeps its player's language's alone. Run it last, once every other file
# is in place.
# Usage: make-sw.sh SW_SOURCE SITE_DIR VERSION
set -euo pipefail
/usr/bin/python3 - "$@" <<'PY'
import hashlib, json, os, sys
source, site, version = sys.argv[1:4]
files = {}
for folder, _, names in os.walk(site):
    for name in names:
        path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
        if path != "sw.js":
            with open(os.path.join(folder, name), "rb") as file:
                files[path] = hashlib.sha256(file.read()).hexdigest()
files = dict(sorted(files.items()))
digest = hashlib.sha256("".join(f"{sha}  {path}\n" for path, sha in files.items()).encode()).hexdigest()[:12]
# A language's own files are in the folders of its code, Sound/CODE/ and
# fonts/CODE/; the Japanese clips, the game's own, in Sound/ itself.
shared, clips = {}, {}
for path, sha in files.items():
    folder, *inside = path.split("/")
    if folder == "Sound":
        clips.setdefault(inside[0] if len(inside) > 1 else "ja", {})[path] = sha
    elif folder == "fonts":
        clips.setdefault(inside[0], {})[path] = sha
    else:
        shared[path] = sha
# './' is how the page is asked for: the server answers with index.html.
shared = {"./": files["index.html"], **shared}
worker = open(source, encoding="utf-8").read()
for mark in ("@VERSION@", "@FILES@", "@CLIPS@"):
    assert mark in worker, f"the worker's source has {mark}"
worker = worker.replace("@VERSION@", f"{version}-{digest}").replace("@FILES@", json.dumps(shared, indent=2))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
    out.write(worker.replace("@CLIPS@", json.dumps(clips, indent=2, sort_keys=True)))
print(f"sw.js: build {version}-{digest}, {len(files)} files, a language's own (clips, faces) for {', '.join(sorted(clips))}")
PY
