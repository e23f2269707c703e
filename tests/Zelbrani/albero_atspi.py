#!/usr/bin/python3
"""What a screen reader gets from Kolva through AT-SPI.

Run inside a private D-Bus session (dbus-run-session): starts its own Xvfb, the real
program on sample data with Qt's AT-SPI bridge on, walks the accessible tree of each page
and fails on what a screen reader user could not use.
    albero_atspi.py KOLVA
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

S = Atspi.StateType
R = Atspi.Role

# Roles a person operates; a text is one only when it can be edited.
INTERATTIVI = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.ENTRY,
    R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.LINK, R.LIST_ITEM, R.TABLE_CELL, R.MENU_ITEM,
    R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.PAGE_TAB, R.TREE_ITEM, R.TEXT, R.DATE_EDITOR,
}
SENZA_RUOLO = {R.FILLER, R.UNKNOWN, R.PANEL, R.INVALID}
FINESTRE = {R.FRAME, R.DIALOG, R.WINDOW, R.ALERT, R.FILE_CHOOSER}
MENU = {R.MENU_ITEM, R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.MENU, R.MENU_BAR}
# Offer an action without taking the keyboard, as on every desktop.
SENZA_FUOCO = MENU | {R.SCROLL_BAR}
ATTESA = 30.0  # seconds: generous, only a fault makes a wait last that long


def leggi_riga(descrittore):
    # Xvfb may write the number and its newline apart: a pipe closed after the first part
    # kills it on the second.
    letto = b""
    while not letto.endswith(b"\n"):
        parte = os.read(descrittore, 64)
        if not parte:
            break
        letto += parte
    return letto.decode().strip()


def attendi(condizione, quanto=ATTESA):
    """Runs the event loop until condizione() holds; its last value."""
    fine = time.monotonic() + quanto
    contesto = GLib.MainContext.default()
    while True:
        while contesto.pending():
            contesto.iteration(False)
        valore = condizione()
        if valore or time.monotonic() > fine:
            return valore
        time.sleep(0.05)


def stati(o):
    try:
        return o.get_state_set()
    except GLib.Error:
        return Atspi.StateSet.new([])


def visibile(o):
    s = stati(o)
    return s.contains(S.SHOWING) and s.contains(S.VISIBLE)


def figli(o):
    try:
        n = o.get_child_count()
    except GLib.Error:
        return []
    return [c for c in (o.get_child_at_index(i) for i in range(n)) if c is not None]


def nome(o):
    try:
        return o.get_name() or ""
    except GLib.Error:
        return ""


def ruolo(o):
    try:
        return o.get_role()
    except GLib.Error:
        return R.INVALID


def azioni(o):
    try:
        a = o.get_action_iface()
    except GLib.Error:
        return []
    if a is None:
        return []
    return [a.get_action_name(i) for i in range(a.get_n_actions())]


def visibili(radice):
    """Every showing element under radice, depth first in the tree's order."""
    uscita = []

    def scendi(o):
        for c in figli(o):
            if visibile(c):
                uscita.append(c)
                scendi(c)

    scendi(radice)
    return uscita


def tutti(radice):
    """Every element under radice, shown or not."""
    uscita = []

    def scendi(o):
        for c in figli(o):
            uscita.append(c)
            scendi(c)

    scendi(radice)
    return uscita


def descrivi(o):
    return f"[{o.get_role_name()}] {nome(o)!r}"


def simbolo(c):
    """A drawn sign or a key's tab stop, which a voice reads as noise."""
    return c == "\t" or (ord(c) > 127 and unicodedata.category(c) in ("Sm", "So"))


class Pagina:
    """The faults of one page's walk, and its counts."""

    def __init__(self, titolo):
        self.titolo = titolo
        self.elementi = 0
        self.interattivi = 0
        self.fermate = 0
        self.errori = []

    def difetto(self, o, perche):
        self.errori.append(f"{descrivi(o)}: {perche}")

    def riga(self):
        return (f"{self.titolo}: {self.elementi} elementi visibili, {self.interattivi} interattivi, "
                f"{self.fermate} fermate di Tab, {len(self.errori)} difetti")


def interattivo(o, s):
    r = ruolo(o)
    if r == R.TEXT:
        return s.contains(S.EDITABLE)
    if r in INTERATTIVI:
        return True
    return s.contains(S.FOCUSABLE) and r not in (R.LABEL, R.STATIC)


def controlla_nome(p, o):
    """An element a person operates has a name a voice can read; the name."""
    p.interattivi += 1
    n = nome(o).strip()
    if not n:
        p.difetto(o, "senza nome")
    elif any(simbolo(c) for c in n):
        p.difetto(o, "nome con un simbolo o un tasto")
    return n


