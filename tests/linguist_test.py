"""The tools' one rule for a translation's messages (tools/linguist.py): a
vanished or obsolete message is none at all; an unfinished or empty one is
there, untranslated; a finished one is translated, looked up by its comment
where it has one.

Usage: linguist_test.py REPO
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv[1]) / "tools"))
import linguist  # noqa: E402

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Game</name>
    <message><source>新規ゲーム(&amp;N)</source><translation>&amp;Nouvelle partie</translation></message>
    <message><source>終了(&amp;X)</source><translation type="unfinished">&amp;Quitter</translation></message>
    <message><source>ヘルプ(&amp;H)</source><translation></translation></message>
    <message><source>古い</source><translation type="vanished">Vieux</translation></message>
    <message><source>もっと古い</source><translation type="obsolete">Plus vieux</translation></message>
</context>
<context>
    <name>Hand</name>
    <message><source>&lt;table&gt;…&lt;/table&gt;</source><comment>handOrders</comment>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;Lève le blanc&#xa0;!&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation></message>
</context>
</TS>
"""

found = {(message.context, message.key): message.translation for message in linguist.messages_in(TS)}
want = {
    ("Game", "新規ゲーム(&N)"): "&Nouvelle partie",
    ("Game", "終了(&X)"): None,   # unfinished: shown in Japanese
    ("Game", "ヘルプ(&H)"): None,  # finished but empty: shown in Japanese
    ("Hand", "handOrders"): "<table><tr><td>Lève le blanc\u00a0!</td></tr></table>",
}
failed = 0
if found != want:
    failed += 1
    print(f"FAIL the messages read {found!r}, not {want!r}")
if linguist.code_of("translations/totepon_pt_BR.ts") != "pt_BR":
    failed += 1
    print("FAIL a file's language")
if set(linguist.files()) != {path.name[len("totepon_"):-len(".ts")]
                             for path in (Path(sys.argv[1]) / "translations").glob("totepon_*.ts")}:
    failed += 1
    print("FAIL the translation files found")
print("ok" if not failed else f"{failed} failed")
sys.exit(1 if failed else 0)
