<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Totepons Fahnenspiel &lt;Rekord: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Totepons Fahnenspiel</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Totepons Fahnenspiel &lt;Rekord: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Weiße Fahne hoch: Taste A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Weiße Fahne runter: Taste Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Rote Fahne hoch: Taste F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Rote Fahne runter: Taste C</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげて♪&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげて♪&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげて♪&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげて♪&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげないで♪&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげないで♪&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげないで♪&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげないで♪&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;はたが もう そのとおりなら、キーは いりません。&lt;/p&gt;</source>
        <comment>handOrders</comment>
        <extracomment>Shown only in a translation, below the four key lines: each of the eight orders as the game gives it in this language (the texts of the Lines context), with the key that answers it, then what a flag already in place needs, then the gamepad&apos;s controls. Rich text.</extracomment>
        <translation>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Weiß hoch!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Rot hoch!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Weiß runter!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Rot runter!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Weiß nicht hoch!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Rot nicht hoch!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Weiß nicht runter!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Rot nicht runter!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Ist die Fahne schon da, wo der Befehl sie haben will, drückst du nichts.&lt;/p&gt;
&lt;p&gt;Mit dem Gamepad:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;weiß hoch: A&#x3000;&lt;/td&gt;&lt;td&gt;Steuerkreuz hoch oder linker Stick hoch&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;weiß runter: Z&#x3000;&lt;/td&gt;&lt;td&gt;Steuerkreuz runter oder linker Stick runter&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;rot hoch: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (obere Taste) oder rechter Stick hoch&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;rot runter: C&#x3000;&lt;/td&gt;&lt;td&gt;A (untere Taste) oder rechter Stick runter&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Neues Spiel&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>Weiß hoch!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>Weiß runter!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>Weiß nicht hoch!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>Weiß nicht runter!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>Rot hoch!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>Rot runter!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>Rot nicht hoch!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>Rot nicht runter!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Schade……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Doch…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Spiel bald wieder♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Reaktionsspiel</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Heb und senk die Fahnen, wie das Küken es ruft</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>Fahne;Flagge;Reaktion;Küken;gehäkelt;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Totepon, ein gehäkeltes Küken, hält eine weiße und eine rote Fahne. In jeder Runde ruft es einen Befehl, der auf dem Bildschirm steht und laut gesprochen wird: Weiß hoch, Rot runter, Weiß nicht hoch… Antworte mit den Tasten A, Z, F und C, bevor der rote Zeitbalken abgelaufen ist.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>Die Zeit wird von Runde zu Runde knapper, und eine einzige falsche Taste beendet das Spiel. Dein Rekord bleibt für das nächste Spiel erhalten. Ein Gamepad geht auch.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Totepon ruft einen Befehl: Antworte, bevor der rote Balken abläuft</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>Totepon, das Küken, mit einer weißen und einer roten Fahne</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Dieser Browser ist zu alt für das Spiel. Bitte aktualisiere ihn oder öffne das Spiel in einem anderen Browser.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Fahnentasten</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>weiß hoch</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>weiß runter</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>rot hoch</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>rot runter</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Dieser Browser kann den Rekord nicht speichern. Das Spiel läuft trotzdem.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Totepons Fahnenspiel Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Totepon-Werkstatt</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>Achtung, fertig, los!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>Weiß hoch!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>Weiß runter!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>Weiß nicht hoch!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>Weiß nicht runter!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>Rot hoch!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>Rot runter!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>Rot nicht hoch!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>Rot nicht runter!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Schade...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Doch...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>Spiel bald wieder!</translation>
    </message>
</context>
</TS>
