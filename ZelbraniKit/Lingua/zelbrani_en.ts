<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>ZelbraniKit</name>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>Riprese</source>
        <translation>Shoot</translation>
    </message>
    <message>
        <source>Consegna</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Esc, il pallino rosso o «Metti in «Da smistare»»</source>
        <translation>Esc, the red dot or “Put in «Da smistare»”</translation>
    </message>
    <message>
        <source>Non riesco a salvare la frase. Se provi a chiudere di nuovo (%@), la copio negli appunti e chiudo.</source>
        <translation>I can’t save the sentence. If you try to close again (%@), I’ll copy it to the clipboard and close.</translation>
    </message>
    <message>
        <source>Non riesco a salvare la frase in «Da smistare». Riprova con Invio; se invece chiudi (%@), la copio negli appunti e chiudo.</source>
        <translation>I can’t save the sentence in «Da smistare». Try again with Return; if you close instead (%@), I’ll copy it to the clipboard and close.</translation>
    </message>
    <message>
        <source>primo posto</source>
        <translation>first place</translation>
    </message>
    <message>
        <source>secondo posto</source>
        <translation>second place</translation>
    </message>
    <message>
        <source>terzo posto</source>
        <translation>third place</translation>
    </message>
    <message>
        <source>quarto posto</source>
        <translation>fourth place</translation>
    </message>
    <message>
        <source>quinto posto</source>
        <translation>fifth place</translation>
    </message>
    <message>
        <source>sesto posto</source>
        <translation>sixth place</translation>
    </message>
    <message>
        <source>settimo posto</source>
        <translation>seventh place</translation>
    </message>
    <message>
        <source>ottavo posto</source>
        <translation>eighth place</translation>
    </message>
    <message>
        <source>nono posto</source>
        <translation>ninth place</translation>
    </message>
    <message>
        <source>decimo posto</source>
        <translation>tenth place</translation>
    </message>
    <message>
        <source>posto numero %lld</source>
        <translation>place number %lld</translation>
    </message>
    <message>
        <source>senza scadenza</source>
        <translation>no deadline</translation>
    </message>
    <message>
        <source>In pausa: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose».</source>
        <translation>Paused: its tasks don’t appear in “Now”, in the widget or in «Prossime cose».</translation>
    </message>
    <message>
        <source>Archiviato: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose», e le loro scadenze escono dal calendario «Scadenze».</source>
        <translation>Archived: its tasks don’t appear in “Now”, in the widget or in «Prossime cose», and their deadlines leave the «Scadenze» calendar.</translation>
    </message>
    <message>
        <source>C'è già un progetto «%@» (anche tra gli archiviati)</source>
        <translation>There is already a project “%@” (archived ones included)</translation>
    </message>
    <message>
        <source>a domani</source>
        <translation>to tomorrow</translation>
    </message>
    <message>
        <source>a lunedì</source>
        <translation>to Monday</translation>
    </message>
    <message>
        <source>di una settimana</source>
        <translation>by a week</translation>
    </message>
    <message>
        <source>da oggi</source>
        <translation>since today</translation>
    </message>
    <message>
        <source>da ieri</source>
        <translation>since yesterday</translation>
    </message>
    <message>
        <source>da %lld giorni</source>
        <translation>for %lld days</translation>
    </message>
</context>
</TS>
