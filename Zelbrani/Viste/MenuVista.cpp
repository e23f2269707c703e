#include "Zelbrani/Viste/MenuVista.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/Rimando.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QPainter>

#include <array>

namespace {

QAction* voce(QMenu& menu, const QString& testo, const QKeySequence& tasti, std::function<void()> azione)
{
    QAction* a = menu.addAction(testo);
    a->setShortcut(tasti);
    QObject::connect(a, &QAction::triggered, &menu, std::move(azione));
    return a;
}

QAction* spunta(QMenu& menu, const QString& testo, bool segnata, const QKeySequence& tasti,
                std::function<void()> azione)
{
    QAction* a = voce(menu, testo, tasti, std::move(azione));
    a->setCheckable(true);
    a->setChecked(segnata);
    return a;
}

// One exclusive choice, drawn with radio marks. The group lives with its first item, so a
// menu built again and again leaves no empty groups behind.
void esclusive(const QList<QAction*>& azioni)
{
    auto* gruppo = new QActionGroup(azioni.first());
    for (QAction* a : azioni)
        gruppo->addAction(a);
}

constexpr std::array tastiRimando{Comando::rimandaDomani, Comando::rimandaLunedi, Comando::rimandaSettimana};

// Only asks: the main window confirms before anything goes.
void chiediCancella(Navigazione& navigazione, const QUuid& id)
{
    Archivio* archivio = navigazione.archivio;
    if (!archivio)
        return;
    if (const std::optional<QString> titolo = archivio->titolo(id))
        navigazione.impostaCancellaRichiesta(Navigazione::SpuntaRecente::nuova(id, *titolo));
}

constexpr std::array tastiColore{Comando::rosso, Comando::arancione, Comando::giallo, Comando::verde,
                                 Comando::blu,   Comando::viola,     Comando::grigio};

} // namespace

void VociTask::aggiungiA(QMenu& menu) const
{
    Navigazione* nav = &navigazione;
    const QUuid id = compito.value_or(QUuid());
    const bool senza = !compito;
    const bool chiuso = senza || giaFatto;

    voce(menu, localizza("Apri il task intero"), tasti(Comando::apriTask, conScorciatoie), [nav, id] {
        nav->impostaSchedaAperta(id);
    })->setEnabled(!senza);
    voce(menu, localizza("Segna fatto"), tasti(Comando::segnaFatto, conScorciatoie), [nav, id] {
        nav->segnaFatto(id);
    })->setEnabled(!chiuso);

    QMenu* rimanda = menu.addMenu(localizza("Rimanda"));
    for (Rimando caso : casi<Rimando>()) {
        voce(*rimanda, nome(caso), tasti(tastiRimando[std::size_t(static_cast<int>(caso))], conScorciatoie),
             [nav, id, caso] {
                 if (Archivio* a = nav->archivio)
                     a->rimanda(id, caso, a->orologio(), a->calendario());
             });
    }
    rimanda->menuAction()->setEnabled(!chiuso);
    for (QAction* a : rimanda->actions())
        a->setEnabled(!chiuso);

    voce(menu, inAttesa ? localizza("Non aspetto più") : localizza("Aspetto…"), tasti(Comando::aspetto, conScorciatoie),
         [nav, id] { nav->alternaAspetto(id); })
        ->setEnabled(!chiuso);
    if (inAttesa) {
        voce(menu, localizza("Ho sollecitato"), {}, [nav, id] {
            if (Archivio* a = nav->archivio)
                a->hoSollecitato(id, a->orologio());
        });
    }

    QMenu* sposta = menu.addMenu(localizza("Sposta in"));
    for (const ProgettoOfferto& progetto : progetti) {
        if (progettoDelCompito == progetto.id)
            continue;
        QAction* a = sposta->addAction(progetto.nome);
        QObject::connect(a, &QAction::triggered, sposta, [nav, id, verso = progetto.id] {
            if (Archivio* archivio = nav->archivio)
                archivio->sposta(id, verso);
        });
    }
    sposta->menuAction()->setEnabled(!senza && !sposta->isEmpty());

    menu.addSeparator();
    voce(menu, localizza("Cancella…"), tasti(Comando::cancella, conScorciatoie), [nav, id] {
        chiediCancella(*nav, id);
    })->setEnabled(!senza);
}

std::vector<VociTask::ProgettoOfferto> VociTask::offerti(Archivio& archivio)
{
    std::vector<ProgettoOfferto> fuori;
    for (const std::shared_ptr<Progetto>& p : archivio.progettiNonArchiviati())
        fuori.push_back({p->id, p->nome});
    return fuori;
}

