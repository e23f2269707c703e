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
        <source>I task di questo elenco non sono entrati nell'app (Promemoria non è stato toccato). Riprova l'importazione (File ▸ Importa da Promemoria…); se torna, %@.</source>
        <translation>The tasks of this list didn’t get into the app (Reminders was not touched). Try the import again (File ▸ Import from Reminders…); if it happens again, %@.</translation>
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
        <source>Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se torna, %@.</source>
        <translation>I can’t read the tasks to update the «Scadenze» calendar. Press Retry; if it happens again, %@.</translation>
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
        <source>Calendario non ha accettato la modifica: %@</source>
        <translation>Calendar didn’t accept the change: %@</translation>
    </message>
    <message>
        <source>Il calendario «Scadenze» non c'è più: forse è stato cancellato in Calendario. Le scadenze non vengono scritte finché non premi «Ricrea «Scadenze»».</source>
        <translation>The «Scadenze» calendar is gone: perhaps it was deleted in Calendar. Deadlines aren’t written until you press “Recreate «Scadenze»”.</translation>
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
        <source>un altro account</source>
        <translation>another account</translation>
    </message>
    <message>
        <source>In «Prossime cose» ci sono righe non scritte dall'app: restano come sono. Le cose nuove vanno in «Da smistare».</source>
        <translation>«Prossime cose» has rows the app didn’t write: they stay as they are. New things go in «Da smistare».</translation>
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
        <source>L'elenco «%@» non c'è più in Promemoria: «%@» non si aggiorna. Dal menu del progetto puoi smettere di condividerlo, o condividerlo di nuovo.</source>
        <translation>The list «%@» is no longer in Reminders: «%@» isn’t updated. From the project’s menu you can stop sharing it, or share it again.</translation>
    </message>
    <message>
        <source>Hai rinominato «%@», ma in Promemoria esiste già un elenco «%@»: non rinomino l'elenco di questo progetto, che resta «%@». Cambia uno dei due nomi.</source>
        <translation>You renamed «%@», but Reminders already has a list «%@»: I’m not renaming this project’s list, which stays «%@». Change one of the two names.</translation>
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
        <source>Aspetto</source>
        <comment>Tema dell'app: chiaro, scuro o uguale al Mac. Non è «Aspetto…» delle attese.</comment>
        <translation>Appearance</translation>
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
        <source>Smettere di condividere «%@»?</source>
        <translation>Stop sharing “%@”?</translation>
    </message>
    <message>
        <source>Separate da virgole, per esempio «ROS, sposi». Servono a riconoscere il progetto quando scrivi o detti.</source>
        <translation>Separated by commas, for example “ROS, sposi”. They help recognise the project when you type or dictate.</translation>
    </message>
    <message>
        <source>I task di questo lavoro, con le scadenze che seguono riprese e consegna, diventano un modello tuo: lo ritrovi in «I miei…» e nelle Impostazioni.</source>
        <translation>This job's tasks, with the deadlines that follow the shoot and the delivery, become a template of your own: you find it under “Mine…” and in Settings.</translation>
    </message>
    <message>
        <source>Ho capito</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Riprova</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ricrea «Scadenze»</source>
        <translation>Recreate “Scadenze”</translation>
    </message>
    <message>
        <source>Widget non ancora aggiornato.</source>
        <translation>Widget not updated yet.</translation>
    </message>
    <message>
        <source>Widget aggiornato alle %@.</source>
        <translation>Widget updated at %@.</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» spento: con questi dati l'app non scrive nel tuo Calendario.</source>
        <translation>“Scadenze” calendar off: with this data the app does not write to your Calendar.</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» non aggiornato: vedi l'avviso in cima.</source>
        <translation>“Scadenze” calendar not updated: see the notice at the top.</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» in attesa del permesso di Calendario.</source>
        <translation>“Scadenze” calendar waiting for Calendar permission.</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» aggiornato alle %@.</source>
        <translation>“Scadenze” calendar updated at %@.</translation>
    </message>
    <message>
        <source>Promemoria spento: con questi dati l'app non legge né scrive i tuoi Promemoria.</source>
        <translation>Reminders off: with this data the app neither reads nor writes your Reminders.</translation>
    </message>
    <message>
        <source>Promemoria non aggiornato: vedi l'avviso in cima.</source>
        <translation>Reminders not updated: see the notice at the top.</translation>
    </message>
    <message>
        <source>Promemoria in attesa del permesso.</source>
        <translation>Reminders waiting for permission.</translation>
    </message>
    <message>
        <source>«Da smistare» e «Prossime cose» controllati alle %@.</source>
        <translation>“Da smistare” and “Prossime cose” checked at %@.</translation>
    </message>
    <message>
        <source>Scadenza di «%@» spostata a %@ da Calendario</source>
        <translation>Deadline of “%@” moved to %@ from Calendar</translation>
    </message>
    <message>
        <source>elenco</source>
        <translation>list</translation>
    </message>
    <message>
        <source>elenchi</source>
        <translation>lists</translation>
    </message>
    <message>
        <source>Crea gli elenchi</source>
        <translation>Create the lists</translation>
    </message>
    <message>
        <source>«%@» è stato condiviso con te in Promemoria.</source>
        <translation>“%@” was shared with you in Reminders.</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Aggiungi ai progetti</source>
        <translation>Add to projects</translation>
    </message>
    <message>
        <source>Matrimonio Rossi</source>
        <translation>Rossi Wedding</translation>
    </message>
    <message>
        <source>ROS, sposi</source>
        <translation>ROS, couple</translation>
    </message>
    <message>
        <source>Le abbreviazioni, separate da virgole, servono a riconoscere il progetto quando scrivi o detti.</source>
        <translation>Abbreviations, separated by commas, help recognise the project when you type or dictate.</translation>
    </message>
    <message>
        <source>Crea progetto</source>
        <translation>Create project</translation>
    </message>
    <message>
        <source>Crea lavoro %@</source>
        <translation>Create %@ job</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Progetto non attivo: non compare nel resoconto</source>
        <translation>Project not active: not in the overview</translation>
    </message>
    <message>
        <source>Nel resoconto: %@</source>
        <translation>In the overview: %@</translation>
    </message>
    <message>
        <source> · è ora di sollecitare</source>
        <translation> · time to follow up</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Come nelle Impostazioni (%lld giorni)</source>
        <translation>As in Settings (%lld days)</translation>
    </message>
    <message>
        <source>%lld giorni</source>
        <translation>%lld days</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>Il task torna tra quelli da fare, con la sua scadenza</source>
        <translation>The task goes back among those to do, with its deadline</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Scadenza</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Con scadenza</source>
        <translation>With deadline</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Con ora</source>
        <translation>With time</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Il task dipende da qualcun altro: esce dalla prossima cosa e resta in «In attesa» (Ctrl+Alt+A)</source>
        <translation>The task depends on someone else: it leaves the next thing and stays in “Waiting” (Ctrl+Alt+A)</translation>
    </message>
    <message>
        <source>In attesa</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Da chi o da cosa</source>
        <translation>From whom or what</translation>
    </message>
    <message>
        <source>Il conteggio dei giorni riparte da oggi</source>
        <translation>The day count starts again from today</translation>
    </message>
    <message>
        <source>Il task torna tra quelli da fare</source>
        <translation>The task goes back among those to do</translation>
    </message>
    <message>
        <source>Sollecitare dopo</source>
        <translation>Follow up after</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Messaggio di Mail</source>
        <translation>Mail message</translation>
    </message>
    <message>
        <source>Trascina qui un messaggio di Mail (anche sulla riga del task): resta il collegamento, e si apre anche senza internet.</source>
        <translation>Drag a Mail message here (or onto the task's row): the link stays, and it opens even without internet.</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Aggiunto</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Fatto</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Chiude il pannello (Esc)</source>
        <translation>Closes the panel (Esc)</translation>
    </message>
    <message>
        <source>Aggiungi un task</source>
        <translation>Add a task</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vuoi le fasi del lavoro?</source>
        <translation>Do you want the job's phases?</translation>
    </message>
    <message>
        <source>Oppure aggiungi i task a mano.</source>
        <translation>Or add the tasks by hand.</translation>
    </message>
    <message>
        <source>I miei…</source>
        <translation>Mine…</translation>
    </message>
    <message>
        <source>Crea i task di «%@», con le scadenze che seguono le date di riprese e consegna</source>
        <translation>Creates the tasks of “%@”, with deadlines that follow the shoot and delivery dates</translation>
    </message>
    <message>
        <source>+ %@</source>
        <translation>+ %@</translation>
    </message>
    <message>
        <source>Cambia o togli la data di %@</source>
        <translation>Change or remove the %@ date</translation>
    </message>
    <message>
        <source>Aggiungi la data di %@ (facoltativa)</source>
        <translation>Add the %@ date (optional)</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Metti la data</source>
        <translation>Set the date</translation>
    </message>
    <message>
        <source>Togli la data</source>
        <translation>Remove the date</translation>
    </message>
    <message>
        <source>%@ La frase è in «Da smistare»: lì la dividi a mano.</source>
        <translation>%@ The sentence is in «Da smistare»: split it by hand there.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%lld completati, restano fuori</source>
        <translation>%lld completed, left out</translation>
    </message>
    <message>
        <source>%lld elenchi</source>
        <translation>%lld lists</translation>
    </message>
    <message>
        <source>%lld già importati, restano fuori</source>
        <translation>%lld already imported, left out</translation>
    </message>
    <message>
        <source>%lld task</source>
        <translation>%lld tasks</translation>
    </message>
    <message>
        <source>%lld task da importare</source>
        <translation>%lld tasks to import</translation>
    </message>
    <message>
        <source>%lld task importati</source>
        <translation>%lld tasks imported</translation>
    </message>
    <message>
        <source>%lld voci</source>
        <translation>%lld items</translation>
    </message>
    <message>
        <source>1 elenco</source>
        <translation>1 list</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 task</translation>
    </message>
    <message>
        <source>1 task da importare</source>
        <translation>1 task to import</translation>
    </message>
    <message>
        <source>1 task importato</source>
        <translation>1 task imported</translation>
    </message>
    <message>
        <source>1 voce</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>Aggiungi %lld task</source>
        <translation>Add %lld tasks</translation>
    </message>
    <message>
        <source>Aggiungi 1 task</source>
        <translation>Add 1 task</translation>
    </message>
    <message>
        <source>Butta la frase</source>
        <translation>Throw the sentence away</translation>
    </message>
    <message>
        <source>Chiude senza salvare la frase</source>
        <translation>Closes without saving the sentence</translation>
    </message>
    <message>
        <source>Ci vogliono 10–20 secondi. La frase è già in «Da smistare»: puoi chiudere, la proposta la segue.</source>
        <translation>It takes 10–20 seconds. The sentence is already in «Da smistare»: you can close, the proposal follows it.</translation>
    </message>
    <message>
        <source>Con i dati di prova, o se l'archivio non si apre, l'importazione è spenta: l'app non legge i tuoi Promemoria.</source>
        <translation>With sample data, or when the store does not open, importing is off: the app does not read your Reminders.</translation>
    </message>
    <message>
        <source>Crea i task e toglie la voce da «Da smistare»</source>
        <translation>Creates the tasks and takes the item out of «Da smistare»</translation>
    </message>
    <message>
        <source>Crea i task spuntati</source>
        <translation>Creates the ticked tasks</translation>
    </message>
    <message>
        <source>Crea il lavoro col nome scritto</source>
        <translation>Creates the job with the name typed</translation>
    </message>
    <message>
        <source>Detta</source>
        <translation>Dictate</translation>
    </message>
    <message>
        <source>Dividi in task</source>
        <translation>Split into tasks</translation>
    </message>
    <message>
        <source>Entreranno %@ da %@.</source>
        <translation>%@ will come in from %@.</translation>
    </message>
    <message>
        <source>Il progetto di qualche riga non c'è più: sceglilo di nuovo.</source>
        <translation>The project of some row is gone: choose it again.</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importo…</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>In Promemoria non ci sono elenchi da importare.</source>
        <translation>There are no lists to import in Reminders.</translation>
    </message>
    <message>
        <source>Includi</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>L'AI sta dividendo la frase… Intanto puoi dividerla a mano.</source>
        <translation>The AI is splitting the sentence… Meanwhile you can split it by hand.</translation>
    </message>
    <message>
        <source>La frase resta in «Da smistare»; la proposta dell'AI la segue</source>
        <translation>The sentence stays in «Da smistare»; the AI's proposal follows it</translation>
    </message>
    <message>
        <source>La voce sparisce da «Da smistare».</source>
        <translation>The item disappears from «Da smistare».</translation>
    </message>
    <message>
        <source>Leggo i nomi degli elenchi…</source>
        <translation>Reading the names of the lists…</translation>
    </message>
    <message>
        <source>Metti in «Da smistare»</source>
        <translation>Put in «Da smistare»</translation>
    </message>
    <message>
        <source>Negli elenchi spuntati non c'è niente di nuovo da importare.</source>
        <translation>There is nothing new to import in the ticked lists.</translation>
    </message>
    <message>
        <source>Nessun elenco spuntato.</source>
        <translation>No list ticked.</translation>
    </message>
    <message>
        <source>Niente da smistare</source>
        <translation>Nothing to sort</translation>
    </message>
    <message>
        <source>Nome del lavoro %@</source>
        <translation>Name of the %@ job</translation>
    </message>
    <message>
        <source>Nome del nuovo progetto</source>
        <translation>Name of the new project</translation>
    </message>
    <message>
        <source>Non sono riuscito a creare il lavoro.</source>
        <translation>I could not create the job.</translation>
    </message>
    <message>
        <source>Nuovo lavoro %@ · con Invio nasce subito col nome che scrivi, i dettagli li metti dopo aprendolo.</source>
        <translation>New %@ job · with Return it is created at once with the name you type; add the details later by opening it.</translation>
    </message>
    <message>
        <source>Ogni riga ha bisogno di un titolo e di un progetto</source>
        <translation>Every row needs a title and a project</translation>
    </message>
    <message>
        <source>Ogni riga spuntata ha bisogno di un titolo e di un progetto</source>
        <translation>Every ticked row needs a title and a project</translation>
    </message>
    <message>
        <source>Per ROS entro venerdì mandare l'album, prima però confermare il formato…</source>
        <translation>For ROS by Friday send the album, but first confirm the format…</translation>
    </message>
    <message>
        <source>Proposta dell'AI pronta: %lld task.</source>
        <translation>AI proposal ready: %lld tasks.</translation>
    </message>
    <message>
        <source>Proposta dell'AI pronta: 1 task.</source>
        <translation>AI proposal ready: 1 task.</translation>
    </message>
    <message>
        <source>Proposta dell'AI: controlla progetto e data di ogni riga prima di aggiungere.</source>
        <translation>AI proposal: check the project and date of every row before adding.</translation>
    </message>
    <message>
        <source>Proposta · togli la spunta a ciò che non vuoi, correggi progetto e data</source>
        <translation>Proposal · untick what you don't want, correct project and date</translation>
    </message>
    <message>
        <source>Scadenza %@</source>
        <translation>Deadline %@</translation>
    </message>
    <message>
        <source>Scadenza a un'ora precisa</source>
        <translation>Deadline at a set time</translation>
    </message>
    <message>
        <source>Scadenza in Promemoria: %@</source>
        <translation>Due in Reminders: %@</translation>
    </message>
    <message>
        <source>Scegli il progetto…</source>
        <translation>Choose the project…</translation>
    </message>
    <message>
        <source>Sostituisce le righe qui sotto con quelle proposte dall'AI</source>
        <translation>Replaces the rows below with those the AI proposed</translation>
    </message>
    <message>
        <source>Spunta gli elenchi da importare e scegli dove metterli. Entrano solo i promemoria non completati, con scadenza e note. Promemoria resta com'è: l'app legge e basta.</source>
        <translation>Tick the lists to import and choose where to put them. Only reminders not completed come in, with deadline and notes. Reminders stays as it is: the app only reads.</translation>
    </message>
    <message>
        <source>Spuntata: il task entra</source>
        <translation>Ticked: the task goes in</translation>
    </message>
    <message>
        <source>Sto dividendo…</source>
        <translation>Splitting…</translation>
    </message>
    <message>
        <source>Titolo del task</source>
        <translation>Task title</translation>
    </message>
    <message>
        <source>Togli la riga</source>
        <translation>Remove the row</translation>
    </message>
    <message>
        <source>Togli questa riga</source>
        <translation>Remove this row</translation>
    </message>
    <message>
        <source>Togli senza task…</source>
        <translation>Remove without tasks…</translation>
    </message>
    <message>
        <source>Toglie la frase da «Da smistare» senza aggiungere task</source>
        <translation>Takes the sentence out of «Da smistare» without adding tasks</translation>
    </message>
    <message>
        <source>Togliere la voce senza aggiungere task?</source>
        <translation>Remove the item without adding tasks?</translation>
    </message>
    <message>
        <source>Usa la proposta</source>
        <translation>Use the proposal</translation>
    </message>
    <message>
        <source>«%@» → %@: niente di nuovo da importare.</source>
        <translation>«%@» → %@: nothing new to import.</translation>
    </message>
    <message>
        <source>«%@»: il progetto scelto non c'è più, non ho importato niente.</source>
        <translation>«%@»: the chosen project is gone, nothing was imported.</translation>
    </message>
    <message>
        <source>«%@»: niente di nuovo da importare, nessun progetto creato.</source>
        <translation>«%@»: nothing new to import, no project created.</translation>
    </message>
    <message>
        <source>«%@»: non importato. %@</source>
        <translation>«%@»: not imported. %@</translation>
    </message>
    <message>
        <source>＋ Un'altra riga</source>
        <translation>＋ Another row</translation>
    </message>
    <message>
        <source>%@ copia</source>
        <translation>%@ copy</translation>
    </message>
    <message>
        <source>Aggiungi le righe di «%@»; se cambi il %@, cambiano anche qui</source>
        <translation>Add the rows of “%@”; if you change the %@, they change here too</translation>
    </message>
    <message>
        <source>Aggiungi righe da un kit…</source>
        <translation>Add rows from a kit…</translation>
    </message>
    <message>
        <source>Aggiungi righe da una lista…</source>
        <translation>Add rows from a list…</translation>
    </message>
    <message>
        <source>Aggiungi un oggetto</source>
        <translation>Add an item</translation>
    </message>
    <message>
        <source>Aggiungi una riga…</source>
        <translation>Add a row…</translation>
    </message>
    <message>
        <source>Ancora nessun %@</source>
        <translation>No %@ yet</translation>
    </message>
    <message>
        <source>Ancora nessun %@: creane uno da Vista ▸ %@</source>
        <translation>No %@ yet: create one from View ▸ %@</translation>
    </message>
    <message>
        <source>Checklist · %lld di %lld</source>
        <translation>Checklist · %lld of %lld</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Crea un %@ nuovo</source>
        <translation>Create a new %@</translation>
    </message>
    <message>
        <source>Da fare: %@</source>
        <translation>To do: %@</translation>
    </message>
    <message>
        <source>Duplica il %@</source>
        <translation>Duplicate the %@</translation>
    </message>
    <message>
        <source>Duplica…</source>
        <translation>Duplicate…</translation>
    </message>
    <message>
        <source>Elimina il %@</source>
        <translation>Delete the %@</translation>
    </message>
    <message>
        <source>Elimina il %@…</source>
        <translation>Delete the %@…</translation>
    </message>
    <message>
        <source>Eliminare «%@»?</source>
        <translation>Delete “%@”?</translation>
    </message>
    <message>
        <source>Fatta: %@</source>
        <translation>Done: %@</translation>
    </message>
    <message>
        <source>Le righe di questo task diventano un %@ nuovo, tutte da fare. Il task tiene le sue.</source>
        <translation>The rows of this task become a new %@, all to do. The task keeps its own.</translation>
    </message>
    <message>
        <source>Le righe di un %@ entrano nella checklist e lo seguono se lo cambi</source>
        <translation>The rows of a %@ join the checklist and follow it if you change it</translation>
    </message>
    <message>
        <source>Le righe diventano un %@ da riusare, in «%@»</source>
        <translation>The rows become a %@ to reuse, in “%@”</translation>
    </message>
    <message>
        <source>Le sue righe restano nei task che lo usano, come righe tue: non si perde niente.</source>
        <translation>Its rows stay in the tasks that use it, as your own rows: nothing is lost.</translation>
    </message>
    <message>
        <source>Lo stesso oggetto è in più kit: una riga sola</source>
        <translation>The same item is in several kits: one row only</translation>
    </message>
    <message>
        <source>Nuovo %@</source>
        <translation>New %@</translation>
    </message>
    <message>
        <source>Nuovo %@…</source>
        <translation>New %@…</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Riga</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Rinomina il %@</source>
        <translation>Rename the %@</translation>
    </message>
    <message>
        <source>Salva come %@</source>
        <translation>Save as %@</translation>
    </message>
    <message>
        <source>Salva come %@…</source>
        <translation>Save as %@…</translation>
    </message>
    <message>
        <source>Scegli i %@ da cui prendere le righe</source>
        <translation>Choose the %@ to take the rows from</translation>
    </message>
    <message>
        <source>Segna fatta</source>
        <translation>Mark done</translation>
    </message>
    <message>
        <source>Stacca «%@»: le sue righe restano, come righe tue</source>
        <translation>Detach “%@”: its rows stay, as your own rows</translation>
    </message>
    <message>
        <source>Togli «%@»</source>
        <translation>Remove “%@”</translation>
    </message>
    <message>
        <source>Toglie l'oggetto dal kit e dai task che lo usano</source>
        <translation>Removes the item from the kit and from the tasks that use it</translation>
    </message>
    <message>
        <source>Toglie la riga</source>
        <translation>Removes the row</translation>
    </message>
    <message>
        <source>Un kit è un elenco di oggetti (Kit drone, Kit inverno…): lo scegli nel passo «Attrezzatura» di un lavoro. Si può anche salvare da una checklist.</source>
        <translation>A kit is a list of items (Drone kit, Winter kit…): you choose it in the “Equipment” step of a job. It can also be saved from a checklist.</translation>
    </message>
    <message>
        <source>Una lista è un elenco di oggetti (Valigia, Kit trasloco…) che riusi nei task. Si può anche salvare da una checklist.</source>
        <translation>A list is a set of items (Suitcase, Moving kit…) that you reuse in tasks. It can also be saved from a checklist.</translation>
    </message>
    <message>
        <source>×%lld %@</source>
        <translation>×%lld %@</translation>
    </message>
    <message>
        <source>Scrivi le righe da spuntare, una per volta: il task si segna fatto da solo quando sono tutte fatte.</source>
        <translation>Write the rows to tick, one at a time: the task marks itself done when they are all done.</translation>
    </message>
    <message>
        <source>Con i dati di prova il calendario «Scadenze» non si tocca.</source>
        <translation>With sample data the “Scadenze” calendar is left alone.</translation>
    </message>
    <message>
        <source>Colore del calendario «Scadenze»</source>
        <translation>Colour of the “Scadenze” calendar</translation>
    </message>
    <message>
        <source>Arancio scadenza</source>
        <translation>Deadline orange</translation>
    </message>
    <message>
        <source>Scrivi o detta, da qualsiasi app</source>
        <translation>Type or dictate, from any app</translation>
    </message>
    <message>
        <source>Con i dati di prova la scorciatoia vale solo quando Kolva è in primo piano: da ovunque resta alla copia vera.</source>
        <translation>With sample data the shortcut works only while Kolva is in front: from anywhere it stays with the real copy.</translation>
    </message>
    <message>
        <source>Funziona anche con la finestra chiusa e non chiede permessi.</source>
        <translation>Works with the window closed too and asks for no permissions.</translation>
    </message>
    <message>
        <source>Apri Kolva all'accesso</source>
        <translation>Open Kolva at login</translation>
    </message>
    <message>
        <source>Con i dati di prova l'avvio all'accesso non si cambia: vale per la copia vera.</source>
        <translation>With sample data opening at login cannot be changed: it belongs to the real copy.</translation>
    </message>
    <message>
        <source>All'accesso Kolva si apre da sola; chiudendo la finestra (Ctrl+W) esce del tutto.</source>
        <translation>At login Kolva opens by itself; closing the window (Ctrl+W) quits it entirely.</translation>
    </message>
    <message>
        <source>Spento: dopo un riavvio Kolva va aperta a mano.</source>
        <translation>Off: after a restart Kolva must be opened by hand.</translation>
    </message>
    <message>
        <source>Elimina il modello</source>
        <translation>Delete the template</translation>
    </message>
    <message>
        <source>1 passo</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>%lld passi</source>
        <translation>%lld steps</translation>
    </message>
    <message>
        <source>Elimina il modello «%@»</source>
        <translation>Delete the template “%@”</translation>
    </message>
    <message>
        <source>Scorciatoia</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Avvio</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Vista dei progetti</source>
        <translation>Project view</translation>
    </message>
    <message>
        <source>Task fatti</source>
        <translation>Done tasks</translation>
    </message>
    <message>
        <source>Calendario</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Permessi</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Un elenco in Promemoria per ogni progetto</source>
        <translation>A Reminders list for every project</translation>
    </message>
    <message>
        <source>Con i dati di prova Kolva non tocca Promemoria.</source>
        <translation>With sample data Kolva does not touch Reminders.</translation>
    </message>
    <message>
        <source>Strumenti foto e video</source>
        <translation>Photo and video tools</translation>
    </message>
    <message>
        <source>Sollecito dei pagamenti</source>
        <translation>Payment follow-up</translation>
    </message>
    <message>
        <source>dopo %lld giorni</source>
        <translation>after %lld days</translation>
    </message>
    <message>
        <source>Quando spunti «Fattura inviata» di un lavoro nasce «Pagamento · nome del lavoro», già in «Aspetto…»: dopo questi giorni compare «sollecitare?». Si cambia anche sul singolo pagamento. Nessun importo, nessun invio.</source>
        <translation>When you tick off a job’s “Invoice sent”, “Payment · job name” appears, already waiting: after these days “follow up?” shows. It can also be changed on each payment. No amounts, nothing sent.</translation>
    </message>
    <message>
        <source>I miei modelli: nessuno. Da un lavoro, nel menu Progetto, scegli «Salva come modello…».</source>
        <translation>My templates: none. From a job, in the Project menu, choose “Save as template…”.</translation>
    </message>
    <message>
        <source>Quando aggiungi puoi scegliere Task, Foto o Video (Ctrl+1, Ctrl+2, Ctrl+3). Foto e Video diventano lavori con date di riprese e consegna e fasi da un modello. Spegnendo, i lavori restano progetti normali e non perdi niente.</source>
        <translation>When you add you can choose Task, Photo or Video (Ctrl+1, Ctrl+2, Ctrl+3). Photo and Video become jobs with shoot and delivery dates and phases from a template. Turning it off, jobs stay normal projects and you lose nothing.</translation>
    </message>
    <message>
        <source>Quando aggiungi potrai scegliere Task, Foto o Video. Foto e Video diventano lavori con date di riprese e consegna e fasi da un modello. Spento, Kolva è il task manager di sempre.</source>
        <translation>When you add you will be able to choose Task, Photo or Video. Photo and Video become jobs with shoot and delivery dates and phases from a template. Off, Kolva is the usual task manager.</translation>
    </message>
    <message>
        <source>Eliminare il modello «%@»?</source>
        <translation>Delete the template “%@”?</translation>
    </message>
    <message>
        <source>I lavori che lo hanno usato restano come sono.</source>
        <translation>Jobs that used it stay as they are.</translation>
    </message>
    <message>
        <source>per il calendario «Scadenze»</source>
        <translation>for the “Scadenze” calendar</translation>
    </message>
    <message>
        <source>Promemoria</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Non ancora chiesto</source>
        <translation>Not asked yet</translation>
    </message>
    <message>
        <source>Permesso negato</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Permesso dato</source>
        <translation>Permission given</translation>
    </message>
    <message>
        <source>Solo scrittura: non basta</source>
        <translation>Write only: not enough</translation>
    </message>
    <message>
        <source>Stato sconosciuto</source>
        <translation>Unknown state</translation>
    </message>
    <message>
        <source>Chiedi il permesso</source>
        <translation>Ask for permission</translation>
    </message>
    <message>
        <source>Cancella i task fatti dopo</source>
        <translation>Delete done tasks after</translation>
    </message>
    <message>
        <source>I task fatti restano finché non li cancelli tu.</source>
        <translation>Done tasks stay until you delete them.</translation>
    </message>
    <message>
        <source>Un task spuntato si cancella da solo dopo una settimana, per sempre. I promemoria in Promemoria restano, spuntati.</source>
        <translation>A ticked-off task deletes itself after one week, for good. The reminders in Reminders stay, ticked off.</translation>
    </message>
    <message>
        <source>Colore dei task</source>
        <translation>Task colour</translation>
    </message>
    <message>
        <source>Ogni progetto ricorda la sua vista</source>
        <translation>Each project remembers its view</translation>
    </message>
    <message>
        <source>Per mese o per urgenza, colori e note si scelgono progetto per progetto, dal pulsante «Vista» o dal menu Vista.</source>
        <translation>By month or by urgency, colours and notes are chosen project by project, from the “View” button or the View menu.</translation>
    </message>
    <message>
        <source>Per mese o per urgenza, colori e note valgono uguali per tutti i progetti.</source>
        <translation>By month or by urgency, colours and notes are the same for every project.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Dati di prova: niente viene salvato; il widget sulla scrivania, il calendario «Scadenze» e Promemoria non cambiano.</source>
        <translation>Sample data: nothing is saved; the desktop widget, the “Scadenze” calendar and Reminders don’t change.</translation>
    </message>
    <message>
        <source>L'account CalDAV non si sincronizza.</source>
        <translation>The CalDAV account is not syncing.</translation>
    </message>
    <message>
        <source>Account CalDAV…</source>
        <translation>CalDAV account…</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» non sincronizzato con l'account CalDAV: vedi l'avviso in cima.</source>
        <translation>«Scadenze» calendar not synced with the CalDAV account: see the notice at the top.</translation>
    </message>
    <message>
        <source>Promemoria non sincronizzati con l'account CalDAV: vedi l'avviso in cima.</source>
        <translation>Reminders not synced with the CalDAV account: see the notice at the top.</translation>
    </message>
    <message>
        <source>Non riesco ad aprire l'agenda: il calendario «Scadenze», gli elenchi sul telefono, la condivisione e l'importazione dei promemoria sono fermi. Progetti, task e widget funzionano e si salvano come sempre. Motivo: %@</source>
        <translation>I can’t open the agenda: the “Scadenze” calendar, the lists on the phone, sharing and the reminders import are stopped. Projects, tasks and the widget work and save as always. Reason: %@</translation>
    </message>
    <message>
        <source>Calendario «Scadenze» fermo: l'agenda non si apre, vedi l'avviso in cima.</source>
        <translation>“Scadenze” calendar stopped: the agenda doesn’t open, see the notice at the top.</translation>
    </message>
    <message>
        <source>Promemoria fermi: l'agenda non si apre, vedi l'avviso in cima.</source>
        <translation>Reminders stopped: the agenda doesn’t open, see the notice at the top.</translation>
    </message>
    <message>
        <source>Rinomina la lista</source>
        <translation>Rename the list</translation>
    </message>
    <message>
        <source>Duplica la lista</source>
        <translation>Duplicate the list</translation>
    </message>
    <message>
        <source>Nuova lista</source>
        <translation>New list</translation>
    </message>
    <message>
        <source>Nuova lista…</source>
        <translation>New list…</translation>
    </message>
    <message>
        <source>Crea una lista nuova</source>
        <translation>Create a new list</translation>
    </message>
    <message>
        <source>Elimina la lista…</source>
        <translation>Delete the list…</translation>
    </message>
    <message>
        <source>Elimina la lista</source>
        <translation>Delete the list</translation>
    </message>
    <message>
        <source>Ancora nessuna lista</source>
        <translation>No list yet</translation>
    </message>
    <message>
        <source>Le sue righe restano nei task che la usano, come righe tue: non si perde niente.</source>
        <translation>Its rows stay in the tasks that use it, as your own rows: nothing is lost.</translation>
    </message>
    <message>
        <source>Le righe di una lista entrano nella checklist e la seguono se la cambi</source>
        <translation>The rows of a list join the checklist and follow it if you change it</translation>
    </message>
    <message>
        <source>Ancora nessuna lista: creane una da Vista ▸ %@</source>
        <translation>No list yet: create one from View ▸ %@</translation>
    </message>
    <message>
        <source>Le righe diventano una lista da riusare, in «%@»</source>
        <translation>The rows become a list to reuse, in “%@”</translation>
    </message>
    <message>
        <source>Le righe di questo task diventano una lista nuova, tutte da fare. Il task tiene le sue.</source>
        <translation>The rows of this task become a new list, all to do. The task keeps its own.</translation>
    </message>
    <message>
        <source>Aggiungi le righe di «%@»; se cambi la lista, cambiano anche qui</source>
        <translation>Add the rows of “%@”; if you change the list, they change here too</translation>
    </message>
    <message>
        <source>Gli elenchi di Kolva aspettano la prima sincronizzazione dell'account CalDAV: vengono creati lì appena finisce, così arrivano sul telefono.</source>
        <translation>Kolva’s lists wait for the CalDAV account’s first sync: they are created there as soon as it ends, so they reach the phone.</translation>
    </message>
    <message>
        <source>Il calendario «Scadenze» viene creato nell'account CalDAV appena finisce la sua prima sincronizzazione.</source>
        <translation>The «Scadenze» calendar is created in the CalDAV account as soon as its first sync ends.</translation>
    </message>
    <message>
        <source>Scegli la lista da cui prendere le righe</source>
        <translation>Choose the list to take the rows from</translation>
    </message>
    <message>
        <source>Calendario non ha salvato una scadenza. Premi Riprova; se torna, controlla nella pagina Elenchi che il calendario «Scadenze» ci sia ancora.</source>
        <translation>Calendar didn’t save a deadline. Press Retry; if it happens again, check on the Lists page that the «Scadenze» calendar is still there.</translation>
    </message>
    <message>
        <source>L'account CalDAV non ha accettato gli elenchi di promemoria. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.</source>
        <translation>The CalDAV account didn’t accept reminder lists. Check the account in Settings ▸ Phone ▸ CalDAV Account…, then press Retry.</translation>
    </message>
    <message>
        <source>La richiesta di usare i promemoria è rimasta senza risposta. Premi «Apri gli accessi» e consenti i promemoria a Kolva.</source>
        <translation>The request to use reminders got no answer. Press “Open Access Page” and allow reminders for Kolva.</translation>
    </message>
    <message>
        <source>La richiesta di usare i calendari è rimasta senza risposta. Premi «Apri gli accessi» e consenti i calendari a Kolva.</source>
        <translation>The request to use calendars got no answer. Press “Open Access Page” and allow calendars for Kolva.</translation>
    </message>
    <message>
        <source>Il widget non ha ancora la sua cartella. Avvia il widget con il comando «kolva-widget» (o mettilo tra i programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola.</source>
        <translation>The widget doesn’t have its folder yet. Start the widget with the command “kolva-widget” (or add it to the desktop’s autostart programs): as soon as it starts, the app fills it by itself.</translation>
    </message>
    <message>
        <source>Il sistema non ha accettato l'avvio all'accesso: la voce di Kolva nella cartella dell'avvio automatico non si scrive. Premi «Apri avvio automatico» e aggiungila a mano, o usa le impostazioni di avvio del desktop.</source>
        <translation>The system didn’t accept opening at login: Kolva’s entry in the autostart folder can’t be written. Press “Open Autostart Folder” and add it by hand, or use the desktop’s startup settings.</translation>
    </message>
    <message>
        <source>Il sistema non ha tolto l'avvio all'accesso. Toglilo a mano: premi «Apri avvio automatico» e cancella la voce di Kolva.</source>
        <translation>The system didn’t remove opening at login. Remove it by hand: press “Open Autostart Folder” and delete Kolva’s entry.</translation>
    </message>
    <message>
        <source>Kolva non ha il permesso di usare i calendari, quindi le scadenze non arrivano nel calendario «Scadenze». Dai il permesso in Impostazioni › Permessi › «Apri gli accessi».</source>
        <translation>Kolva isn’t allowed to use calendars, so deadlines don’t reach the «Scadenze» calendar. Give permission in Settings › Permissions › “Open Access Page”.</translation>
    </message>
    <message>
        <source>Non trovo dove creare il calendario «Scadenze»: né l'account CalDAV né «Su questo computer» accettano calendari. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.</source>
        <translation>I can’t find where to create the «Scadenze» calendar: neither the CalDAV account nor “On This Computer” accepts calendars. Check the account in Settings ▸ Phone ▸ CalDAV Account…, then press Retry.</translation>
    </message>
    <message>
        <source>Kolva non ha il permesso di usare i promemoria, quindi le voci di «Da smistare» non arrivano dal telefono e «Prossime cose» non si aggiorna. Dai il permesso in Impostazioni › Permessi › «Apri gli accessi».</source>
        <translation>Kolva isn’t allowed to use reminders, so the items of «Da smistare» don’t arrive from the phone and «Prossime cose» isn’t updated. Give permission in Settings › Permissions › “Open Access Page”.</translation>
    </message>
    <message>
        <source>Non trovo dove creare gli elenchi «Da smistare» e «Prossime cose»: né l'account CalDAV né «Su questo computer» accettano promemoria. Controlla l'account in Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.</source>
        <translation>I can’t find where to create the lists «Da smistare» and «Prossime cose»: neither the CalDAV account nor “On This Computer” accepts reminders. Check the account in Settings ▸ Phone ▸ CalDAV Account…, then press Retry.</translation>
    </message>
    <message>
        <source>Il widget non ha ancora la sua cartella (%@). Avvia il widget con il comando «kolva-widget» (o mettilo tra i programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola.</source>
        <translation>The widget does not have its folder yet (%@). Start the widget with the command “kolva-widget” (or add it to the desktop’s autostart programs): as soon as it starts, the app fills it on its own.</translation>
    </message>
    <message>
        <source>Questo computer non può usare il modello di linguaggio.</source>
        <translation>This computer can’t use the language model.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio è spento: indica un server locale nella sezione [linguaggio] del file di configurazione (lo spiega il README).</source>
        <translation>The language model is off: name a local server in the [linguaggio] section of the configuration file (the README explains how).</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è ancora pronto (il server lo sta caricando). Riprova più tardi.</source>
        <translation>The language model isn't ready yet (the server is loading it). Try again later.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è disponibile in questo momento.</source>
        <translation>The language model isn't available right now.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non capisce l'italiano.</source>
        <translation>The language model doesn't understand Italian.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è riuscito a dividere la frase: dividila a mano.</source>
        <translation>The language model couldn't split the sentence: split it by hand.</translation>
    </message>
    <message>
        <source>La frase è troppo lunga per il modello di linguaggio: dividila in frasi più corte.</source>
        <translation>The sentence is too long for the language model: split it into shorter sentences.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è pronto. Riprova più tardi.</source>
        <translation>The language model isn't ready. Try again later.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non ha voluto dividere questa frase.</source>
        <translation>The language model declined to split this sentence.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non capisce la lingua di questa frase.</source>
        <translation>The language model doesn't understand the language of this sentence.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio è occupato. Riprova tra poco.</source>
        <translation>The language model is busy. Try again shortly.</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Like the System</translation>
    </message>
    <message>
        <source>L'elenco «%@» è in «%@»: sul telefono non arriva. Spostalo nell'account CalDAV dalla pagina Elenchi.</source>
        <translation>The list «%@» is in «%@»: it doesn’t reach the phone. Move it to the CalDAV account from the Lists page.</translation>
    </message>
    <message>
        <source>Questi elenchi non sono nell'account CalDAV: %@. Sul telefono non arrivano. Spostali nell'account dalla pagina Elenchi.</source>
        <translation>These lists aren’t in the CalDAV account: %@. They don’t reach the phone. Move them to the account from the Lists page.</translation>
    </message>
    <message>
        <source>Ci sono due o più elenchi «Da smistare»: l'app li legge tutti, ma il telefono ne usa uno solo. Cancellane uno nell'app dei promemoria del telefono, dopo averlo svuotato.</source>
        <translation>There are two or more «Da smistare» lists: the app reads them all, but the phone uses only one. Delete one in the phone’s reminders app after emptying it.</translation>
    </message>
    <message>
        <source>Non sono riuscito a segnare fatto «%@», spuntato sul telefono: riprovo al prossimo controllo.</source>
        <translation>I couldn’t mark «%@» done, ticked on the phone: I’ll try again at the next check.</translation>
    </message>
    <message>
        <source>L'elenco «%@» non c'è più tra i promemoria: «%@» non si aggiorna. Per ricrearlo, spegni e riaccendi «Un elenco in Promemoria per ogni progetto» in Impostazioni ▸ Telefono.</source>
        <translation>The list «%@» is no longer among the reminders: «%@» isn’t updated. To make it again, turn «Un elenco in Promemoria per ogni progetto» off and on in Settings ▸ Phone.</translation>
    </message>
    <message>
        <source>Tra i promemoria esiste già un elenco «%@»: non lo uso per «%@», perché potrebbe essere di qualcun altro. Se è tuo, cancellalo o rinominalo nell'app dei promemoria del telefono.</source>
        <translation>There is already a list «%@» among the reminders: I’m not using it for «%@», because it might be someone else’s. If it’s yours, delete or rename it in the phone’s reminders app.</translation>
    </message>
    <message>
        <source>Scrivi o detta una cosa da fare: il modello di linguaggio la divide in task, tu confermi</source>
        <translation>Type or dictate something to do: the language model splits it into tasks, you confirm</translation>
    </message>
    <message>
        <source>dal computer</source>
        <translation>from the computer</translation>
    </message>
    <message>
        <source>dal telefono</source>
        <translation>from the phone</translation>
    </message>
    <message>
        <source>Icona nel pannello…</source>
        <translation>Panel Icon…</translation>
    </message>
    <message>
        <source>Il desktop non ha accettato %@: forse un'altra app o il gestore delle finestre usa già questa combinazione. Scegline un'altra.</source>
        <translation>The desktop did not accept %@: perhaps another app or the window manager already uses this combination. Choose another one.</translation>
    </message>
    <message>
        <source>Apri Elenchi</source>
        <translation>Open Lists</translation>
    </message>
    <message>
        <source>Apri la pagina Elenchi</source>
        <translation>Open the Lists page</translation>
    </message>
    <message>
        <source>Elenco per il telefono: «%@»</source>
        <translation>List for the phone: “%@”</translation>
    </message>
    <message>
        <source>I task restano qui come sono e non si aggiornano più. L'elenco «%@» resta tra i promemoria: per togliere le altre persone, smetti di condividerlo anche sul server dell'account.</source>
        <translation>The tasks stay here as they are and no longer update. The list “%@” stays among the reminders: to remove the other people, stop sharing it on the account’s server too.</translation>
    </message>
    <message>
        <source>Ho creato tra i promemoria l'elenco «%@» con i task aperti del progetto. Per invitare le persone condividilo dal server dell'account CalDAV (per esempio dalla sua pagina web). Chi ha Kolva lo vede comparire nel suo cruscotto; gli altri lo usano nella loro app dei promemoria.</source>
        <translation>I created the list “%@” among the reminders with the project's open tasks. To invite people, share it from the CalDAV account's server (for example from its web page). Those who have Kolva see it appear on their dashboard; the others use it in their reminders app.</translation>
    </message>
    <message>
        <source>Apri gli accessi</source>
        <translation>Open Access Page</translation>
    </message>
    <message>
        <source>Nasconde l'avviso sulle righe non scritte dall'app; quelli sugli elenchi doppi o fuori dall'account CalDAV restano finché il problema c'è.</source>
        <translation>Hides the notice about rows the app did not write; those about duplicated lists or lists outside the CalDAV account stay while the problem lasts.</translation>
    </message>
    <message>
        <source>Dal telefono: quello che metti in «Da smistare» arriva qui. «Prossime cose» lo scrive l'app: spunta una riga e il task risulta fatto.</source>
        <translation>From the phone: what you put in “Da smistare” arrives here. The app writes “Prossime cose”: tick a row and the task is done.</translation>
    </message>
    <message>
        <source>Per sistemare i task dal telefono, Kolva crea tra i promemoria un elenco per ogni progetto attivo (%lld %@: %@).</source>
        <translation>To handle tasks from the phone, Kolva creates a reminders list for every active project (%lld %@: %@).</translation>
    </message>
    <message>
        <source>Detta: su questo sistema la dettatura non c'è</source>
        <translation>Dictate: there is no dictation on this system</translation>
    </message>
    <message>
        <source>I task con una scadenza compaiono anche nel calendario «Scadenze», e la prossima cosa di ogni progetto in «Prossime cose» sul telefono. Gli elenchi importati invece non sono stati toccati: se non ti servono più, li togli tu nell'app dei promemoria del telefono. Importando di nuovo, i promemoria già entrati restano fuori.</source>
        <translation>Tasks with a deadline also appear in the «Scadenze» calendar, and each project's next thing in «Prossime cose» on the phone. The imported lists were not touched: if you no longer need them, remove them yourself in the phone’s reminders app. Importing again leaves out the reminders already in.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è disponibile. %@ Con Invio la frase va in «Da smistare», dove la dividi a mano.</source>
        <translation>The language model is not available. %@ With Return the sentence goes to «Da smistare», where you split it by hand.</translation>
    </message>
    <message>
        <source>Il modello di linguaggio non è disponibile. %@ Dividi le voci a mano.</source>
        <translation>The language model is not available. %@ Split the items by hand.</translation>
    </message>
    <message>
        <source>Con Invio la frase si salva in «Da smistare» e il modello di linguaggio la divide in task: tu controlli e confermi.</source>
        <translation>With Return the sentence is saved in «Da smistare» and the language model splits it into tasks: you check and confirm.</translation>
    </message>
    <message>
        <source>Qui arrivano le cose scritte o dettate.
Da questo computer: %@. Dal telefono: aggiungile all'elenco «Da smistare».</source>
        <translation>Things written or dictated arrive here.
From this computer: %@. From the phone: add them to the «Da smistare» list.</translation>
    </message>
    <message>
        <source>Su questo sistema la dettatura non c'è: scrivi la frase.</source>
        <translation>There is no dictation on this system: type the sentence.</translation>
    </message>
    <message>
        <source>Nessuna scorciatoia: «Scrivi o detta…» resta nell'icona del pannello e nel menu File.</source>
        <translation>No shortcut: “Type or dictate…” stays in the panel icon and in the File menu.</translation>
    </message>
    <message>
        <source>Apri avvio automatico</source>
        <translation>Open Autostart Folder</translation>
    </message>
    <message>
        <source>Il sistema aspetta la tua conferma: premi «Apri avvio automatico» e controlla la voce di Kolva.</source>
        <translation>The system is waiting for your approval: press “Open Autostart Folder” and check Kolva’s entry.</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Dal telefono, nella sua app dei promemoria, aggiungi task, cambi titolo, scadenza e nota, li spunti, li cancelli e li sposti in un altro progetto trascinandoli in un altro elenco «Kolva · …». Il riordino, i sottopromemoria e le etichette restano solo in Kolva. Se lo spegni i task restano, gli elenchi restano tra i promemoria e non si aggiornano più.</source>
        <translation>From the phone, in its reminders app, you add tasks, change title, deadline and note, tick them off, delete them and move them to another project by dragging them into another “Kolva · …” list. Reordering, subtasks and tags stay in Kolva only. If you turn it off the tasks stay, the lists stay among the reminders and are no longer updated.</translation>
    </message>
    <message>
        <source>per «Da smistare» e «Prossime cose» sul telefono</source>
        <translation>for “Da smistare” and “Prossime cose” on the phone</translation>
    </message>
    <message>
        <source>Bloccato da un profilo del sistema</source>
        <translation>Blocked by a system profile</translation>
    </message>
    <message>
        <source>Aspetto la tua risposta alla domanda di accesso ai dati…</source>
        <translation>Waiting for your answer to the data access question…</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Su questo computer nessun programma apre i PDF. La guida è in questo file:</source>
        <translation>No program on this computer opens PDFs. The guide is in this file:</translation>
    </message>
    <message>
        <source>Copia il percorso</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Cambia…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Su Wayland il desktop non lascia a un'app una scorciatoia globale. Creane una nelle impostazioni della tastiera del desktop col comando «kolva zelbrani://cattura»: la copia di Kolva già aperta apre il pannello.</source>
        <translation>On Wayland the desktop does not let an app hold a global shortcut. Create one in the desktop’s keyboard settings with the command “kolva zelbrani://cattura”: the copy of Kolva already open opens the panel.</translation>
    </message>
    <message>
        <source>Sposta tutto nell'account</source>
        <translation>Move everything into the account</translation>
    </message>
    <message>
        <source>Sposta nell'account CalDAV «Da smistare», «Prossime cose», gli elenchi «Kolva · …» e il calendario «Scadenze» che sono su questo computer, con il loro contenuto.</source>
        <translation>Moves «Da smistare», «Prossime cose», the “Kolva · …” lists and the «Scadenze» calendar that are on this computer into the CalDAV account, with everything in them.</translation>
    </message>
    <message>
        <source>Spostamento nell'account CalDAV in corso…</source>
        <translation>Moving into the CalDAV account…</translation>
    </message>
    <message>
        <source>Gli elenchi e il calendario di Kolva ora sono nell'account CalDAV: arrivano sul telefono.</source>
        <translation>Kolva’s lists and calendar are now in the CalDAV account: they reach the phone.</translation>
    </message>
    <message>
        <source>«%@» non è ancora tutto sul server: resta anche su questo computer finché non arriva.</source>
        <translation>“%@” isn’t all on the server yet: it stays on this computer too until it gets there.</translation>
    </message>
    <message>
        <source>«%@» non è stato spostato: %@</source>
        <translation>“%@” wasn’t moved: %@</translation>
    </message>
</context>
</TS>