def controlla_elemento(p, o):
    s = stati(o)
    r = ruolo(o)
    if azioni(o) and r not in SENZA_FUOCO and s.contains(S.ENABLED) and not s.contains(S.FOCUSABLE):
        p.difetto(o, "offre un'azione ma non può prendere il fuoco")
    if not interattivo(o, s):
        return
    n = controlla_nome(p, o)
    if r in SENZA_RUOLO:
        p.difetto(o, "senza ruolo")
    if r == R.COMBO_BOX and n in {nome(v) for lista in figli(o) for v in figli(lista)}:
        p.difetto(o, "nominata dal suo valore, non dalla sua etichetta")


def controlla_finestra(p, finestra):
    if ruolo(finestra) not in FINESTRE:
        p.difetto(finestra, "finestra senza il ruolo di finestra o dialogo")
    if not nome(finestra).strip():
        p.difetto(finestra, "finestra senza titolo")


def cammina_menu(finestra):
    """Every entry of the menu bar, shown or not: named by its words, its keys apart."""
    p = Pagina("Menu")
    for o in tutti(finestra):
        if ruolo(o) not in (R.MENU_ITEM, R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM):
            continue
        p.elementi += 1
        controlla_nome(p, o)
    return p


def cammina(titolo, finestra, kolva=None, eventi=None):
    p = Pagina(titolo)
    controlla_finestra(p, finestra)
    for o in visibili(finestra):
        p.elementi += 1
        controlla_elemento(p, o)
    if kolva:
        controlla_tab(p, kolva, eventi)
    return p


def riquadro(o):
    try:
        e = o.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    except (GLib.Error, AttributeError):
        return None
    return (e.x, e.y, e.width, e.height)


TOLLERANZA = 6  # pixels: elements of one line need not share their top edge exactly
GIRI_TAB = 80
PARTI_DATA = 4
TENTATIVI_SCHERMO = 3


def in_ordine(a, b):
    """Whether b may follow a when a page is read: lower, on a's line to its right, or in a column
    to its right."""
    ax, ay, aw, _ = a
    bx, by, _, _ = b
    if abs(by - ay) <= TOLLERANZA:
        return bx > ax
    return by > ay or bx >= ax + aw


def controlla_tab(p, kolva, eventi):
    """Tab goes round the window's stops in reading order: one step back to the top, no more."""
    giro = []
    eventi.svuota()
    for _ in range(GIRI_TAB):
        prima = len(eventi.sorgenti)
        preso = None
        # A date field takes a Tab per part (day, month, year) before it lets go.
        for _ in range(PARTI_DATA):
            kolva.tasto("Tab")
            preso = attendi(lambda: [s for d, s in eventi.sorgenti[prima:] if d == 1], 3)
            if preso:
                break
        if not preso:
            p.errori.append(f"Tab si ferma dopo {giro[-1][0] if giro else 'l’inizio'!r}")
            return
        fermata = preso[-1]
        if giro and fermata == giro[0]:
            break
        giro.append(fermata)
    p.fermate = len(giro)
    # Measured together once round: a scrolled area moves all its stops alike.
    posti = [riquadro(f) for f in giro]
    indietro = [(giro[i], giro[i - 1]) for i in range(len(giro))
                if posti[i] and posti[i - 1] and not in_ordine(posti[i - 1], posti[i])]
    if len(indietro) > 1:
        for b, a in indietro:
            p.errori.append(f"Tab va da {nome(a)!r} a {nome(b)!r}, contro l'ordine di lettura")