MenuTask::MenuTask(const QUuid& compito, const QUuid& progetto, Navigazione& navigazione, QWidget* genitore)
    : QMenu(genitore)
{
    setObjectName(QStringLiteral("menuTask"));
    Archivio* archivio = navigazione.archivio;
    VociTask{compito,
             progetto,
             false,
             archivio && archivio->inAttesa(compito),
             archivio ? VociTask::offerti(*archivio) : std::vector<VociTask::ProgettoOfferto>{},
             false,
             navigazione}
        .aggiungiA(*this);
}

void VociVista::aggiungiA(QMenu& menu) const
{
    PreferenzeVista* preferenze = &vista;
    const QUuid id = progetto;

    menu.addSection(localizza("Raggruppa"));
    const Raggruppamento gruppo = vista.raggruppamento(id);
    QList<QAction*> raggruppamenti;
    for (Raggruppamento caso : casi<Raggruppamento>()) {
        const Comando comando = caso == Raggruppamento::urgenza ? Comando::raggruppaUrgenza : Comando::raggruppaMesi;
        raggruppamenti.append(
            spunta(menu, nome(caso), caso == gruppo, tasti(comando, conScorciatoie), [preferenze, id, caso] {
                if (preferenze->raggruppamento(id) != caso)
                    preferenze->imposta(caso, id);
            }));
    }
    esclusive(raggruppamenti);

    menu.addSection(localizza("Mostra"));
    spunta(menu, localizza("Colori dei task"), vista.colori(id), tasti(Comando::coloriTask, conScorciatoie),
           [preferenze, id] { preferenze->impostaColori(!preferenze->colori(id), id); });
    const ModoNote note = vista.note(id);
    QList<QAction*> modiNote;
    for (ModoNote caso : casi<ModoNote>()) {
        modiNote.append(spunta(menu, nome(caso), caso == note, {}, [preferenze, id, caso] {
            if (preferenze->note(id) != caso)
                preferenze->imposta(caso, id);
        }));
    }
    esclusive(modiNote);
    if (conScorciatoie) {
        voce(menu, localizza("Cambia le note"), tasti(Comando::cambiaNote),
             [preferenze, id] { preferenze->imposta(successivo(preferenze->note(id)), id); });
    }
}

void VociColore::aggiungiA(QMenu& menu) const
{
    const std::weak_ptr<Archivio> debole = archivio;
    const QUuid id = compito;
    const qreal rapporto = menu.devicePixelRatioF();
    for (ColoreEtichetta caso : casi<ColoreEtichetta>()) {
        QAction* a = spunta(menu, nome(caso), scelto == caso,
                            tasti(tastiColore[std::size_t(numero(caso) - 1)], conScorciatoie), [debole, id, caso] {
                                if (auto archivioVivo = debole.lock())
                                    archivioVivo->colora(id, caso);
                            });
        a->setIcon(pallino(caso, rapporto));
        a->setIconVisibleInMenu(true);
    }
    menu.addSeparator();
    QAction* nessuno =
        voce(menu, localizza("Nessun colore"), tasti(Comando::nessunColore, conScorciatoie), [debole, id] {
            if (auto a = debole.lock())
                a->colora(id, std::nullopt);
        });
    nessuno->setEnabled(scelto.has_value());
}

QColor VociColore::colore(ColoreEtichetta caso)
{
    switch (caso) {
    case ColoreEtichetta::rosso:
        return QColor(255, 59, 48);
    case ColoreEtichetta::arancione:
        return QColor(255, 149, 0);
    case ColoreEtichetta::giallo:
        return QColor(255, 204, 0);
    case ColoreEtichetta::verde:
        return QColor(52, 199, 89);
    case ColoreEtichetta::blu:
        return QColor(0, 122, 255);
    case ColoreEtichetta::viola:
        return QColor(175, 82, 222);
    case ColoreEtichetta::grigio:
        return QColor(142, 142, 147);
    }
    return Qt::gray;
}

QIcon VociColore::pallino(ColoreEtichetta caso, qreal rapporto)
{
    QPixmap immagine(QSize(12, 12) * rapporto);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(colore(caso));
    pittore.drawEllipse(QRectF(1, 1, 10, 10));
    pittore.end();
    return QIcon(immagine);
}

MenuVista::MenuVista(const QUuid& id, Dati& datiApp, QWidget* genitore)
    : QToolButton(genitore)
    , progetto(id)
    , dati(datiApp)
{
    setObjectName(QStringLiteral("menuVista"));
    setText(localizza("Vista"));
    setToolTip(localizza("Per urgenza o per mese, colori, note"));
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        VociVista{*dati.vista, progetto, false}.aggiungiA(*menu);
    });
    setMenu(menu);
}

MenuColore::MenuColore(const QUuid& compito, const std::optional<ColoreEtichetta>& scelto, bool conScorciatoie,
                       Dati& dati, QWidget* genitore)
    : QMenu(localizza("Colore"), genitore)
{
    setObjectName(QStringLiteral("menuColore"));
    VociColore{compito, scelto, dati.archivio, conScorciatoie}.aggiungiA(*this);
}
