<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>أعلام توتيبون &lt;أعلى نتيجة: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>أعلام توتيبون</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>اللعبة(&amp;G)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>لعبة جديدة(&amp;N)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>حول(&amp;A)</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>طريقة اللعب(&amp;H)</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>أعلام توتيبون &lt;أعلى نتيجة: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>رفع العلم الأبيض: المفتاح A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>إنزال العلم الأبيض: المفتاح Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>رفع العلم الأحمر: المفتاح F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>إنزال العلم الأحمر: المفتاح C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;ارفع الأبيض!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;ارفع الأحمر!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;أنزل الأبيض!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;أنزل الأحمر!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;لا ترفع الأبيض!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;لا ترفع الأحمر!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;لا تنزل الأبيض!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;لا تنزل الأحمر!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;إذا كان العلم حيث يريده الأمر، فلا تضغط شيئًا.&lt;/p&gt;
&lt;p&gt;بذراع التحكم:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;رفع الأبيض: A&#x3000;&lt;/td&gt;&lt;td&gt;أعلى لوحة الاتجاهات أو العصا اليسرى للأعلى&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;إنزال الأبيض: Z&#x3000;&lt;/td&gt;&lt;td&gt;أسفل لوحة الاتجاهات أو العصا اليسرى للأسفل&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;رفع الأحمر: F&#x3000;&lt;/td&gt;&lt;td&gt;الزر Y العلوي أو العصا اليمنى للأعلى&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;إنزال الأحمر: C&#x3000;&lt;/td&gt;&lt;td&gt;الزر A السفلي أو العصا اليمنى للأسفل&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;لعبة جديدة&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>ارفع الأبيض!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>أنزل الأبيض!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>لا ترفع الأبيض!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>لا تنزل الأبيض!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>ارفع الأحمر!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>أنزل الأحمر!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>لا ترفع الأحمر!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>لا تنزل الأحمر!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…أوه، أخطأت……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>لكن…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>لنلعب مرة أخرى♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>لعبة ردود الفعل</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>ارفع الأعلام وأنزلها كما ينادي الكتكوت</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>أعلام;علم;رد فعل;كتكوت;كروشيه;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>توتيبون كتكوت من الكروشيه يمسك علمًا أبيض وعلمًا أحمر. في كل دور ينادي بأمر يظهر على الشاشة ويُقال بصوت عالٍ: ارفع الأبيض، أنزل الأحمر، لا ترفع الأبيض… أجب بالمفاتيح A وZ وF وC قبل أن ينتهي شريط الوقت الأحمر.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>يقصر الوقت من دور إلى دور، ومفتاح واحد خاطئ ينهي اللعبة. تُحفظ أعلى نتيجة لك إلى اللعبة التالية. يمكنك اللعب بيد التحكم أيضًا.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>توتيبون ينادي بأمر: أجب قبل أن ينتهي الشريط الأحمر</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>الكتكوت توتيبون يحمل علمًا أبيض وعلمًا أحمر</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>هذا المتصفح قديم جدًا لتشغيل اللعبة. حدّثه أو افتح اللعبة في متصفح آخر.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>أزرار الأعلام</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>ارفع الأبيض</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>أنزل الأبيض</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>ارفع الأحمر</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>أنزل الأحمر</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>لا يستطيع هذا المتصفح حفظ أعلى نتيجة. يمكنك اللعب كالمعتاد.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>التراخيص</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>حول اللعبة</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>أعلام توتيبون Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 ورشة توتيبون</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>هيا نَبْدَأْ!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>اِسْتَعِدّ، اِنْطَلِقْ!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>اِرْفَعِ الأَبْيَضْ!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>أَنْزِلِ الأَبْيَضْ!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>لا تَرْفَعِ الأَبْيَضْ!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>لا تُنْزِلِ الأَبْيَضْ!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>اِرْفَعِ الأَحْمَرْ!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>أَنْزِلِ الأَحْمَرْ!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>لا تَرْفَعِ الأَحْمَرْ!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>لا تُنْزِلِ الأَحْمَرْ!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>أُوه، أَخْطَأْتُ...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>لَكِنْ...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>لِنَلْعَبْ مَرَّةً أُخْرى!</translation>
    </message>
</context>
</TS>
