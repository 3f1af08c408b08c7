<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:0&gt;</source>
        <translation>Bendera Totepon &lt;Skor tertinggi: 0&gt;</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>Bendera Totepon</translation>
    </message>
    <message>
        <source>かいすう:</source>
        <translation>Skor:</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Permainan</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>Permainan &amp;baru</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>操作説明(&amp;M)</source>
        <translation>&amp;Cara bermain</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲーム&lt;ハイスコア:%1&gt;</source>
        <translation>Bendera Totepon &lt;Skor tertinggi: %1&gt;</translation>
    </message>
</context>
<context>
    <name>Hand</name>
    <message>
        <source>操作説明</source>
        <translation>Cara bermain</translation>
    </message>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Bendera putih naik: tombol A</translation>
    </message>
    <message>
        <source>しろはたをさげる:Zキー</source>
        <translation>Bendera putih turun: tombol Z</translation>
    </message>
    <message>
        <source>あかはたをあげる:Fキー</source>
        <translation>Bendera merah naik: tombol F</translation>
    </message>
    <message>
        <source>あかはたをさげる:Cキー</source>
        <translation>Bendera merah turun: tombol C</translation>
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
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Angkat putih!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Angkat merah!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Turunkan putih!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Turunkan merah!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Jangan angkat putih!&lt;/td&gt;&lt;td&gt;Z&#x3000;&lt;/td&gt;&lt;td&gt;Jangan angkat merah!&lt;/td&gt;&lt;td&gt;C&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Jangan turunkan putih!&lt;/td&gt;&lt;td&gt;A&#x3000;&lt;/td&gt;&lt;td&gt;Jangan turunkan merah!&lt;/td&gt;&lt;td&gt;F&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Kalau bendera sudah di tempat yang diminta, tidak perlu menekan tombol.&lt;/p&gt;
&lt;p&gt;Dengan gamepad:&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;angkat putih: A&#x3000;&lt;/td&gt;&lt;td&gt;tombol arah atas atau stik kiri ke atas&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;turunkan putih: Z&#x3000;&lt;/td&gt;&lt;td&gt;tombol arah bawah atau stik kiri ke bawah&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;angkat merah: F&#x3000;&lt;/td&gt;&lt;td&gt;Y (tombol atas) atau stik kanan ke atas&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;turunkan merah: C&#x3000;&lt;/td&gt;&lt;td&gt;A (tombol bawah) atau stik kanan ke bawah&lt;/td&gt;&lt;/tr&gt;
&lt;tr valign=&quot;bottom&quot;&gt;&lt;td&gt;Permainan baru&#x3000;&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげて♪</source>
        <translation>Angkat putih!</translation>
    </message>
    <message>
        <source>「しろ」さげて♪</source>
        <translation>Turunkan putih!</translation>
    </message>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>Jangan angkat putih!</translation>
    </message>
    <message>
        <source>「しろ」さげないで♪</source>
        <translation>Jangan turunkan putih!</translation>
    </message>
    <message>
        <source>「あか」あげて♪</source>
        <translation>Angkat merah!</translation>
    </message>
    <message>
        <source>「あか」さげて♪</source>
        <translation>Turunkan merah!</translation>
    </message>
    <message>
        <source>「あか」あげないで♪</source>
        <translation>Jangan angkat merah!</translation>
    </message>
    <message>
        <source>「あか」さげないで♪</source>
        <translation>Jangan turunkan merah!</translation>
    </message>
    <message>
        <source>………</source>
        <translation>………</translation>
    </message>
    <message>
        <source>…しっぱいしちゃった……</source>
        <translation>…Yah, gagal……</translation>
    </message>
    <message>
        <source>でも…</source>
        <translation>Tapi…</translation>
    </message>
    <message>
        <source>またあそんでね♪</source>
        <translation>Main lagi, ya♪</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>はたあげゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program this is, as a menu shows it under the name (a few words)</extracomment>
        <translation>Permainan Refleks</translation>
    </message>
    <message>
        <source>とてぽんの「あげて」「さげて」にこたえてはたをあげさげしよう</source>
        <comment>summary</comment>
        <extracomment>One line under the name, in a software centre and as the menu entry&apos;s tooltip: under 60 characters, no full stop at the end</extracomment>
        <translation>Angkat dan turunkan bendera sesuai seruan si anak ayam</translation>
    </message>
    <message>
        <source>はたあげ;旗;ひよこ;反応;あみぐるみ;</source>
        <comment>Keywords</comment>
        <extracomment>Words a player might search the menu for, each followed by a semicolon (;)</extracomment>
        <translation>bendera;refleks;anak ayam;rajut;hataage;</translation>
    </message>
    <message>
        <source>あみぐるみのひよこ、とてぽんが白いはたと赤いはたを持っています。毎ターン、とてぽんが「しろあげて」「あかさげて」「しろあげないで」などの指示を出し、画面に出して声でも言います。赤い時間バーがなくなる前に、A、Z、F、C のキーでこたえましょう。</source>
        <comment>description 1</comment>
        <extracomment>The first paragraph of the description in a software centre: the game, its orders and its keys (the keys stay A, Z, F and C)</extracomment>
        <translation>Totepon, anak ayam rajutan, memegang bendera putih dan bendera merah. Setiap giliran ia menyerukan perintah yang tampil di layar dan diucapkan dengan suara: angkat putih, turunkan merah, jangan angkat putih… Jawab dengan tombol A, Z, F, dan C sebelum bilah waktu merah habis.</translation>
    </message>
    <message>
        <source>ターンが進むごとに時間は短くなり、キーをひとつまちがえるとゲームオーバーです。ハイスコアは次のゲームまで残ります。ゲームパッドでも遊べます。</source>
        <comment>description 2</comment>
        <extracomment>The second paragraph of the description: the time, the end of a game, the best score, the gamepad</extracomment>
        <translation>Waktunya makin singkat dari giliran ke giliran, dan satu tombol yang salah mengakhiri permainan. Skor terbaikmu disimpan untuk permainan berikutnya. Bisa juga dimainkan dengan gamepad.</translation>
    </message>
    <message>
        <source>とてぽんの指示に、赤いバーがなくなる前にこたえよう</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot, a game in play: the chick showing an order, the red time bar under it</extracomment>
        <translation>Totepon menyerukan perintah: jawab sebelum bilah merah habis</translation>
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
        <translation>Anak ayam Totepon memegang bendera putih dan bendera merah</translation>
    </message>
    <message>
        <source>このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。</source>
        <translation>Peramban ini terlalu usang untuk menjalankan permainan. Perbarui peramban atau buka permainan di peramban lain.</translation>
    </message>
    <message>
        <source>のこりじかん</source>
        <translation>Sisa waktu</translation>
    </message>
    <message>
        <source>はたのボタン</source>
        <translation>Tombol bendera</translation>
    </message>
    <message>
        <source>しろ あげる</source>
        <translation>angkat putih</translation>
    </message>
    <message>
        <source>しろ さげる</source>
        <translation>turunkan putih</translation>
    </message>
    <message>
        <source>あか あげる</source>
        <translation>angkat merah</translation>
    </message>
    <message>
        <source>あか さげる</source>
        <translation>turunkan merah</translation>
    </message>
    <message>
        <source>このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。</source>
        <translation>Peramban ini tidak bisa menyimpan skor tertinggi. Permainan tetap bisa dimainkan.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>ライセンス</source>
        <translation>Lisensi</translation>
    </message>
