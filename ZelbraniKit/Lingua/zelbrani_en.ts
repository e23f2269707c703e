<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Azioni</name>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>Dialoghi</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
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
        <source>chiudi Kolva con Ctrl+Q e riaprila</source>
        <translation>quit Kolva with Ctrl+Q and open it again</translation>
    </message>
    <message>
        <source>Chiudi Kolva con Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che hai scaricato.</source>
        <translation>Quit Kolva with Ctrl+Q and open it again; if it persists, reinstall the app from the file you downloaded.</translation>
    </message>
    <message>
        <source>Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, %@.</source>
        <translation>I couldn’t save the last change: it was not saved. Make it again; if it happens again, %@.</translation>
    </message>
    <message>
        <source>Calendario non ha salvato una scadenza. Premi Riprova; se torna, controlla in Calendario che il calendario «Scadenze» ci sia ancora.</source>
        <translation>Calendar didn’t save a deadline. Press Retry; if it happens again, check in Calendar that the «Scadenze» calendar is still there.</translation>
    </message>
    <message>
        <source>I task di questo elenco non sono entrati nell'app (Promemoria non è stato toccato). Riprova l'importazione (File ▸ Importa da Promemoria…); se torna, %@.</source>
        <translation>The tasks of this list didn’t get into the app (Reminders was not touched). Try the import again (File ▸ Import from Reminders…); if it happens again, %@.</translation>
    </message>
    <message>
        <source>Promemoria non ha accettato gli elenchi su questo account. Controlla che iCloud sia acceso per Promemoria (Impostazioni di Sistema ▸ il tuo nome ▸ iCloud), poi premi Riprova.</source>
        <translation>Reminders didn’t accept lists on this account. Check that iCloud is on for Reminders (System Settings ▸ your name ▸ iCloud), then press Retry.</translation>
    </message>
    <message>
        <source>Il colore del calendario «Scadenze» non è cambiato. Sceglilo di nuovo; se non cambia, %@.</source>
        <translation>The colour of the «Scadenze» calendar didn’t change. Choose it again; if it still doesn’t change, %@.</translation>
    </message>
    <message>
        <source>Promemoria non ha salvato una modifica. Premi Riprova; se torna, %@.</source>
        <translation>Reminders didn’t save a change. Press Retry; if it happens again, %@.</translation>
    </message>
    <message>
        <source>macOS non ha risposto alla richiesta di usare Promemoria. Premi «Apri Impostazioni di Sistema» e accendi Kolva nell'elenco di Promemoria.</source>
        <translation>macOS didn’t answer the request to use Reminders. Press “Open System Settings” and turn Kolva on in the Reminders list.</translation>
    </message>
    <message>
        <source>macOS non ha risposto alla richiesta di usare Calendario. Premi «Apri Impostazioni di Sistema» e accendi Kolva nell'elenco di Calendari.</source>
        <translation>macOS didn’t answer the request to use Calendar. Press “Open System Settings” and turn Kolva on in the Calendars list.</translation>
    </message>
    <message>
        <source>Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se torna, %@.</source>
        <translation>I can’t read the tasks to update the «Scadenze» calendar. Press Retry; if it happens again, %@.</translation>
    </message>
    <message>
        <source>Il widget non ha ancora la sua cartella. Aggiungi il widget «Kolva» alla scrivania: appena macOS lo avvia, l'app lo riempie da sola.</source>
        <translation>The widget doesn’t have its folder yet. Add the “Kolva” widget to the desktop: as soon as macOS starts it, the app fills it by itself.</translation>
    </message>
    <message>
        <source>Il widget non riceve i dati: non riesco a preparare la cartella che condivide con l'app. %@</source>
        <translation>The widget isn’t getting any data: I can’t prepare the folder it shares with the app. %@</translation>
    </message>
    <message>
        <source>Il widget non riceve i dati aggiornati: non riesco a scriverli nella cartella che condivide con l'app. %@</source>
        <translation>The widget isn’t getting up-to-date data: I can’t write it into the folder it shares with the app. %@</translation>
    </message>
    <message>
        <source>Alcune spunte date dal widget non si leggevano e sono andate perse: rifalle nel widget o nell'app.</source>
        <translation>Some ticks made in the widget couldn’t be read and are lost: tick them again in the widget or in the app.</translation>
    </message>
    <message>
        <source>Le spunte date dal widget non arrivano all'app: non riesco a leggerle. %@</source>
        <translation>Ticks made in the widget aren’t reaching the app: I can’t read them. %@</translation>
    </message>
    <message>
        <source>Non sono riuscito a collegare i task al calendario «Scadenze». Riprovo alla prossima modifica; se resta, %@.</source>
        <translation>I couldn’t link the tasks to the «Scadenze» calendar. I’ll try again at the next change; if it persists, %@.</translation>
    </message>
    <message>
        <source>Non sono riuscito a controllare quali task sono già stati importati, quindi non ho importato niente. Riprova; se torna, %@.</source>
        <translation>I couldn’t check which tasks were already imported, so I imported nothing. Try again; if it happens again, %@.</translation>
    </message>
    <message>
        <source>Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget sulla scrivania, il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e riaprila.</source>
        <translation>I can’t open the store. Changes made in this session aren’t saved; the widget on the desktop, the «Scadenze» calendar and Reminders don’t change. Quit Kolva with Ctrl+Q and open it again.</translation>
    </message>
    <message>
        <source>Non riesco a leggere gli elenchi di Promemoria. Premi Riprova; se torna, %@.</source>
        <translation>I can’t read the Reminders lists. Press Retry; if it happens again, %@.</translation>
    </message>
    <message>
        <source>Non riesco a leggere questo elenco. Togli la spunta e rimettila per riprovare.</source>
        <translation>I can’t read this list. Untick it and tick it again to retry.</translation>
    </message>
    <message>
        <source>Riprova l'importazione (File ▸ Importa da Promemoria…); se torna, %@.</source>
        <translation>Try the import again (File ▸ Import from Reminders…); if it happens again, %@.</translation>
    </message>
    <message>
        <source>macOS non ha accettato l'avvio all'accesso. Con la firma di questa app può succedere: aggiungila a mano in Impostazioni di Sistema › Generali › Elementi login, col pulsante «+» sotto «Apri all'accesso», scegliendo Kolva nella cartella Applicazioni.</source>
        <translation>macOS didn’t accept opening at login. With this app’s signature that can happen: add it by hand in System Settings › General › Login Items, with the “+” button under “Open at Login”, choosing Kolva in the Applications folder.</translation>
    </message>
    <message>
        <source>macOS non ha tolto l'avvio all'accesso. Toglilo a mano in Impostazioni di Sistema › Generali › Elementi login.</source>
        <translation>macOS didn’t remove opening at login. Remove it by hand in System Settings › General › Login Items.</translation>
    </message>
    <message>
        <source>Calendario non ha accettato la modifica: %@</source>
        <translation>Calendar didn’t accept the change: %@</translation>
    </message>
    <message>
        <source>Kolva non ha il permesso di usare Calendario, quindi le scadenze non arrivano nel calendario «Scadenze». Dai il permesso in Impostazioni di Sistema › Privacy e sicurezza › Calendari.</source>
        <translation>Kolva isn’t allowed to use Calendar, so deadlines don’t reach the «Scadenze» calendar. Give permission in System Settings › Privacy &amp; Security › Calendars.</translation>
    </message>
    <message>
        <source>Il calendario «Scadenze» non c'è più: forse è stato cancellato in Calendario. Le scadenze non vengono scritte finché non premi «Ricrea «Scadenze»».</source>
        <translation>The «Scadenze» calendar is gone: perhaps it was deleted in Calendar. Deadlines aren’t written until you press “Recreate «Scadenze»”.</translation>
    </message>
    <message>
        <source>Non trovo dove creare il calendario «Scadenze»: né l'account iCloud né «Sul mio Mac» sono disponibili in Calendario. Controlla che iCloud sia acceso per Calendario (Impostazioni di Sistema ▸ il tuo nome ▸ iCloud), poi premi Riprova.</source>
        <translation>I can’t find where to create the «Scadenze» calendar: neither the iCloud account nor “On My Mac” is available in Calendar. Check that iCloud is on for Calendar (System Settings ▸ your name ▸ iCloud), then press Retry.</translation>
    </message>
    <message>
        <source>Promemoria non ha accettato la modifica: %@</source>
        <translation>Reminders didn’t accept the change: %@</translation>
    </message>
    <message>
        <source>I task non sono entrati nell'archivio dell'app (Promemoria non è stato toccato): %@</source>
        <translation>The tasks didn’t get into the app’s store (Reminders was not touched): %@</translation>
    </message>
    <message>
        <source>In Promemoria c'è già un elenco «%@»: Kolva non lo usa, perché potrebbe essere di qualcun altro. Se è un invito, aggiungilo dal cruscotto; altrimenti rinomina il progetto o l'elenco e riprova.</source>
        <translation>Reminders already has a list “%@”: Kolva doesn’t use it, because it might belong to someone else. If it’s an invitation, add it from the dashboard; otherwise rename the project or the list and try again.</translation>
    </message>
    <message>
        <source>Kolva non ha il permesso di usare Promemoria, quindi le voci di «Da smistare» non arrivano dall'iPhone e «Prossime cose» non si aggiorna. Dai il permesso in Impostazioni di Sistema › Privacy e sicurezza › Promemoria.</source>
        <translation>Kolva isn’t allowed to use Reminders, so the items of «Da smistare» don’t arrive from the iPhone and «Prossime cose» isn’t updated. Give permission in System Settings › Privacy &amp; Security › Reminders.</translation>
    </message>
    <message>
        <source>Non trovo dove creare gli elenchi «Da smistare» e «Prossime cose»: né l'account iCloud né «Sul mio Mac» sono disponibili in Promemoria. Controlla che iCloud sia acceso per Promemoria (Impostazioni di Sistema ▸ il tuo nome ▸ iCloud), poi premi Riprova.</source>
        <translation>I can’t find where to create the lists «Da smistare» and «Prossime cose»: neither the iCloud account nor “On My Mac” is available in Reminders. Check that iCloud is on for Reminders (System Settings ▸ your name ▸ iCloud), then press Retry.</translation>
    </message>
    <message>
        <source>L'app ha provato a usare un elenco di Promemoria che non è «Da smistare» né «Prossime cose»: non l'ha toccato.</source>
        <translation>The app tried to use a Reminders list that is neither «Da smistare» nor «Prossime cose»: it left it alone.</translation>
    </message>
    <message>
        <source>Promemoria non ha restituito le voci dei suoi elenchi. Riprovo al prossimo controllo.</source>
        <translation>Reminders didn’t return the items of its lists. I’ll try again at the next check.</translation>
    </message>
    <message>
        <source>Questo elenco non si può importare: non c'è più in Promemoria, oppure è «Da smistare» o «Prossime cose», che sono dell'app.</source>
        <translation>This list can’t be imported: it’s no longer in Reminders, or it’s «Da smistare» or «Prossime cose», which belong to the app.</translation>
    </message>
    <message>
        <source>Promemoria non ha accettato gli elenchi su questo account.</source>
        <translation>Reminders didn’t accept lists on this account.</translation>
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
    <message>
        <source>Il progetto di %@ non c'è più o è archiviato: sceglilo di nuovo. Niente è stato aggiunto.</source>
        <translation>The project of %@ is gone or archived: choose it again. Nothing was added.</translation>
    </message>
    <message>
        <source>Non sono riuscito a salvare i task.</source>
        <translation>I could not save the tasks.</translation>
    </message>
    <message>
        <source>%lld in attesa</source>
        <translation>%lld waiting</translation>
    </message>
    <message>
        <source>e un altro progetto</source>
        <translation>and one more project</translation>
    </message>
    <message>
        <source>e altri %lld progetti</source>
        <translation>and %lld more projects</translation>
    </message>
    <message>
        <source>Una spunta dal widget non è stata salvata: %@</source>
        <translation>A tick from the widget was not saved: %@</translation>
    </message>
    <message>
        <source>salvataggio non riuscito.</source>
        <translation>saving failed.</translation>
    </message>
    <message>
        <source>1 settimana</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Never</translation>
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
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>%@ + %lld gg</source>
        <translation>%@ + %lld d</translation>
    </message>
    <message>
        <source>%@ − %lld gg</source>
        <translation>%@ − %lld d</translation>
    </message>
    <message>
        <source>Pallino dopo il titolo</source>
        <translation>Dot after the title</translation>
    </message>
    <message>
        <source>Barretta sul bordo</source>
        <translation>Bar on the edge</translation>
    </message>
    <message>
        <source>Sfondo tenue della riga</source>
        <translation>Soft row background</translation>
    </message>
    <message>
        <source>Cerchio della spunta colorato</source>
        <translation>Coloured tick circle</translation>
    </message>
    <message>
        <source>Note: niente</source>
        <translation>Notes: none</translation>
    </message>
    <message>
        <source>Note: una riga</source>
        <translation>Notes: one line</translation>
    </message>
    <message>
        <source>Note: tutto il testo</source>
        <translation>Notes: full text</translation>
    </message>
    <message>
        <source>Per urgenza</source>
        <translation>By urgency</translation>
    </message>
    <message>
        <source>Per mese di consegna</source>
        <translation>By delivery month</translation>
    </message>
    <message>
        <source>Come il Mac</source>
        <translation>Like the Mac</translation>
    </message>
    <message>
        <source>Chiaro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Scuro</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>In ritardo</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Senza data</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>L'elenco «%@» è in «%@»: sull'iPhone non arriva. In Promemoria trascinalo nell'account iCloud.</source>
        <translation>The list «%@» is in «%@»: it doesn’t reach the iPhone. In Reminders, drag it into the iCloud account.</translation>
    </message>
    <message>
        <source>Questi elenchi non sono in iCloud: %@. Sull'iPhone non arrivano. In Promemoria trascinali nell'account iCloud.</source>
        <translation>These lists aren’t in iCloud: %@. They don’t reach the iPhone. In Reminders, drag them into the iCloud account.</translation>
    </message>
    <message>
        <source>un altro account</source>
        <translation>another account</translation>
    </message>
    <message>
        <source>Ci sono due o più elenchi «Da smistare» in Promemoria: l'app li legge tutti, ma Siri ne usa uno solo. Cancellane uno in Promemoria, dopo averlo svuotato.</source>
        <translation>There are two or more «Da smistare» lists in Reminders: the app reads them all, but Siri uses only one. Delete one in Reminders after emptying it.</translation>
    </message>
    <message>
        <source>In «Prossime cose» ci sono righe non scritte dall'app: restano come sono. Le cose nuove vanno in «Da smistare».</source>
        <translation>«Prossime cose» has rows the app didn’t write: they stay as they are. New things go in «Da smistare».</translation>
    </message>
    <message>
        <source>Non sono riuscito a segnare fatto «%@», spuntato sull'iPhone: riprovo al prossimo controllo.</source>
        <translation>I couldn’t mark «%@» done, ticked on the iPhone: I’ll try again at the next check.</translation>
    </message>
    <message>
        <source>il progetto scelto non c'è più.</source>
        <translation>the chosen project is gone.</translation>
    </message>
    <message>
        <source>Scritto dall'app Kolva. Se sposti questo evento, la nuova data diventa la scadenza del task.</source>
        <translation>Written by the Kolva app. If you move this event, the new date becomes the task’s deadline.</translation>
    </message>
    <message>
        <source>l'evento salvato non ha un identificativo.</source>
        <translation>the saved event has no identifier.</translation>
    </message>
    <message>
        <source>il colore «%@» non è valido.</source>
        <translation>the colour «%@» isn’t valid.</translation>
    </message>
    <message>
        <source>Scritto dall'app Kolva: data chiave del lavoro. Per cambiarla apri il lavoro in Kolva.</source>
        <translation>Written by the Kolva app: a key date of the job. To change it, open the job in Kolva.</translation>
    </message>
    <message>
        <source>L'elenco «%@» non c'è più in Promemoria: «%@» non si aggiorna. Per ricrearlo, spegni e riaccendi «Un elenco in Promemoria per ogni progetto» in Impostazioni ▸ iPhone.</source>
        <translation>The list «%@» is no longer in Reminders: «%@» isn’t updated. To make it again, turn «Un elenco in Promemoria per ogni progetto» off and on in Settings ▸ iPhone.</translation>
    </message>
    <message>
        <source>L'elenco «%@» non c'è più in Promemoria: «%@» non si aggiorna. Dal menu del progetto puoi smettere di condividerlo, o condividerlo di nuovo.</source>
        <translation>The list «%@» is no longer in Reminders: «%@» isn’t updated. From the project’s menu you can stop sharing it, or share it again.</translation>
    </message>
    <message>
        <source>Hai rinominato «%@», ma in Promemoria esiste già un elenco «%@»: non rinomino l'elenco di questo progetto, che resta «%@». Cambia uno dei due nomi.</source>
        <translation>You renamed «%@», but Reminders already has a list «%@»: I’m not renaming this project’s list, which stays «%@». Change one of the two names.</translation>
    </message>
    <message>
        <source>In Promemoria esiste già un elenco «%@»: non lo uso per «%@», perché potrebbe essere di qualcun altro. Se è tuo, cancellalo o rinominalo in Promemoria.</source>
        <translation>Reminders already has a list «%@»: I’m not using it for «%@», because it might be someone else’s. If it’s yours, delete or rename it in Reminders.</translation>
    </message>
    <message>
        <source>Hai spostato «%@» in «%@», che è condiviso con altre persone: i task non passano da un progetto all'altro con la condivisione. Ho rimesso il promemoria in «%@».</source>
        <translation>You moved «%@» into «%@», which is shared with other people: tasks don’t pass from one project to another through sharing. I put the reminder back in «%@».</translation>
    </message>
    <message>
        <source>Hai spostato «%@» in «%@», che non è un progetto attivo di Kolva: il task resta in «%@» e ho rimesso il promemoria in «%@».</source>
        <translation>You moved «%@» into «%@», which isn’t an active Kolva project: the task stays in «%@» and I put the reminder back in «%@».</translation>
    </message>
    <message>
        <source>Hai spostato «%@» nell'elenco «%@» di Promemoria. Il task resta in «%@», con un promemoria nuovo nel suo elenco; quello che hai spostato non lo tocco più.</source>
        <translation>You moved «%@» into the Reminders list «%@». The task stays in «%@», with a new reminder in its own list; I won’t touch the one you moved again.</translation>
    </message>
    <message>
        <source>Segna fatto</source>
        <translation>Mark done</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Cosa aggiungi</source>
        <translation>What you add</translation>
    </message>
    <message>
        <source>Ctrl+1 %@ · Ctrl+2 Foto · Ctrl+3 Video. Foto e Video creano un lavoro con il nome che scrivi.</source>
        <translation>Ctrl+1 %@ · Ctrl+2 Photo · Ctrl+3 Video. Photo and Video create a job with the name you type.</translation>
    </message>
    <message>
        <source>Lavoro %@</source>
        <translation>Job %@</translation>
    </message>
    <message>
        <source>È uscita Kolva %@. La installi con il gestore dei pacchetti.</source>
        <translation>Kolva %@ is out. Install it with the package manager.</translation>
    </message>
    <message>
        <source>Hai già l'ultima versione di Kolva.</source>
        <translation>You already have the latest version of Kolva.</translation>
    </message>
    <message>
        <source>Il controllo degli aggiornamenti non è riuscito.</source>
        <translation>The update check did not succeed.</translation>
    </message>
    <message>
        <source>Aggiornamenti</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
    <message>
        <source>Apri il messaggio di Mail collegato</source>
        <translation>Open the linked Mail message</translation>
    </message>
    <message>
        <source>Aspetto</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Aspetto…</source>
        <translation>Waiting for…</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancellare «%@»?</source>
        <translation>Delete “%@”?</translation>
    </message>
    <message>
        <source>Checklist: %lld su %lld</source>
        <translation>Checklist: %lld of %lld</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Colore %@</source>
        <translation>Colour %@</translation>
    </message>
    <message>
        <source>Da chi o da cosa (facoltativo)</source>
        <translation>From whom or what (optional)</translation>
    </message>
    <message>
        <source>Da smistare · %lld</source>
        <translation>To sort · %lld</translation>
    </message>
    <message>
        <source>Da smistare</source>
        <translation>To sort</translation>
    </message>
    <message>
        <source>FATTURA</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <source>Fatto: «%@»</source>
        <translation>Done: “%@”</translation>
    </message>
    <message>
        <source>Fattura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Forse è stato cancellato.</source>
        <translation>It may have been deleted.</translation>
    </message>
    <message>
        <source>Gli elenchi di oggetti da riusare nei task (Ctrl+Shift+L)</source>
        <translation>The lists of items to reuse in tasks (Ctrl+Shift+L)</translation>
    </message>
    <message>
        <source>Il task sparisce per sempre.</source>
        <translation>The task is gone for good.</translation>
    </message>
    <message>
        <source>Importa da Promemoria</source>
        <translation>Import from Reminders</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Kit attrezzatura</source>
        <translation>Equipment kits</translation>
    </message>
    <message>
        <source>Le cose arrivate e non ancora divise in task (Ctrl+2)</source>
        <translation>What has come in and is not yet split into tasks (Ctrl+2)</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Nuovo progetto</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Progetto non trovato</source>
        <translation>Project not found</translation>
    </message>
    <message>
        <source>Rimette il task tra quelli da fare (Ctrl+Z)</source>
        <translation>Puts the task back among those to do (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Scrivi o detta una cosa da fare: l'AI del Mac la divide in task, tu confermi</source>
        <translation>Type or dictate something to do: the Mac's AI splits it into tasks, you confirm</translation>
    </message>
    <message>
        <source>Segna fatto «%@»</source>
        <translation>Mark “%@” done</translation>
    </message>
    <message>
        <source>Task cancellato</source>
        <translation>Task deleted</translation>
    </message>
    <message>
        <source>Tembrix Kolva — PROVA · dati di esempio</source>
        <translation>Tembrix Kolva — TEST · sample data</translation>
    </message>
    <message>
        <source>Tembrix Kolva</source>
        <translation>Tembrix Kolva</translation>
    </message>
    <message>
        <source>da Promemoria</source>
        <translation>from Reminders</translation>
    </message>
    <message>
        <source>dal Mac</source>
        <translation>from the Mac</translation>
    </message>
    <message>
        <source>dall'iPhone</source>
        <translation>from the iPhone</translation>
    </message>
    <message>
        <source>domani</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>ieri</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>kit</source>
        <translation>kit</translation>
    </message>
    <message>
        <source>lista</source>
        <translation>list</translation>
    </message>
    <message>
        <source>oggi</source>
        <translation>today</translation>
    </message>
    <message>
        <source>«%@» esce dalla prossima cosa e resta tra i task «In attesa». Dopo %lld giorni ti suggerisco di sollecitare.</source>
        <translation>“%@” leaves the next thing and stays among the “Waiting” tasks. After %lld days I will suggest a follow-up.</translation>
    </message>
    <message>
        <source>＋ Scrivi o detta</source>
        <translation>＋ Type or dictate</translation>
    </message>
    <message>
        <source>Kolva</source>
        <translation>Kolva</translation>
    </message>
    <message>
        <source>Informazioni su Kolva</source>
        <translation>About Kolva</translation>
    </message>
    <message>
        <source>Tembrix Kolva: progetti, task e scadenze.</source>
        <translation>Tembrix Kolva: projects, tasks and deadlines.</translation>
    </message>
    <message>
        <source>Controlla aggiornamenti…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Voce nella barra dei menu…</source>
        <translation>Menu Bar Item…</translation>
    </message>
    <message>
        <source>Impostazioni…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Esci da Kolva</source>
        <translation>Quit Kolva</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Detta una cosa da fare…</source>
        <translation>Dictate Something to Do…</translation>
    </message>
    <message>
        <source>Scrivi o detta…</source>
        <translation>Write or Dictate…</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Alt+Spazio</source>
        <translation>Alt+Space</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Spazio</source>
        <translation>Ctrl+Alt+Space</translation>
    </message>
    <message>
        <source>Maiusc+Alt+Spazio</source>
        <translation>Shift+Alt+Space</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>File ▸ Scrivi o detta…</source>
        <translation>File ▸ Write or Dictate…</translation>
    </message>
    <message>
        <source>Scrivi o detta</source>
        <translation>Write or dictate</translation>
    </message>
    <message>
        <source>Rimanda</source>
        <translation>Defer</translation>
    </message>
    <message>
        <source>Sposta in</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>Cancella…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>macOS non ha accettato %@: forse un'altra app usa già questa combinazione. Scegline un'altra.</source>
        <translation>macOS did not accept %@: perhaps another app already uses this combination. Choose another one.</translation>
    </message>
    <message>
        <source>Apri Tembrix Kolva</source>
        <translation>Open Tembrix Kolva</translation>
    </message>
    <message>
        <source>Da smistare (%lld)</source>
        <translation>To sort (%lld)</translation>
    </message>
    <message>
        <source>1 task in ritardo</source>
        <translation>1 task overdue</translation>
    </message>
    <message>
        <source>%lld task in ritardo</source>
        <translation>%lld tasks overdue</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Kolva, %lld in ritardo</source>
        <translation>Kolva, %lld overdue</translation>
    </message>
    <message>
        <source>Raggruppa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Mostra</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Colori dei task</source>
        <translation>Task Colours</translation>
    </message>
    <message>
        <source>Cambia le note</source>
        <translation>Cycle Notes</translation>
    </message>
    <message>
        <source>Nessun colore</source>
        <translation>No Colour</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Per urgenza o per mese, colori, note</source>
        <translation>By urgency or by month, colours, notes</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Aggiungi come %@</source>
        <translation>Add as %@</translation>
    </message>
    <message>
        <source>Nuovo progetto…</source>
        <translation>New Project…</translation>
    </message>
    <message>
        <source>Nuovo task</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Importa da Promemoria…</source>
        <translation>Import from Reminders…</translation>
    </message>
    <message>
        <source>Cruscotto</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Nascondi dettagli del task</source>
        <translation>Hide Task Details</translation>
    </message>
    <message>
        <source>Apri il task intero</source>
        <translation>Open Full Task</translation>
    </message>
    <message>
        <source>Non aspetto più</source>
        <translation>Stop Waiting</translation>
    </message>
    <message>
        <source>Ho sollecitato</source>
        <translation>I Followed Up</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Ocra</source>
        <translation>Ochre</translation>
    </message>
    <message>
        <source>Arancio</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Turchese</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>scaduta %@</source>
        <translation>overdue %@</translation>
    </message>
    <message>
        <source>sollecitare?</source>
        <translation>follow up?</translation>
    </message>
    <message>
        <source>Aspetti da %lld giorni o più: «Ho sollecitato» fa ripartire il conteggio da oggi</source>
        <translation>You have been waiting %lld days or more: “I followed up” restarts the count from today</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Condiviso tramite Promemoria</source>
        <translation>Shared through Reminders</translation>
    </message>
    <message>
        <source>Condiviso</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>%lld°</source>
        <translation>%lld°</translation>
    </message>
    <message>
        <source>in pausa</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>Prossima cosa</source>
        <translation>Next up</translation>
    </message>
    <message>
        <source>Niente da fare</source>
        <translation>Nothing to do</translation>
    </message>
    <message>
        <source>Scadenza più vicina</source>
        <translation>Nearest deadline</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 task fermo</source>
        <translation>1 task on hold</translation>
    </message>
    <message>
        <source>%lld task fermi</source>
        <translation>%lld tasks on hold</translation>
    </message>
    <message>
        <source>nessun task</source>
        <translation>no tasks</translation>
    </message>
    <message>
        <source>nessun altro task</source>
        <translation>no other tasks</translation>
    </message>
    <message>
        <source>altro 1 task</source>
        <translation>1 more task</translation>
    </message>
    <message>
        <source>altri %lld task</source>
        <translation>%lld more tasks</translation>
    </message>
    <message>
        <source> · %lld in attesa</source>
        <translation> · %lld waiting</translation>
    </message>
    <message>
        <source>Apre il progetto. Trascina per cambiare la classifica.</source>
        <translation>Opens the project. Drag to change the ranking.</translation>
    </message>
    <message>
        <source>%lld in ritardo</source>
        <translation>%lld overdue</translation>
    </message>
    <message>
        <source>%lld questa settimana</source>
        <translation>%lld this week</translation>
    </message>
    <message>
        <source>niente in scadenza questa settimana</source>
        <translation>nothing due this week</translation>
    </message>
    <message>
        <source>1 progetto attivo</source>
        <translation>1 active project</translation>
    </message>
    <message>
        <source>%lld progetti attivi</source>
        <translation>%lld active projects</translation>
    </message>
    <message>
        <source>ADESSO</source>
        <translation>NOW</translation>
    </message>
    <message>
        <source>Crea il primo progetto con «Nuovo progetto», oppure porta qui i tuoi task da File ▸ Importa da Promemoria…</source>
        <translation>Create your first project with “New project”, or bring your tasks here with File ▸ Import from Reminders…</translation>
    </message>
    <message>
        <source>Niente da fare nei progetti attivi.</source>
        <translation>Nothing to do in the active projects.</translation>
    </message>
    <message>
        <source>IN ATTESA · %lld</source>
        <translation>WAITING · %lld</translation>
    </message>
    <message>
        <source>Archiviati (%lld)</source>
        <translation>Archived (%lld)</translation>
    </message>
    <message>
        <source>Nuovo progetto (Ctrl+Shift+N)</source>
        <translation>New project (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>Metti in pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Riattiva</source>
        <translation>Reactivate</translation>
    </message>
    <message>
        <source>Archivia</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Sposta in cima</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>Sposta su</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Sposta giù</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Apri il progetto</source>
        <translation>Open the project</translation>
    </message>
    <message>
        <source>Accesso a calendari e promemoria</source>
        <translation>Access to calendars and reminders</translation>
    </message>
    <message>
        <source>Elenchi</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Questa settimana</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Più avanti</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Senza scadenza · trascina per ordinare</source>
        <translation>No deadline · drag to reorder</translation>
    </message>
    <message>
        <source>%@ · %lld%@</source>
        <translation>%@ · %lld%@</translation>
    </message>
    <message>
        <source> · trascina per ordinare</source>
        <translation> · drag to reorder</translation>
    </message>
    <message>
        <source>In attesa · %lld</source>
        <translation>Waiting · %lld</translation>
    </message>
    <message>
        <source>Fatti (%lld)</source>
        <translation>Done (%lld)</translation>
    </message>
    <message>
        <source>Segna da fare</source>
        <translation>Mark as to do</translation>
    </message>
    <message>
        <source>Segna da fare «%@»</source>
        <translation>Mark “%@” as to do</translation>
    </message>
    <message>
        <source>Niente da fare: i task aperti aspettano qualcun altro.</source>
        <translation>Nothing to do: the open tasks are waiting for someone else.</translation>
    </message>
    <message>
        <source>Nessun task aperto. Aggiungine uno qui sotto.</source>
        <translation>No open tasks. Add one below.</translation>
    </message>
    <message>
        <source>Progetto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Rinomina…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Abbreviazioni…</source>
        <translation>Abbreviations…</translation>
    </message>
    <message>
        <source>Altro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Progetto normale</source>
        <translation>Regular project</translation>
    </message>
    <message>
        <source>Aggiungi le fasi di un modello</source>
        <translation>Add the phases of a template</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Save as template…</translation>
    </message>
    <message>
        <source>In pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Archiviato</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>Rinomina il progetto</source>
        <translation>Rename the project</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rinomina</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Abbreviazioni</source>
        <translation>Abbreviations</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>Nome del modello</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Ora invita chi vuoi da Promemoria</source>
        <translation>Now invite whoever you like from Reminders</translation>
    </message>
    <message>
        <source>Apri Promemoria</source>
        <translation>Open Reminders</translation>
    </message>
    <message>
        <source>Più tardi</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Condivisione non riuscita</source>
        <translation>Sharing failed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Condividi con altre persone…</source>
        <translation>Share with other people…</translation>
    </message>
    <message>
        <source>Smetti di condividere…</source>
        <translation>Stop sharing…</translation>
    </message>
    <message>
        <source>Smetti di condividere</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>Rinomina, abbreviazioni, colore, condivisione, pausa, archivio</source>
        <translation>Rename, abbreviations, colour, sharing, pause, archive</translation>
    </message>
    <message>
        <source>Condiviso in Promemoria: «%@»</source>
        <translation>Shared in Reminders: “%@”</translation>
    </message>
    <message>
        <source>Apri Promemoria per invitare altre persone</source>
        <translation>Open Reminders to invite other people</translation>
    </message>
    <message>
        <source>Elenco per l'iPhone: «%@»</source>
        <translation>List for the iPhone: “%@”</translation>
    </message>
    <message>
        <source>Smettere di condividere «%@»?</source>
        <translation>Stop sharing “%@”?</translation>
    </message>
    <message>
        <source>I task restano qui come sono e non si aggiornano più. L'elenco «%@» resta in Promemoria: per togliere le altre persone, smetti di condividerlo anche lì.</source>
        <translation>The tasks stay here as they are and no longer update. The list “%@” stays in Reminders: to remove the other people, stop sharing it there too.</translation>
    </message>
    <message>
        <source>Ho creato in Promemoria l'elenco «%@» con i task aperti del progetto. In Promemoria fai clic destro sull'elenco ▸ Condividi elenco e invita le persone. Chi ha Kolva lo vede comparire nel suo cruscotto; gli altri lo usano in Promemoria.</source>
        <translation>I created the list “%@” in Reminders with the project's open tasks. In Reminders, right-click the list ▸ Share List and invite people. Those who have Kolva see it appear on their dashboard; the others use it in Reminders.</translation>
    </message>
    <message>
        <source>Separate da virgole, per esempio «ROS, sposi». Servono a riconoscere il progetto quando scrivi o detti.</source>
        <translation>Separated by commas, for example “ROS, sposi”. They help recognise the project when you type or dictate.</translation>
    </message>
    <message>
        <source>I task di questo lavoro, con le scadenze che seguono riprese e consegna, diventano un modello tuo: lo ritrovi in «I miei…» e nelle Impostazioni.</source>
        <translation>This job's tasks, with the deadlines that follow the shoot and the delivery, become a template of your own: you find it under “Mine…” and in Settings.</translation>
    </message>
</context>
</TS>
