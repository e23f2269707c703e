<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>ZelbraniWidget</name>
    <message>
        <source>Segna come fatto</source>
        <translation>Mark as done</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Kolva</source>
        <translation>Kolva</translation>
    </message>
    <message>
        <source>La cosa più urgente e la prossima cosa di ogni progetto. Si spunta da qui.</source>
        <translation>The most urgent thing and each project's next thing. Tick them off from here.</translation>
    </message>
    <message>
        <source>Apri Kolva per riempire il widget.</source>
        <translation>Open Kolva to fill the widget.</translation>
    </message>
    <message>
        <source>Il widget non riesce a leggere i dati. Apri Kolva: lo riempie lei.</source>
        <translation>The widget can't read its data. Open Kolva: it will fill it.</translation>
    </message>
    <message>
        <source>Adesso</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Adesso · In ritardo</source>
        <translation>Now · Overdue</translation>
    </message>
    <message>
        <source>Adesso · Oggi</source>
        <translation>Now · Today</translation>
    </message>
    <message>
        <source>Adesso · %@</source>
        <translation>Now · %@</translation>
    </message>
    <message>
        <source>Niente da fare adesso</source>
        <translation>Nothing to do now</translation>
    </message>
    <message>
        <source>Segna fatto: %@</source>
        <translation>Mark done: %@</translation>
    </message>
    <message>
        <source>＋ Scrivi o detta…</source>
        <translation>＋ Type or dictate…</translation>
    </message>
    <message>
        <source>oggi</source>
        <translation>today</translation>
    </message>
    <message>
        <source>domani</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>ieri</source>
        <translation>yesterday</translation>
    </message>
</context>
</TS>