</context>
<context>
    <name>Ver</name>
    <message>
        <source>バージョン情報</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>とてぽんのはたあげゲームVer1.00</source>
        <translation>Bendera Totepon Ver1.00</translation>
    </message>
    <message>
        <source>(C) 2026 とてぽん工房</source>
        <translation>(C) 2026 Bengkel Totepon</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>さあ、はじめるよ！</source>
        <extracomment>Clip S001: spoken in at most 1550 ms</extracomment>
        <translation>Ayo mulai!</translation>
    </message>
    <message>
        <source>よーい、どん！</source>
        <extracomment>Clip S002: spoken in at most 1950 ms</extracomment>
        <translation>Siap, mulai!</translation>
    </message>
    <message>
        <source>しろ、あげて</source>
        <extracomment>Clip WdoU: spoken in at most 1200 ms</extracomment>
        <translation>Angkat putih!</translation>
    </message>
    <message>
        <source>しろ、さげて</source>
        <extracomment>Clip WdoD: spoken in at most 1200 ms</extracomment>
        <translation>Turunkan putih!</translation>
    </message>
    <message>
        <source>しろ、あげないで</source>
        <extracomment>Clip WdnU: spoken in at most 1200 ms</extracomment>
        <translation>Jangan angkat putih!</translation>
    </message>
    <message>
        <source>しろ、さげないで</source>
        <extracomment>Clip WdnD: spoken in at most 1200 ms</extracomment>
        <translation>Jangan turunkan putih!</translation>
    </message>
    <message>
        <source>あか、あげて</source>
        <extracomment>Clip RdoU: spoken in at most 1200 ms</extracomment>
        <translation>Angkat merah!</translation>
    </message>
    <message>
        <source>あか、さげて</source>
        <extracomment>Clip RdoD: spoken in at most 1200 ms</extracomment>
        <translation>Turunkan merah!</translation>
    </message>
    <message>
        <source>あか、あげないで</source>
        <extracomment>Clip RdnU: spoken in at most 1200 ms</extracomment>
        <translation>Jangan angkat merah!</translation>
    </message>
    <message>
        <source>あか、さげないで</source>
        <extracomment>Clip RdnD: spoken in at most 1200 ms</extracomment>
        <translation>Jangan turunkan merah!</translation>
    </message>
    <message>
        <source>しっぱいしちゃった…</source>
        <extracomment>Clip End001: spoken in at most 2950 ms</extracomment>
        <translation>Yah, gagal...</translation>
    </message>
    <message>
        <source>でも…</source>
        <extracomment>Clip End002: spoken in at most 950 ms</extracomment>
        <translation>Tapi...</translation>
    </message>
    <message>
        <source>またあそんでね！</source>
        <extracomment>Clip End003: spoken in at most 2950 ms</extracomment>
        <translation>Main lagi, ya!</translation>
    </message>
</context>
</TS>
