<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Totepon&apos;s Flag Game &lt;High score: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Totepon&apos;s Flag Game</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Totepon&apos;s Flag Game &lt;High score: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>White flag up: A key</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>White flag down: Z key</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Red flag up: F key</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Red flag down: C key</translation>
    </message>
    <message>
        <source>&lt;p&gt;めいれいのことば:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;しろ&lt;/td&gt;&lt;td&gt;しろはた&#x3000;&lt;/td&gt;&lt;td&gt;あげて&lt;/td&gt;&lt;td&gt;あげる&#x3000;&lt;/td&gt;&lt;td&gt;ないで&lt;/td&gt;&lt;td&gt;しない&#x3000;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;あか&lt;/td&gt;&lt;td&gt;あかはた&#x3000;&lt;/td&gt;&lt;td&gt;さげて&lt;/td&gt;&lt;td&gt;さげる&#x3000;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげて♪&lt;/td&gt;&lt;td&gt;しろをあげる: A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげて♪&lt;/td&gt;&lt;td&gt;あかをあげる: F&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげて♪&lt;/td&gt;&lt;td&gt;しろをさげる: Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげて♪&lt;/td&gt;&lt;td&gt;あかをさげる: C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげないで♪&lt;/td&gt;&lt;td&gt;しろをさげる: Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげないで♪&lt;/td&gt;&lt;td&gt;あかをさげる: C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげないで♪&lt;/td&gt;&lt;td&gt;しろをあげる: A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげないで♪&lt;/td&gt;&lt;td&gt;あかをあげる: F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;はたが もう そのとおりなら、キーは いりません。&lt;/p&gt;</source>
        <comment>handOrders</comment>
        <extracomment>Shown only in a translation, below the four key lines: the orders stay Japanese in every language (the voice speaks them), so this teaches their words and what each of the eight orders wants. Rich text.</extracomment>
        <translation>&lt;p&gt;The orders are spoken in Japanese:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;しろ&lt;/td&gt;&lt;td&gt;white flag&#x3000;&lt;/td&gt;&lt;td&gt;あげて&lt;/td&gt;&lt;td&gt;raise&#x3000;&lt;/td&gt;&lt;td&gt;ないで&lt;/td&gt;&lt;td&gt;don&apos;t&#x3000;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;あか&lt;/td&gt;&lt;td&gt;red flag&#x3000;&lt;/td&gt;&lt;td&gt;さげて&lt;/td&gt;&lt;td&gt;lower&#x3000;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげて♪&lt;/td&gt;&lt;td&gt;white up: A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげて♪&lt;/td&gt;&lt;td&gt;red up: F&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげて♪&lt;/td&gt;&lt;td&gt;white down: Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげて♪&lt;/td&gt;&lt;td&gt;red down: C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」あげないで♪&lt;/td&gt;&lt;td&gt;white down: Z&#x3000;&lt;/td&gt;&lt;td&gt;「あか」あげないで♪&lt;/td&gt;&lt;td&gt;red down: C&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;「しろ」さげないで♪&lt;/td&gt;&lt;td&gt;white up: A&#x3000;&lt;/td&gt;&lt;td&gt;「あか」さげないで♪&lt;/td&gt;&lt;td&gt;red up: F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A flag that is already where the order wants it needs no key.&lt;/p&gt;
&lt;p&gt;On a gamepad:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;white up: A&#x3000;&lt;/td&gt;&lt;td&gt;D-pad up or left stick up&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;white down: Z&#x3000;&lt;/td&gt;&lt;td&gt;D-pad down or left stick down&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;red up: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (the top button) or right stick up&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;red down: C&#x3000;&lt;/td&gt;&lt;td&gt;A (the bottom button) or right stick down&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;New game&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>This browser cannot keep the high score. The game plays on as usual.</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>This browser is too old to run the game. Please update it, or open the game in another browser.</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>Totepon the chick, holding a white flag and a red flag</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Flag buttons</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>white up</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>white down</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>red up</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>red down</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Totepon&apos;s Flag Game Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Totepon Workshop</translation>
    </message>
</context>
</TS>