class Kolva:
    def __init__(self, eseguibile):
        self.cartella = tempfile.mkdtemp(prefix="atspi-")
        os.chmod(self.cartella, 0o700)
        for cartella in ("dati", "config", "runtime"):
            os.mkdir(os.path.join(self.cartella, cartella), 0o700)
        self.xvfb = self.gestore = None
        # An X server shared by this machine's other tests may, rarely, lose one of ours: a
        # display that does not come up with its window manager is started once more.
        for _ in range(TENTATIVI_SCHERMO):
            if self.avvia_schermo():
                break
            self.ferma_schermo()
        else:
            raise RuntimeError("Xvfb con openbox non è partito")
        self.processo = subprocess.Popen([eseguibile, "--dati-prova"], env=self.ambiente)

    def avvia_schermo(self):
        lettura, scrittura = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(scrittura), "-nolisten", "tcp", "-screen", "0", "1280x800x24"],
            pass_fds=[scrittura], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(scrittura)
        numero = leggi_riga(lettura)
        os.close(lettura)
        if not numero or self.xvfb.poll() is not None:
            return False
        ambiente = dict(os.environ)
        ambiente.pop("QT_QPA_PLATFORM", None)
        ambiente.update(
            DISPLAY=":" + numero, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=self.cartella,
            XDG_DATA_HOME=os.path.join(self.cartella, "dati"),
            XDG_CONFIG_HOME=os.path.join(self.cartella, "config"),
            XDG_RUNTIME_DIR=os.path.join(self.cartella, "runtime"))
        self.ambiente = ambiente
        # A window manager, as on any desktop: without one no window becomes active, and
        # Qt reports no focus at all.
        self.gestore = subprocess.Popen(["openbox", "--sm-disable"], env=ambiente, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        return attendi(lambda: self.gestore_pronto() or self.gestore.poll() is not None) and self.gestore_pronto()

    def ferma_schermo(self):
        for processo in (self.gestore, self.xvfb):
            if processo and processo.poll() is None:
                processo.terminate()
            if processo:
                processo.wait()

    def gestore_pronto(self):
        risposta = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.ambiente,
                                  capture_output=True, text=True)
        return "window id" in risposta.stdout

    def applicazione(self):
        def trova():
            desktop = Atspi.get_desktop(0)
            for a in figli(desktop):
                try:
                    if a.get_process_id() == self.processo.pid and figli(a):
                        return a
                except GLib.Error:
                    pass
            return None

        a = attendi(trova)
        if a is None:
            raise RuntimeError("Kolva non compare sul bus dell'accessibilità")
        return a

    def tasto(self, nome_tasto):
        subprocess.run(["xdotool", "key", nome_tasto], env=self.ambiente, check=True)

    def chiudi(self):
        stato = None
        if self.processo.poll() is None:
            self.processo.send_signal(signal.SIGTERM)
            try:
                stato = self.processo.wait(60)
            except subprocess.TimeoutExpired:
                self.processo.kill()
                self.processo.wait()
        else:
            stato = self.processo.returncode
        self.ferma_schermo()
        shutil.rmtree(self.cartella, ignore_errors=True)
        return stato


def finestre(app):
    return [f for f in figli(app) if visibile(f)]


def finestra_principale(app):
    f = attendi(lambda: next((f for f in finestre(app) if ruolo(f) == R.FRAME), None))
    if f is None:
        raise RuntimeError("la finestra principale non compare")
    return f


def elemento(radice, condizione, quanto=ATTESA):
    """The first showing element under radice for which condizione holds, waiting for it."""
    return attendi(lambda: next((o for o in visibili(radice) if condizione(o)), None), quanto)


def premi(o, azione=None):
    a = o.get_action_iface()
    nomi = azioni(o)
    indice = nomi.index(azione) if azione else 0
    a.do_action(indice)


def apri_finestra(app, apri):
    """The window that apri() shows, once it has content; None if none comes."""
    conosciute = {(nome(f), ruolo(f)) for f in finestre(app)}
    apri()
    nuova = attendi(lambda: next((f for f in finestre(app) if (nome(f), ruolo(f)) not in conosciute), None))
    if nuova is not None:
        attendi(lambda: visibili(nuova), 10)
    return nuova


class Eventi:
    """Focus and selection events of the program, as a screen reader receives them."""

    TIPI = ("object:state-changed:focused", "object:state-changed:selected", "object:selection-changed",
            "object:active-descendant-changed")

    def __init__(self):
        self.ricevuti = []
        self.sorgenti = []
        self.ascoltatore = Atspi.EventListener.new(self.ricevi)
        for tipo in self.TIPI:
            self.ascoltatore.register(tipo)

    def ricevi(self, evento):
        try:
            self.ricevuti.append((evento.type, evento.detail1, nome(evento.source), ruolo(evento.source)))
            if evento.type == "object:state-changed:focused":
                self.sorgenti.append((evento.detail1, evento.source))
        except GLib.Error:
            pass

    def svuota(self):
        attendi(lambda: False, 0.5)
        self.ricevuti.clear()
        self.sorgenti.clear()


def elenco_compiti(finestra):
    """The rows of the project page's task list: what can be selected in it."""
    return [o for o in visibili(finestra) if ruolo(o) in (R.LIST_ITEM, R.TABLE_ROW, R.TABLE_CELL)]


