<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Drapeaux de Totepon &lt;Record&#xa0;: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Drapeaux de Totepon</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Drapeaux de Totepon &lt;Record&#xa0;: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Drapeau blanc en haut&#xa0;: touche A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Drapeau blanc en bas&#xa0;: touche Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Drapeau rouge en haut&#xa0;: touche F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Drapeau rouge en bas&#xa0;: touche C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Lève le blanc&#xa0;!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Lève le rouge&#xa0;!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Baisse le blanc&#xa0;!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Baisse le rouge&#xa0;!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Ne lève pas le blanc&#xa0;!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Ne lève pas le rouge&#xa0;!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Ne baisse pas le blanc&#xa0;!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Ne baisse pas le rouge&#xa0;!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Si le drapeau est déjà là où l&apos;ordre le veut, ne touche à rien.&lt;/p&gt;
&lt;p&gt;Avec une manette&#xa0;:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;lève blanc&#xa0;: A&#x3000;&lt;/td&gt;&lt;td&gt;croix en haut ou stick gauche vers le haut&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;baisse blanc&#xa0;: Z&#x3000;&lt;/td&gt;&lt;td&gt;croix en bas ou stick gauche vers le bas&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;lève rouge&#xa0;: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (bouton du haut) ou stick droit vers le haut&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;baisse rouge&#xa0;: C&#x3000;&lt;/td&gt;&lt;td&gt;A (bouton du bas) ou stick droit vers le bas&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Nouvelle partie&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>Lève le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>Baisse le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>Ne lève pas le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>Ne baisse pas le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>Lève le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>Baisse le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>Ne lève pas le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>Ne baisse pas le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Zut, raté……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Mais…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Reviens jouer♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Jeu de réflexes</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Lève et baisse les drapeaux quand le poussin le demande</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>drapeau;réflexes;poussin;crochet;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Totepon, un poussin au crochet, tient un drapeau blanc et un drapeau rouge. À chaque tour, il donne un ordre, affiché à l’écran et dit à voix haute&#xa0;: lève le blanc, baisse le rouge, ne lève pas le blanc… Réponds avec les touches A, Z, F et C avant que la barre rouge du temps ne s’épuise.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>Le temps raccourcit d’un tour à l’autre, et une seule mauvaise touche met fin à la partie. Ton meilleur score est gardé pour la prochaine fois. Une manette fonctionne aussi.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Totepon donne un ordre&#xa0;: réponds avant la fin de la barre rouge</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>Totepon le poussin, avec un drapeau blanc et un drapeau rouge</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Ce navigateur est trop ancien pour faire tourner le jeu. Mettez-le à jour ou ouvrez le jeu dans un autre navigateur.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Boutons des drapeaux</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>lève blanc</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>baisse blanc</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>lève rouge</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>baisse rouge</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Ce navigateur ne peut pas garder le record. Le jeu marche quand même.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Drapeaux de Totepon Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Atelier Totepon</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>C&apos;est parti&#xa0;!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>À vos marques, partez&#xa0;!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>Lève le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>Baisse le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>Ne lève pas le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>Ne baisse pas le blanc&#xa0;!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>Lève le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>Baisse le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>Ne lève pas le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>Ne baisse pas le rouge&#xa0;!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Zut, raté...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Mais...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>Reviens jouer&#xa0;!</translation>
    </message>
</context>
</TS>
