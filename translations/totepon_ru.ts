<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Флажки Тотэпона &lt;Рекорд: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Флажки Тотэпона</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>Игра(&amp;G)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Справка(&amp;H)</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>Новая игра(&amp;N)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Выход(&amp;X)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>Об игре(&amp;A)</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>Как играть(&amp;H)</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Флажки Тотэпона &lt;Рекорд: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Белый флажок вверх: клавиша A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Белый флажок вниз: клавиша Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Красный флажок вверх: клавиша F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Красный флажок вниз: клавиша C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Белый вверх!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Красный вверх!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Белый вниз!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Красный вниз!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Белый не поднимай!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Красный не поднимай!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Белый не опускай!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Красный не опускай!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Если флажок уже там, где велит команда, ничего не нажимай.&lt;/p&gt;
&lt;p&gt;На геймпаде:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;белый вверх: A&#x3000;&lt;/td&gt;&lt;td&gt;крестовина вверх или левый стик вверх&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;белый вниз: Z&#x3000;&lt;/td&gt;&lt;td&gt;крестовина вниз или левый стик вниз&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;красный вверх: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (верхняя кнопка) или правый стик вверх&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;красный вниз: C&#x3000;&lt;/td&gt;&lt;td&gt;A (нижняя кнопка) или правый стик вниз&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Новая игра&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>Белый вверх!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>Белый вниз!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>Белый не поднимай!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>Белый не опускай!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>Красный вверх!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>Красный вниз!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>Красный не поднимай!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>Красный не опускай!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Ой, не вышло……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Но…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Давай ещё раз♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Игра на реакцию</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Поднимай и опускай флажки по команде цыплёнка</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>флажки;флаг;реакция;цыплёнок;вязаный;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Тотэпон, вязаный цыплёнок, держит белый и красный флажки. Каждый ход он даёт команду — она появляется на экране и звучит вслух: белый вверх, красный вниз, белый не поднимай… Отвечай клавишами A, Z, F и C (в русской раскладке — Ф, Я, А и С), пока красная полоска времени не закончилась.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>С каждым ходом времени всё меньше, а одна неверная клавиша заканчивает игру. Лучший счёт сохраняется до следующей игры. Можно играть и с геймпадом.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Тотэпон даёт команду: ответь, пока не кончилась красная полоска</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>メニュー</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>しろいはたと あかいはたを もった ひよこの とてぽん</source>
        <translation>Цыплёнок Тотэпон с белым и красным флажками</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Этот браузер слишком старый для игры. Обновите его или откройте игру в другом браузере.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Кнопки флажков</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>белый вверх</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>белый вниз</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>красный вверх</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>красный вниз</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Этот браузер не может сохранить рекорд. Играть можно как обычно.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Лицензии</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Флажки Тотэпона Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Мастерская Тотэпона</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>Начинаем!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>На старт, внимание, марш!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>Белый вверх!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>Белый вниз!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>Белый не поднимай!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>Белый не опускай!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>Красный вверх!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>Красный вниз!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>Красный не поднимай!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>Красный не опускай!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Ой, не вышло...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Но...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>Давай ещё раз!</translation>
    </message>
</context>
</TS>
