<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>agenda</name>
    <message>
        <source>Il programma non ha il permesso di usare questi dati.</source>
        <translation>The program is not allowed to use this data.</translation>
    </message>
    <message>
        <source>L'elemento non è in nessun calendario o elenco.</source>
        <translation>The item is in no calendar or list.</translation>
    </message>
    <message>
        <source>Il calendario o l'elenco non si può modificare.</source>
        <translation>The calendar or list cannot be changed.</translation>
    </message>
    <message>
        <source>Il calendario non accetta eventi.</source>
        <translation>The calendar does not accept events.</translation>
    </message>
    <message>
        <source>L'elenco non accetta promemoria.</source>
        <translation>The list does not accept reminders.</translation>
    </message>
    <message>
        <source>L'account non accetta calendari di eventi.</source>
        <translation>The account does not accept event calendars.</translation>
    </message>
    <message>
        <source>L'account non accetta elenchi di promemoria.</source>
        <translation>The account does not accept reminder lists.</translation>
    </message>
    <message>
        <source>Le date dell'evento non sono valide.</source>
        <translation>The event's dates are not valid.</translation>
    </message>
    <message>
        <source>L'elemento non c'è più.</source>
        <translation>The item is gone.</translation>
    </message>
    <message>
        <source>Il file dell'agenda non è un'agenda di Kolva o è danneggiato: l'ho lasciato com'era.</source>
        <translation>The agenda file is not a Kolva agenda or is damaged: I left it as it was.</translation>
    </message>
    <message>
        <source>Il database dell'agenda non ha risposto.</source>
        <translation>The agenda database did not answer.</translation>
    </message>
    <message>
        <source>Su questo computer</source>
        <translation>On This Computer</translation>
    </message>
    <message>
        <source>Account CalDAV</source>
        <translation>CalDAV Account</translation>
    </message>
    <message>
        <source>vuole usare i tuoi calendari.</source>
        <translation>wants to use your calendars.</translation>
    </message>
    <message>
        <source>vuole usare i tuoi promemoria.</source>
        <translation>wants to use your reminders.</translation>
    </message>
    <message>
        <source>Accesso ai dati</source>
        <translation>Data Access</translation>
    </message>
    <message>
        <source>Consenti</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Non consentire</source>
        <translation>Don’t Allow</translation>
    </message>
    <message>
        <source>La domanda è stata chiusa senza risposta.</source>
        <translation>The question was closed without an answer.</translation>
    </message>
    <message>
        <source>L'indirizzo del server non è valido: scrivilo come https://server/…</source>
        <translation>The server address is not valid: write it as https://server/…</translation>
    </message>
    <message>
        <source>Scrivi nome utente e password nei loro campi, non nell'indirizzo.</source>
        <translation>Write the user name and password in their fields, not in the address.</translation>
    </message>
    <message>
        <source>Il server va raggiunto con https: senza, la password viaggerebbe in chiaro.</source>
        <translation>The server must be reached over https: without it, the password would travel in the clear.</translation>
    </message>
    <message>
        <source>Il server non risponde: le modifiche aspettano qui e partono appena torna raggiungibile.</source>
        <translation>The server does not answer: the changes wait here and leave as soon as it is reachable again.</translation>
    </message>
    <message>
        <source>Il server ha rifiutato nome utente o password.</source>
        <translation>The server refused the user name or password.</translation>
    </message>
    <message>
        <source>Il certificato del server non è valido: Kolva non si collega.</source>
        <translation>The server's certificate is not valid: Kolva does not connect.</translation>
    </message>
    <message>
        <source>Il server rimanda a un altro indirizzo: per sicurezza Kolva non lo segue.</source>
        <translation>The server redirects to another address: for safety Kolva does not follow it.</translation>
    </message>
    <message>
        <source>Il server ha risposto con un errore: le modifiche aspettano qui e Kolva riprova tra poco.</source>
        <translation>The server answered with an error: the changes wait here and Kolva tries again shortly.</translation>
    </message>
    <message>
        <source>A questo indirizzo non risponde un server CalDAV.</source>
        <translation>No CalDAV server answers at this address.</translation>
    </message>
    <message>
        <source>Il server non ha accettato l'elenco «%1»: non c'è più.</source>
        <translation>The server did not accept the list “%1”: it is gone.</translation>
    </message>
    <message>
        <source>Il server non ha accettato il nuovo nome o colore di «%1».</source>
        <translation>The server did not accept the new name or colour of “%1”.</translation>
    </message>
    <message>
        <source>Il server ha rifiutato la modifica a «%1»: ora c'è di nuovo la sua versione.</source>
        <translation>The server refused the change to “%1”: its version is back.</translation>
    </message>
    <message>
        <source>Le impostazioni dell'account non si possono salvare in modo sicuro.</source>
        <translation>The account settings cannot be saved safely.</translation>
    </message>
</context>
<context>
    <name>agenda::PaginaAccessi</name>
    <message>
        <source>Calendari</source>
        <translation>Calendars</translation>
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
        <source>Bloccato</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Non consentito</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Consentito</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Solo scrittura</source>
        <translation>Write only</translation>
    </message>
    <message>
        <source>Nessun programma ha chiesto di usare i calendari.</source>
        <translation>No program has asked to use the calendars.</translation>
    </message>
    <message>
        <source>Nessun programma ha chiesto di usare i promemoria.</source>
        <translation>No program has asked to use the reminders.</translation>
    </message>
    <message>
        <source>Consenti</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Revoca</source>
        <translation>Revoke</translation>
    </message>
</context>
<context>
    <name>agenda::PaginaAccount</name>
    <message>
        <source>Account CalDAV</source>
        <translation>CalDAV Account</translation>
    </message>
    <message>
        <source>https://server.example/</source>
        <translation>https://server.example/</translation>
    </message>
    <message>
        <source>Sincronizza con questo account</source>
        <translation>Sync with this account</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Utente:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Sincronizzazione</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Stato:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Ultima sincronizzazione:</source>
        <translation>Last synchronisation:</translation>
    </message>
    <message>
        <source>Modifiche in attesa:</source>
        <translation>Changes waiting:</translation>
    </message>
    <message>
        <source>Salvata: lascia vuoto per tenerla</source>
        <translation>Saved: leave empty to keep it</translation>
    </message>
    <message>
        <source>Sincronizzazione in corso…</source>
        <translation>Synchronising…</translation>
    </message>
    <message>
        <source>Server non raggiungibile</source>
        <translation>Server not reachable</translation>
    </message>
    <message>
        <source>Nome utente o password rifiutati</source>
        <translation>User name or password refused</translation>
    </message>
    <message>
        <source>Il server risponde con un errore</source>
        <translation>The server answers with an error</translation>
    </message>
    <message>
        <source>Aggiornato</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Account salvato.</source>
        <translation>Account saved.</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Spento</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Never</translation>
    </message>
</context>
<context>
    <name>agenda::PaginaElenchi</name>
    <message>
        <source>Nessun elenco.</source>
        <translation>No lists.</translation>
    </message>
    <message>
        <source>Sposta nell'account CalDAV</source>
        <translation>Move to the CalDAV account</translation>
    </message>
    <message>
        <source>Spostamento di «%1» in corso…</source>
        <translation>Moving “%1”…</translation>
    </message>
    <message>
        <source>«%1» ora è nell'account CalDAV.</source>
        <translation>“%1” is now in the CalDAV account.</translation>
    </message>
    <message>
        <source>«%1» non è ancora tutto sul server: resta anche qui finché non arriva.</source>
        <translation>“%1” is not all on the server yet: it stays here too until it arrives.</translation>
    </message>
</context>
</TS>
