#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <map>
#include <set>
#include <utility>

namespace {

using Letta = std::pair<VocePromemoria, QString>;

// Title and notes, the marker taken out, as the inbox item's one text.
QString testoDi(const VocePromemoria& voce)
{
    const QString titolo = voce.titolo.trimmed();
    const QString nota = QString(voce.note).remove(PonteIPhone::reSegno()).trimmed();
    if (titolo.isEmpty())
        return nota;
    return nota.isEmpty() ? titolo : titolo + u'\n' + nota;
}

std::set<QString> chiaviCandidate(const QList<Letta>& lette)
{
    std::set<QString> chiavi;
    for (const auto& [voce, elenco] : lette) {
        if (voce.id)
            chiavi.insert(*voce.id);
        if (const auto segno = PonteIPhone::segno(voce.note))
            chiavi.insert(*segno);
    }
    return chiavi;
}

// The marker's identifier tells which computer wrote it: a custom (version 8) UUID whose last
// six bytes are the computer's. Markers of any other shape are read as before.
QByteArray nodoDi(const QString& chiave)
{
    const QByteArray byte = QUuid::fromString(chiave.mid(6)).toRfc4122();
    if (byte.size() != 16 || (quint8(byte[6]) >> 4) != 8)
        return {};
    return byte.right(6);
}

} // namespace

QString PonteIPhone::nuovoSegno() const
{
    QByteArray byte = QUuid::createUuid().toRfc4122();
    byte[6] = char((quint8(byte[6]) & 0x0F) | 0x80);
    byte[8] = char((quint8(byte[8]) & 0x3F) | 0x80);
    byte.replace(10, 6, computer_);
    return QStringLiteral("kolva:") + persistenza::testoUUID(QUuid::fromRfc4122(byte));
}

bool PonteIPhone::segnoAltrui(const QString& chiave) const
{
    const QByteArray nodo = nodoDi(chiave);
    return !nodo.isEmpty() && nodo != computer_;
}

QCoro::Task<QStringList> PonteIPhone::entrata(QPointer<Archivio> archivio, QStringList elenchi)
{
    const QPointer<PonteIPhone> vivo(this);
    QList<Letta> lette;
    for (const QString& elenco : elenchi) {
        const QList<VocePromemoria> voci = co_await elenchi_->vociNonCompletate(elenco);
        if (!vivo || !archivio)
            co_return QStringList();
        for (const VocePromemoria& voce : voci)
            lette.append({voce, elenco});
    }
    std::map<QString, bool> noti = archivio->vociDaPromemoria(chiaviCandidate(lette));
    QStringList messaggi;
    for (const auto& [voce, elenco] : lette) {
        if (voce.completata || !voce.id)
            continue;
        QString chiave;
        if (const auto segno = PonteIPhone::segno(voce.note)) {
            chiave = *segno;
            // Another computer of the account took it into its own inbox: when both took it at
            // once, the merge kept the other's marker, and the copy here goes.
            if (noti.find(chiave) == noti.end() && noti.find(*voce.id) == noti.end() && segnoAltrui(chiave)) {
                if (const auto mio = presi_.constFind(*voce.id); mio != presi_.cend()) {
                    if (!archivio->togliDaSmistareDi(*mio))
                        co_return messaggi;
                    presi_.remove(*voce.id);
                }
                continue;
            }
        } else {
            chiave = nuovoSegno();
            VocePromemoria segnata = voce;
            segnata.note = note(voce.note, chiave);
            try {
                elenchi_->scrivi(segnata, elenco);
                presi_.insert(*voce.id, chiave);
            } catch (const std::exception& errore) {
                messaggi.append(spiega(errore, AmbitoErrore::promemoria));
                chiave = *voce.id;
            }
        }
        // The item made under the plain identifier follows the marker, also one written at a
        // check whose move did not save: keyed by the marker alone it would come in twice.
        if (chiave != *voce.id && noti.find(chiave) == noti.end()) {
            if (const auto prima = noti.find(*voce.id); prima != noti.end()) {
                if (!archivio->cambiaPromemoriaID(*voce.id, chiave))
                    co_return messaggi;
                noti[chiave] = prima->second;
            }
        }
        if (const auto nota = noti.find(chiave); nota != noti.end()) {
            if (!nota->second)
                continue;
            try {
                elenchi_->completa(*voce.id);
            } catch (const std::exception& errore) {
                messaggi.append(spiega(errore, AmbitoErrore::promemoria));
            }
            continue;
        }
        const QString testo = testoDi(voce);
        if (testo.isEmpty())
            continue;
        if (!archivio->aggiungiDaSmistare(testo, Provenienza::iphone, chiave, voce.creataIl.value_or(adesso_()),
                                          voce.scadenza, voce.haOra)) {
            sistema::errore(sistema::categoria("Promemoria"),
                            QStringLiteral("Voce da Promemoria non salvata: si riprova al prossimo controllo"));
            co_return messaggi;
        }
    }
    co_return messaggi;
}
