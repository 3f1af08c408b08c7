"""docs/voice.md: each language's clips at an old revision beside
today's, as Whisper hears them.
"""
import os
import re
import subprocess
import tempfile
from pathlib import Path

from ear import Ear, hear_folder
from voices import ESPEAK, ROOT, VOICES, WHISPER, lines, words


def old_japanese_lines(revision):
    """The Japanese each clip said at a revision: its lines.tsv, or the
    list the older espeak-ng tool kept (say STEM WPM MOST "kana")."""
    def show(path):
        shown = subprocess.run(["git", "-C", str(ROOT), "show", f"{revision}:{path}"], capture_output=True, text=True)
        return shown.stdout if shown.returncode == 0 else None
    table = show("tools/voice/lines.tsv")
    if table is not None:
        return {row.split("\t")[0]: row.split("\t")[3] for row in table.splitlines() if row and not row.startswith("#")}
    return dict(re.findall(r'^say (\w+) +\d+ +\d+ +"(.*)"$', show("tools/voice/make-voice.sh") or "", re.M))


def languages():
    found = ["ja"] + sorted(re.search(r"totepon_(.+)\.ts$", ts.name).group(1)
                            for ts in (ROOT / "translations").glob("totepon_*.ts"))
    return found


def section(language, old_revision):
    """docs/voice.md's rows for one language: each clip of old_revision
    and today's, in quiet and with noise, understood or not, with what
    Whisper heard."""
    ear = Ear()
    sub = "" if language == "ja" else f"{language}/"
    with tempfile.TemporaryDirectory() as scratch:
        old = Path(scratch)
        for line in lines():
            blob = subprocess.run(["git", "-C", str(ROOT), "show", f"{old_revision}:assets/Sound/{sub}{line.stem}.wav"],
                                  capture_output=True)
            if blob.returncode == 0:
                (old / f"{line.stem}.wav").write_bytes(blob.stdout)
        # Each clip judged by what it had to say: the lines of that
        # revision (its lines.tsv, or its translation's words).
        said = words(language)
        then = {**said, **(old_japanese_lines(old_revision) if language == "ja" else words(language, old_revision))}
        had_old = any(old.iterdir())
        _, before = hear_folder(language, old, ear, then)
        _, now = hear_folder(language, ROOT / "assets/Sound" / sub, ear, said)
    voice = VOICES.get(language, ESPEAK)
    rows = [f"## {language}: {voice.credit}", "",
            "| clip | line | before: quiet | noise | now: quiet | heard | noise | heard |",
            "|---|---|---|---|---|---|---|---|"]

    def mark(ok):
        return "yes" if ok else "**no**"

    def cut(text):
        return text if len(text) <= 40 else text[:40] + "…"
    for line in lines():
        said_then = "" if then[line.stem] == said[line.stem] else f" (before: {then[line.stem]})"
        _, old_ok, _, old_noisy_ok = before[line.stem]
        quiet, ok, noisy, noisy_ok = now[line.stem]
        rows.append(f"| {line.stem} | {said[line.stem]}{said_then} | {mark(old_ok)} | {mark(old_noisy_ok)} "
                    f"| {mark(ok)} | {cut(quiet)} | {mark(noisy_ok)} | {cut(noisy)} |")

    def count(heard, column):
        return sum(row[column] for row in heard.values())
    if had_old:
        rows += ["", f"Understood, of 13: {count(before, 1)} in quiet and {count(before, 3)} with noise "
                 f"before; {count(now, 1)} in quiet and {count(now, 3)} with noise now.", ""]
    else:
        rows += ["", f"A new language, understood of 13: {count(now, 1)} in quiet, {count(now, 3)} with noise.", ""]
    return rows


def sections_written():
    """The sections docs/voice.md holds now, by language."""
    page = ROOT / "docs/voice.md"
    found = {}
    if page.exists():
        for part in re.split(r"^(?=## )", page.read_text(encoding="utf-8"), flags=re.M)[1:]:
            found[part.split(":", 1)[0].removeprefix("## ")] = part.rstrip("\n").split("\n") + [""]
    return found


def table(old_revision, only=()):
    """docs/voice.md: every language's section, a few languages at a time
    (each worker its own Whisper); with `only`, those languages' sections
    heard anew and the others kept as the page has them."""
    import concurrent.futures
    rows = ["# The voice, as Whisper hears it", "",
            f"Each clip transcribed by Whisper ({WHISPER[0]}) in its language, the clips of "
            f"{old_revision[:7]} beside today's (`bash tools/voice/make-voice.sh --table {old_revision[:7]}` "
            "writes this page), each in quiet and with white noise a hundredth of its mean power (20 dB "
            "under it) over its whole length. A clip is understood when what was heard is its line: "
            "Japanese by its kana reading, Chinese by its pinyin, other languages by their letters; "
            "punctuation, case and the spaces between words left out, and the marks Whisper writes "
            "either way in Hindi and Arabic folded.", ""]
    kept = sections_written() if only else {}
    anew = [language for language in languages() if not only or language in only or language not in kept]
    workers = max(1, min(4, (os.cpu_count() or 1) // 3, len(anew)))
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        heard = dict(zip(anew, pool.map(section, anew, [old_revision] * len(anew))))
    for language in languages():
        rows += heard[language] if language in heard else kept[language]
    (ROOT / "docs/voice.md").write_text("\n".join(rows), encoding="utf-8")
    print("docs/voice.md written")
