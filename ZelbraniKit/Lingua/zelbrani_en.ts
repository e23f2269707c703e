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
        <source>il valore di «%@» non è valido</source>
        <translation>the value of “%@” is not valid</translation>
    </message>
    <message>
        <source>il testo non è JSON valido (carattere %@)</source>
        <translation>the text is not valid JSON (character %@)</translation>
    </message>
    <message>
        <source>il testo non è un oggetto JSON</source>
        <translation>the text is not a JSON object</translation>
    </message>
    <message>
        <source>il testo non è un elenco JSON</source>
        <translation>the text is not a JSON array</translation>
    </message>
    <message>
        <source>manca la chiave «%@»</source>
        <translation>the key “%@” is missing</translation>
    </message>
    <message>
        <source>il file supera %@ byte</source>
        <translation>the file is larger than %@ bytes</translation>
    </message>
    <message>
        <source>Il file delle spunte del widget era illeggibile (%@). L'ho messo da parte in %@: le spunte che conteneva vanno rifatte.</source>
        <translation>The widget's ticks file was unreadable (%@). I moved it aside to %@: the ticks it held need to be done again.</translation>
    </message>
    <message>
        <source>Il widget non ha ancora la sua cartella (%@). Aggiungi il widget «Kolva» alla scrivania: appena macOS lo avvia, l'app lo riempie da sola.</source>
        <translation>The widget does not have its folder yet (%@). Add the “Kolva” widget to the desktop: as soon as macOS starts it, the app fills it on its own.</translation>
    </message>
    <message>
        <source>Questo Mac non supporta Apple Intelligence.</source>
        <translation>This Mac doesn't support Apple Intelligence.</translation>
    </message>
    <message>
        <source>Apple Intelligence è spenta: si accende in Impostazioni di Sistema ▸ Apple Intelligence e Siri.</source>
        <translation>Apple Intelligence is turned off: turn it on in System Settings ▸ Apple Intelligence &amp; Siri.</translation>
    </message>
    <message>
        <source>Il modello di Apple Intelligence non è ancora pronto (si sta scaricando o preparando). Riprova più tardi.</source>
        <translation>The Apple Intelligence model isn't ready yet (it's downloading or getting ready). Try again later.</translation>
    </message>
    <message>
        <source>Apple Intelligence non è disponibile in questo momento.</source>
        <translation>Apple Intelligence isn't available right now.</translation>
    </message>
    <message>
        <source>Apple Intelligence su questo Mac non capisce l'italiano.</source>
        <translation>Apple Intelligence on this Mac doesn't understand Italian.</translation>
    </message>
    <message>
        <source>L'AI del Mac non è riuscita a dividere la frase: dividila a mano.</source>
        <translation>The Mac's AI couldn't split the sentence: split it by hand.</translation>
    </message>
    <message>
        <source>La frase è troppo lunga per l'AI del Mac: dividila in frasi più corte.</source>
        <translation>The sentence is too long for the Mac's AI: split it into shorter sentences.</translation>
    </message>
    <message>
        <source>Il modello di Apple Intelligence non è pronto. Riprova più tardi.</source>
        <translation>The Apple Intelligence model isn't ready. Try again later.</translation>
    </message>
    <message>
        <source>L'AI del Mac non ha voluto dividere questa frase.</source>
        <translation>The Mac's AI declined to split this sentence.</translation>
    </message>
    <message>
        <source>L'AI del Mac non capisce la lingua di questa frase.</source>
        <translation>The Mac's AI doesn't understand the language of this sentence.</translation>
    </message>
    <message>
        <source>L'AI del Mac è occupata. Riprova tra poco.</source>
        <translation>The Mac's AI is busy. Try again shortly.</translation>
    </message>
    <message>
        <source>Data presa dalla scadenza del promemoria.</source>
        <translation>Date taken from the reminder's due date.</translation>
    </message>
    <message>
        <source>Detto: «%@» (data da scegliere)</source>
        <translation>Said: “%@” (date to be chosen)</translation>
    </message>
    <message>
        <source>L'AI non ha trovato task in questa frase: dividila a mano.</source>
        <translation>The AI found no tasks in this sentence: split it by hand.</translation>
    </message>
</context>
</TS>
