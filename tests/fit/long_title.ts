<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Game</name>
    <message>
        <source>とてぽんのはたあげゲーム</source>
        <translation>El juego de banderas de Totepon</translation>
    </message>
</context>
</TS>
