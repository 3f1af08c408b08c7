<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>托特朋举旗游戏 &lt;最高分：0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>托特朋举旗游戏</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>托特朋举旗游戏 &lt;最高分：%1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>举起白旗：A 键</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>放下白旗：Z 键</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>举起红旗：F 键</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>放下红旗：C 键</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;举起白旗！&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;举起红旗！&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;放下白旗！&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;放下红旗！&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;不要举白旗！&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;不要举红旗！&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;不要放下白旗！&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;不要放下红旗！&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;旗子已经在指令要的位置时，不用按键。&lt;/p&gt;
&lt;p&gt;用手柄：&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;举白旗：A&#x3000;&lt;/td&gt;&lt;td&gt;方向键上或左摇杆向上&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;放下白旗：Z&#x3000;&lt;/td&gt;&lt;td&gt;方向键下或左摇杆向下&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;举红旗：F&#x3000;&lt;/td&gt;&lt;td&gt;Y（上方按钮）或右摇杆向上&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;放下红旗：C&#x3000;&lt;/td&gt;&lt;td&gt;A（下方按钮）或右摇杆向下&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;新游戏&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>举起白旗！</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>放下白旗！</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>不要举白旗！</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>不要放下白旗！</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>举起红旗！</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>放下红旗！</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>不要举红旗！</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>不要放下红旗！</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…失败了……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>不过…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>再来玩吧♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>反应游戏</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>按小鸡喊出的口令举起和放下旗子</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>举旗;旗子;反应;小鸡;钩针;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>钩针编织的小鸡托特朋一手拿白旗，一手拿红旗。每一回合，它都会喊出一条口令，显示在画面上并念出来：举起白旗、放下红旗、不要举白旗……请在红色时间条走完之前，用 A、Z、F、C 键作答。</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>每过一回合，时间就会缩短；按错一个键，游戏就结束。最高分会一直保留。也可以用游戏手柄来玩。</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>托特朋喊出口令：在红色时间条走完前作答</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>拿着白旗和红旗的小鸡托特朋</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>这个浏览器太旧了，无法运行游戏。请更新浏览器，或者用其他浏览器打开。</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>旗子按钮</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>举白旗</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>放下白旗</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>举红旗</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>放下红旗</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>这个浏览器无法保存最高分。游戏照常可以玩。</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>托特朋举旗游戏 Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 托特朋工作室</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>我们开始吧！</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>预备，开始！</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>举起白旗！</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>放下白旗！</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>不要举白旗！</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>不要放下白旗！</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>举起红旗！</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>放下红旗！</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>不要举红旗！</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>不要放下红旗！</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>失败了...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>不过...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>再来玩吧！</translation>
    </message>
</context>
</TS>
