<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Hand</name>
    <message>
        <source>しろはたをあげる:Aキー</source>
        <translation>Levanta la bandera blanca bien alto, muy alto: tecla A</translation>
    </message>
</context>
</TS>
