<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Banderas de Totepon &lt;Récord: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Banderas de Totepon</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Banderas de Totepon &lt;Récord: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Bandera blanca arriba: tecla A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Bandera blanca abajo: tecla Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Bandera roja arriba: tecla F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Bandera roja abajo: tecla C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;¡Sube la blanca!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;¡Sube la roja!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;¡Baja la blanca!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;¡Baja la roja!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;¡No subas la blanca!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;¡No subas la roja!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;¡No bajes la blanca!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;¡No bajes la roja!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Si la bandera ya está donde pide la orden, no pulses nada.&lt;/p&gt;
&lt;p&gt;Con un mando:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;sube blanca: A&#x3000;&lt;/td&gt;&lt;td&gt;cruceta arriba o stick izquierdo arriba&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;baja blanca: Z&#x3000;&lt;/td&gt;&lt;td&gt;cruceta abajo o stick izquierdo abajo&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;sube roja: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (botón de arriba) o stick derecho arriba&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;baja roja: C&#x3000;&lt;/td&gt;&lt;td&gt;A (botón de abajo) o stick derecho abajo&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Nuevo juego&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>¡Sube la blanca!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>¡Baja la blanca!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>¡No subas la blanca!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>¡No bajes la blanca!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>¡Sube la roja!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>¡Baja la roja!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>¡No subas la roja!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>¡No bajes la roja!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Ay, perdí……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Pero…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Juguemos otra vez♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Juego de reflejos</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Sube y baja las banderas que te pide el pollito</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>bandera;reflejos;pollito;ganchillo;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Totepon, un pollito de ganchillo, sostiene una bandera blanca y una roja. En cada turno da una orden, que se ve en pantalla y se oye en voz alta: sube la blanca, baja la roja, no subas la blanca… Responde con las teclas A, Z, F y C antes de que se acabe la barra roja de tiempo.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>El tiempo se acorta en cada turno y una sola tecla equivocada termina la partida. Tu mejor puntuación se guarda para la próxima. También se puede jugar con mando.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Totepon da una orden: responde antes de que se acabe la barra roja</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>Totepon, el pollito, con una bandera blanca y una roja</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Este navegador es demasiado antiguo para el juego. Actualízalo o abre el juego en otro navegador.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Botones de las banderas</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>sube blanca</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>baja blanca</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>sube roja</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>baja roja</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Este navegador no puede guardar el récord. El juego funciona igual.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Banderas de Totepon Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Taller Totepon</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>¡Vamos a empezar!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>¡Preparados, listos, ya!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>¡Sube la blanca!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>¡Baja la blanca!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>¡No subas la blanca!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>¡No bajes la blanca!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>¡Sube la roja!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>¡Baja la roja!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>¡No subas la roja!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>¡No bajes la roja!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Ay, perdí...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Pero...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>¡Juguemos otra vez!</translation>
    </message>
</context>
</TS>
