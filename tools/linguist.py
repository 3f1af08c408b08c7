"""The game's translations as its tools read them: Qt Linguist's files,
translations/totepon_CODE.ts, message by message, with one rule for what a
message is and whether it is translated. The page's table, the desktop
entry and the AppStream metadata, the voice's lines and the desktop's faces
all take them from here, so a half-done translation is shown alike by every
release (the desktop's build compiles them with lrelease -nounfinished,
the same rule).

  - A message marked vanished or obsolete is no longer in the sources: it is
    not a message of the translation at all.
  - A message is translated when its translation is finished (not marked
    unfinished) and says something; otherwise it is shown in the game's own
    Japanese.
"""
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[1] / "translations"
GONE = ("vanished", "obsolete")


@dataclass(frozen=True)
class Message:
    context: str
    source: str
    comment: str | None      # the translator's key where the source is not enough
    translation: str | None  # None: not translated

    @property
    def key(self):
        """How the texts are looked up: by the comment where it has one
        (Hand's "handOrders"), else by the source."""
        return self.comment or self.source


def code_of(path):
    """The language of a translation file: "pt_BR" for totepon_pt_BR.ts."""
    return re.fullmatch(r"totepon_(.+)\.ts", Path(path).name).group(1)


def files(folder=FOLDER):
    """Every translation file, by its language's code."""
    return {code_of(path): path for path in sorted(Path(folder).glob("totepon_*.ts"))}


def messages(path):
    """The messages of a translation file."""
    return messages_of(ElementTree.parse(path).getroot())


def messages_in(text):
    """The messages of a translation's text (as a revision of it holds it)."""
    return messages_of(ElementTree.fromstring(text))


def messages_of(root):
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in GONE:
                continue
            text = translation.text if translation is not None else None
            finished = kind != "unfinished" and bool((text or "").strip())
            found.append(Message(name, message.findtext("source"), message.findtext("comment"),
                                 text if finished else None))
    return found
