<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>토테폰의 깃발 게임 &lt;최고 점수: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>토테폰의 깃발 게임</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>점수:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>놀이 방법(&amp;H)</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>토테폰의 깃발 게임 &lt;최고 점수: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>놀이 방법</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>백기 올리기: A 키</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>백기 내리기: Z 키</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>홍기 올리기: F 키</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>홍기 내리기: C 키</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 올려!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;홍기 올려!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 내려!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;홍기 내려!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 올리지 마!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;홍기 올리지 마!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 내리지 마!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;홍기 내리지 마!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;깃발이 이미 그 자리에 있으면 키를 누르지 않아도 돼요.&lt;/p&gt;
&lt;p&gt;게임패드로는:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 올리기: A&#x3000;&lt;/td&gt;&lt;td&gt;방향 패드 위 또는 왼쪽 스틱 위&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;백기 내리기: Z&#x3000;&lt;/td&gt;&lt;td&gt;방향 패드 아래 또는 왼쪽 스틱 아래&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;홍기 올리기: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (위쪽 버튼) 또는 오른쪽 스틱 위&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;홍기 내리기: C&#x3000;&lt;/td&gt;&lt;td&gt;A (아래쪽 버튼) 또는 오른쪽 스틱 아래&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;새 게임&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>백기 올려!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>백기 내려!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>백기 올리지 마!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>백기 내리지 마!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>홍기 올려!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>홍기 내려!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>홍기 올리지 마!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>홍기 내리지 마!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…실패했어……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>그래도…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>또 놀자♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>반응 속도 게임</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>병아리가 외치는 대로 깃발을 올리고 내리는 게임</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>깃발;반응;병아리;코바늘;깃발 게임;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>코바늘로 뜬 병아리 토테폰이 백기와 홍기를 들고 있어요. 매 턴 토테폰이 &quot;백기 올려&quot;, &quot;홍기 내려&quot;, &quot;백기 올리지 마&quot; 같은 명령을 외치고, 화면에도 보여 줘요. 빨간 시간 막대가 다 줄어들기 전에 A, Z, F, C 키로 답하세요.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>턴이 지날수록 시간이 짧아지고, 키를 한 번만 잘못 눌러도 게임이 끝나요. 최고 점수는 다음 게임까지 남아요. 게임패드로도 할 수 있어요.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>토테폰의 명령: 빨간 막대가 다 줄기 전에 답하세요</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>이 브라우저에서는 최고 점수를 저장할 수 없어요. 게임은 그대로 즐길 수 있어요.</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>백기와 홍기를 든 병아리 토테폰</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>깃발 버튼</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>백기 올려</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>백기 내려</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>홍기 올려</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>홍기 내려</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>이 브라우저는 너무 오래되어 게임을 실행할 수 없어요. 브라우저를 업데이트하거나 다른 브라우저에서 열어 주세요.</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>라이선스</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>토테폰의 깃발 게임 Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 토테폰 공방</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>깃발 게임, 시작할게!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>준비, 시작!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>백기 올려!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>백기 내려!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>백기 올리지 마!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>백기 내리지 마!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>홍기 올려!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>홍기 내려!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>홍기 올리지 마!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>홍기 내리지 마!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>실패해 버렸어...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>그래도...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>또 놀자!</translation>
    </message>
</context>
</TS>
