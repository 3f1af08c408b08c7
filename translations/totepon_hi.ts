<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>तोतेपोन के झंडे &lt;हाई स्कोर: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>तोतेपोन के झंडे</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>खेल(&amp;G)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>मदद(&amp;H)</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>नया खेल(&amp;N)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>बंद करें(&amp;X)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>परिचय(&amp;A)</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>कैसे खेलें(&amp;H)</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>तोतेपोन के झंडे &lt;हाई स्कोर: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>सफ़ेद झंडा ऊपर: A कुंजी</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>सफ़ेद झंडा नीचे: Z कुंजी</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>लाल झंडा ऊपर: F कुंजी</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>लाल झंडा नीचे: C कुंजी</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद ऊपर!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;लाल ऊपर!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद नीचे!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;लाल नीचे!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद ऊपर मत करो!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;लाल ऊपर मत करो!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद नीचे मत करो!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;लाल नीचे मत करो!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;अगर झंडा पहले से वहीं है जहाँ आदेश चाहता है, तो कोई कुंजी न दबाएँ।&lt;/p&gt;
&lt;p&gt;गेमपैड पर:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद ऊपर: A&#x3000;&lt;/td&gt;&lt;td&gt;डी-पैड ऊपर या बायाँ स्टिक ऊपर&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;सफ़ेद नीचे: Z&#x3000;&lt;/td&gt;&lt;td&gt;डी-पैड नीचे या बायाँ स्टिक नीचे&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;लाल ऊपर: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (ऊपर का बटन) या दायाँ स्टिक ऊपर&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;लाल नीचे: C&#x3000;&lt;/td&gt;&lt;td&gt;A (नीचे का बटन) या दायाँ स्टिक नीचे&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;नया खेल&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>सफ़ेद ऊपर!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>सफ़ेद नीचे!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>सफ़ेद ऊपर मत करो!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>सफ़ेद नीचे मत करो!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>लाल ऊपर!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>लाल नीचे!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>लाल ऊपर मत करो!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>लाल नीचे मत करो!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…गलती हो गई……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>लेकिन…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>फिर से खेलना♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>फुर्ती का खेल</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>चूज़े के कहने पर झंडे ऊपर और नीचे करो</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>झंडा;फुर्ती;रिएक्शन;चूज़ा;क्रोशिया;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>तोतेपोन, क्रोशिया से बुना एक चूज़ा, एक सफ़ेद और एक लाल झंडा पकड़े है। हर बारी में वह एक आदेश देता है, जो स्क्रीन पर दिखता है और ज़ोर से बोला जाता है: सफ़ेद ऊपर, लाल नीचे, सफ़ेद ऊपर मत करो… लाल समय-पट्टी ख़त्म होने से पहले A, Z, F और C कुंजियों से जवाब दो।</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>हर बारी के साथ समय घटता जाता है, और एक भी ग़लत कुंजी खेल ख़त्म कर देती है। तुम्हारा सबसे अच्छा स्कोर अगले खेल के लिए रखा जाता है। गेमपैड से भी खेल सकते हो।</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>तोतेपोन आदेश देता है: लाल पट्टी ख़त्म होने से पहले जवाब दो</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>सफ़ेद और लाल झंडा पकड़े चूज़ा तोतेपोन</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>यह ब्राउज़र खेल चलाने के लिए बहुत पुराना है। इसे अपडेट करें या खेल किसी दूसरे ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>बचा समय</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>झंडे के बटन</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>सफ़ेद ऊपर</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>सफ़ेद नीचे</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>लाल ऊपर</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>लाल नीचे</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>यह ब्राउज़र हाई स्कोर नहीं रख सकता। खेल वैसे ही चलेगा।</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>लाइसेंस</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>तोतेपोन के झंडे Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 तोतेपोन वर्कशॉप</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>चलो शुरू करें!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>एक, दो, तीन, शुरू!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>सफ़ेद ऊपर!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>सफ़ेद नीचे!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>सफ़ेद ऊपर मत करो!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>सफ़ेद नीचे मत करो!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>लाल ऊपर!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>लाल नीचे!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>लाल ऊपर मत करो!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>लाल नीचे मत करो!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>गलती हो गई...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>लेकिन...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>फिर से खेलना!</translation>
    </message>
</context>
</TS>
