<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Bandeiras do Totepon &lt;Recorde: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Bandeiras do Totepon</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Bandeiras do Totepon &lt;Recorde: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Levantar a branca: tecla A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Abaixar a branca: tecla Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Levantar a vermelha: tecla F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Abaixar a vermelha: tecla C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Levanta a branca!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Levanta a vermelha!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Abaixa a branca!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Abaixa a vermelha!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Não levanta a branca!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Não levanta a vermelha!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Não abaixa a branca!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Não abaixa a vermelha!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Se a bandeira já está onde a ordem quer, não aperte nada.&lt;/p&gt;
&lt;p&gt;No controle:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;levantar branca: A&#x3000;&lt;/td&gt;&lt;td&gt;direcional para cima ou analógico esquerdo para cima&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;abaixar branca: Z&#x3000;&lt;/td&gt;&lt;td&gt;direcional para baixo ou analógico esquerdo para baixo&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;levantar vermelha: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (botão de cima) ou analógico direito para cima&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;abaixar vermelha: C&#x3000;&lt;/td&gt;&lt;td&gt;A (botão de baixo) ou analógico direito para baixo&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Novo jogo&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>Levanta a branca!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>Abaixa a branca!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>Não levanta a branca!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>Não abaixa a branca!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>Levanta a vermelha!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>Abaixa a vermelha!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>Não levanta a vermelha!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>Não abaixa a vermelha!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Não, errei……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Mas…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Vamos jogar de novo♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Jogo de reflexos</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Levante e abaixe as bandeiras como o pintinho mandar</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>bandeira;reflexos;pintinho;crochê;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Totepon, um pintinho de crochê, segura uma bandeira branca e uma vermelha. A cada rodada ele dá uma ordem, que aparece na tela e é dita em voz alta: levanta a branca, abaixa a vermelha, não levanta a branca… Responda com as teclas A, Z, F e C antes que a barra vermelha de tempo acabe.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>O tempo fica mais curto a cada rodada, e uma única tecla errada encerra o jogo. Sua melhor pontuação fica guardada para a próxima partida. Também dá para jogar com controle.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Totepon dá uma ordem: responda antes que a barra vermelha acabe</translation>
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
        <translation>Totepon, o pintinho, com uma bandeira branca e uma vermelha</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Este navegador é antigo demais para rodar o jogo. Atualize-o ou abra o jogo em outro navegador.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Botões das bandeiras</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>levanta branca</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>abaixa branca</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>levanta vermelha</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>abaixa vermelha</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Este navegador não consegue guardar o recorde. O jogo funciona normalmente.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Licenças</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Bandeiras do Totepon Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Oficina Totepon</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>Vamos começar!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>Preparar, já!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>Levanta a branca!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>Abaixa a branca!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>Não levanta a branca!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>Não abaixa a branca!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>Levanta a vermelha!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>Abaixa a vermelha!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>Não levanta a vermelha!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>Não abaixa a vermelha!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Não, errei...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Mas...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>Vamos jogar de novo!</translation>
    </message>
</context>
</TS>