def giu_nell_elenco(kolva, eventi, finestra):
    """Down in the task list, from its first row: what a reader is told, and what it finds."""
    righe = elenco_compiti(finestra)
    seconda = nome(righe[1]) if len(righe) > 1 else None
    eventi.svuota()
    kolva.tasto("Down")
    fuoco = attendi(lambda: any(t == "object:state-changed:focused" and d == 1 and r == R.LIST_ITEM and n == seconda
                                for t, d, n, r in eventi.ricevuti), 10)
    selezione = any(t == "object:state-changed:selected" and d == 1 and r == R.LIST_ITEM and n == seconda
                    for t, d, n, r in eventi.ricevuti)
    errori = []
    if not fuoco:
        errori.append("Progetto: Giù nell'elenco dei task non porta il fuoco sulla riga seguente")
    if not selezione:
        errori.append("Progetto: Giù nell'elenco dei task non manda un evento di selezione")
    stato = stati(next((r for r in elenco_compiti(finestra) if nome(r) == seconda), righe[0]))
    if not (stato.contains(S.SELECTED) and stato.contains(S.FOCUSED)):
        errori.append("Progetto: la riga scelta con Giù non è «selezionata» e col fuoco")
    return errori


def main():
    kolva = Kolva(sys.argv[1])
    pagine = []
    errori_globali = []
    try:
        app = kolva.applicazione()
        principale = finestra_principale(app)
        eventi = Eventi()

        elemento(principale, lambda o: nome(o) == "ADESSO")
        pagine.append(cammina("Cruscotto", principale, kolva, eventi))
        pagine.append(cammina_menu(principale))

        # A project page with the panel open: an ADESSO row's action opens its task there.
        riga_adesso = elemento(principale, lambda o: "Apri il progetto" in azioni(o))
        if riga_adesso is None:
            raise RuntimeError("nessuna riga di ADESSO offre «Apri il progetto»")
        premi(riga_adesso, "Apri il progetto")
        indietro = elemento(principale, lambda o: nome(o) == "Indietro")
        righe = attendi(lambda: elenco_compiti(principale), 10)
        if righe:
            righe[0].get_component_iface().grab_focus()
            attendi(lambda: stati(righe[0]).contains(S.FOCUSED) or stati(righe[0]).contains(S.SELECTED), 10)
        if not righe:
            errori_globali.append("Progetto: l'elenco dei task non ha righe che un lettore di schermo possa scegliere")
        else:
            errori_globali += giu_nell_elenco(kolva, eventi, principale)
        pagine.append(cammina("Progetto con il pannello", principale, kolva, eventi))
        premi(indietro)
        elemento(principale, lambda o: nome(o) == "ADESSO")

        # The capture panel, from the toolbar button.
        pannello = apri_finestra(app, lambda: premi(elemento(
            principale, lambda o: ruolo(o) == R.PUSH_BUTTON and "Scrivi o detta" in nome(o))))
        if pannello is None:
            errori_globali.append("Il pannello «Scrivi o detta» non compare")
        else:
            pagine.append(cammina("Pannello di cattura", pannello, kolva, eventi))
            kolva.tasto("Escape")
            attendi(lambda: not visibile(pannello), 10)

        premi(elemento(principale, lambda o: ruolo(o) == R.PUSH_BUTTON and nome(o).startswith("Da smistare")))
        elemento(principale, lambda o: nome(o) == "Titolo del task", 10)
        pagine.append(cammina("Da smistare", principale, kolva, eventi))
        premi(elemento(principale, lambda o: nome(o) == "Indietro"))
        elemento(principale, lambda o: nome(o) == "ADESSO")

        premi(elemento(principale, lambda o: ruolo(o) == R.PUSH_BUTTON and nome(o) == "Liste"))
        elemento(principale, lambda o: ruolo(o) == R.LIST and nome(o), 10)
        pagine.append(cammina("Liste", principale, kolva, eventi))
        premi(elemento(principale, lambda o: nome(o) == "Indietro"))
        elemento(principale, lambda o: nome(o) == "ADESSO")

        # Settings, from its menu entry.
        impostazioni = apri_finestra(app, lambda: premi(next(
            o for o in tutti(principale) if ruolo(o) == R.MENU_ITEM and nome(o).startswith("Impostazioni"))))
        if impostazioni is None:
            errori_globali.append("La finestra delle impostazioni non compare")
        else:
            pagine.append(cammina("Impostazioni", impostazioni, kolva, eventi))
    finally:
        stato = kolva.chiudi()

    for p in pagine:
        print(p.riga())
        for e in p.errori:
            print("   ", e)
    for e in errori_globali:
        print(e)
    if stato != 0:
        print(f"Kolva è uscito con {stato}")
    difetti = sum(len(p.errori) for p in pagine) + len(errori_globali)
    return 1 if difetti or stato != 0 or len(pagine) < 7 else 0


if __name__ == "__main__":
    sys.exit(main())
