<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Lines</name>
    <message>
        <source>「しろ」あげないで♪</source>
        <translation>¡No levantes la bandera blanca!</translation>
    </message>
</context>
</TS>
