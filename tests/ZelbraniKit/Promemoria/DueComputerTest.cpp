/*
 * Plays two computers that share one reminders account and checks what the bridge of this one does
 * with the other's writing. The fixture names its own bridge "questo" before starting it, and
 * writes as the other side through agenda.altri, with markers whose UUID ends in a six-byte
 * computer name. The tests then run checks and read back the inbox entries, the notes and the
 * warning.
 */
#include "Ponte.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <gtest/gtest.h>

using namespace agenda;

namespace {

// One person's second computer writes into the same lists as this one.
class DueComputer : public prova::Ponte {
protected:
    DueComputer()
    {
        // The bridge has to exist and carry its name before avvia, which runs the first check;
        // called alone, avvia would create and start one without a name.
        crea();
        ponte->impostaComputer("questo");
        avvia();
    }

    // A marker as the computer with these six bytes writes it.
    static QString segnoDi(const QByteArray& computer)
    {
        QByteArray byte = QUuid::createUuid().toRfc4122();
        // The high half of byte 6 is the UUID version, set to 8 here: 0x4A becomes 0x8A. Bytes 10
        // to 15 then hold the computer, so the name must be exactly six bytes long.
        byte[6] = char((quint8(byte[6]) & 0x0F) | 0x80);
        byte.replace(10, 6, computer);
        return "[Kolva " + persistenza::testoUUID(QUuid::fromRfc4122(byte)) + "]";
    }

    QString telefono(const QString& titolo, const QString& note = {})
    {
        Promemoria p;
        p.elenco = daSmistare();
        p.titolo = titolo;
        p.note = note;
        return agenda.altri.scrivi(p);
    }

    // A row of "Prossime cose" as the other computer writes it, for a task of its own store.
    QString rigaDellAltro(const QString& titolo)
    {
        const QString link = PonteIPhone::prefissoLink + persistenza::testoUUID(QUuid::createUuid());
        Promemoria p;
        p.elenco = prossime();
        p.titolo = titolo;
        p.url = link;
        p.note = PonteIPhone::notaSpecchio() + u'\n' + link;
        return agenda.altri.scrivi(p);
    }

    std::vector<std::shared_ptr<VoceDaSmistare>> voci() { return contesto().tutti<VoceDaSmistare>(); }
};

TEST_F(DueComputer, UnaVocePresaDallAltroComputerNonEntraQui)
{
    const QString presa = telefono("pane", segnoDi("altro!"));
    telefono("latte", segnoDi("questo"));
    telefono("uova", "[Kolva 0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0]");
    const QString nuova = telefono("sale");
    controlla();
    QStringList testi;
    for (const auto& v : voci())
        testi.append(v->testo);
    testi.sort();
    EXPECT_EQ(testi, QStringList({"latte", "sale", "uova"}))
        << "our own marker of an unsaved item, an old marker and a new reminder come in";
    EXPECT_FALSE(agenda.promemoria(presa).completata);
    const QString segnoNuovo = agenda.promemoria(nuova).note.value_or("");
    // Six bytes print as twelve hex digits and the bracket closes the marker, so two markers from
    // one computer share their last 13 characters.
    EXPECT_TRUE(segnoNuovo.endsWith(segnoDi("questo").right(13))) << segnoNuovo.toStdString();
    controlla();
    EXPECT_EQ(voci().size(), 3u);
}

TEST_F(DueComputer, LeRigheDellAltroComputerRestanoENonAvvisano)
{
    auto p = progetto("Casa");
    compito("uno", p);
    salva();
    controlla();
    const QString sua = rigaDellAltro("due · Lavoro");
    controlla();
    controlla();
    EXPECT_EQ(agenda.promemoria(sua).titolo, "due · Lavoro");
    // One row is the bridge's own for "uno"; the other belongs to a task this store doesn't have
    // and must survive repeated checks.
    EXPECT_EQ(agenda.promemoriaIn(prossime()).size(), 2);
    EXPECT_EQ(ponte->avviso(), std::nullopt);
}

} // namespace
