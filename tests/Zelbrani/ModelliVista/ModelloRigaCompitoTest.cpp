/*
 * Checks what a task row displays and what its two write actions do. The display tests turn a
 * hand-made view, a colour mode, a note mode and the tools flag into label marks, note text,
 * badges, due text and spoken descriptions. The later tests store a task in a test archive, give
 * the view the same id, then tick the row or drop a mail link on it and look at the stored task
 * and the recorded toasts. The view is a copy, so these actions have to consult the archive for
 * the current state.
 */
#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include "Supporto/ArchivioProva.h"

#include <QMimeData>

namespace {

CompitoVista vista(const QString& titolo = "Consegna bozze")
{
    // No due date, colour label, role or mail link is set, so each test adds just the fields it is
    // about.
    return CompitoVista(QUuid::createUuid(), titolo, QUuid::createUuid(), 0, std::nullopt, false,
                        QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC), 0, {}, std::nullopt, std::nullopt, {}, {},
                        std::nullopt, 0, {}, 0, 0);
}

// Made at first use: the calendar needs statics of its own.
const Calendario& roma()
{
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}
// This is 10:00 in Rome, since summer time has not begun on 13 March; words such as "domani" are
// relative to that day.
const QDateTime adesso(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);

ModelloRigaCompito riga(const CompitoVista& c, std::optional<ModoColore> modo = std::nullopt,
                        ModoNote note = ModoNote::niente, bool strumenti = false, AzioniRiga azioni = {})
{
    return ModelloRigaCompito(DatiRiga{c, std::nullopt, adesso, modo, note, false, strumenti}, std::move(azioni),
                              roma());
}

// A drop from another program: the list's bytes come as that program wrote them (an
// in-process QMimeData would parse them into QUrls and lower-case the scheme).
class TrascinamentoEsterno final : public QMimeData {
public:
    explicit TrascinamentoEsterno(QByteArray elenco) : elenco_(std::move(elenco)) { }
    QStringList formats() const override { return {"text/uri-list"}; }
    bool hasFormat(const QString& tipo) const override { return tipo == "text/uri-list"; }

protected:
    // QMimeData's accessors obtain their content through this hook, so returning the stored array
    // hands over the bytes unparsed. An invalid QVariant means the type is not offered.
    QVariant retrieveData(const QString& tipo, QMetaType) const override
    {
        return tipo == "text/uri-list" ? QVariant(elenco_) : QVariant();
    }

private:
    QByteArray elenco_;
};

} // namespace

TEST(ModelloRigaCompito, OgniModoDiColoreDisegnaLEtichettaUnaVolta)
{
    auto conColore = vista();
    conColore.colore = ColoreEtichetta::verde;
    struct Caso {
        std::optional<ModoColore> modo;
        bool pallino, barra, sfondo, cerchio;
    };
    // Each mode may switch on one mark and must leave the other three off, so a label is not drawn
    // twice. With no mode, the label is neither drawn nor spoken, even though the task has a
    // colour.
    for (const Caso& caso : std::vector<Caso>{{std::nullopt, false, false, false, false},
                                              {ModoColore::pallino, true, false, false, false},
                                              {ModoColore::barra, false, true, false, false},
                                              {ModoColore::sfondo, false, false, true, false},
                                              {ModoColore::cerchio, false, false, false, true}}) {
        const auto m = riga(conColore, caso.modo);
        EXPECT_EQ(m.pallino().has_value(), caso.pallino);
        EXPECT_EQ(m.barra().has_value(), caso.barra);
        EXPECT_EQ(m.sfondo().has_value(), caso.sfondo);
        EXPECT_EQ(m.spuntaMarcata(), caso.cerchio);
        // The circle takes the label's colour in the cerchio mode alone; in the others it keeps
        // the secondary colour while another mark carries the green.
        EXPECT_EQ(m.coloreSpunta(), caso.cerchio ? RuoloColore::verde : RuoloColore::secondario);
        EXPECT_EQ(m.valoreAccessibile(), caso.modo ? "Colore verde" : "");

        // Without a label nothing is drawn in any mode and the circle stays plain.
        const auto senza = riga(vista(), caso.modo);
        EXPECT_FALSE(senza.tinta() || senza.pallino() || senza.barra() || senza.sfondo() || senza.spuntaMarcata());
        EXPECT_EQ(senza.coloreSpunta(), RuoloColore::secondario);
        EXPECT_EQ(senza.valoreAccessibile(), "");
    }
}

TEST(ModelloRigaCompito, NotaSecondoIlModo)
{
    // A note of nothing but white space counts as no note, so the result is an empty optional and
    // not an empty string.
    EXPECT_EQ(ModelloRigaCompito::nota(" \n\t \r\n", ModoNote::unaRiga), std::nullopt);
    EXPECT_EQ(ModelloRigaCompito::nota(" \n\t \r\n", ModoNote::tutto), std::nullopt);
    // Blank lines are dropped before joining, so the two line breaks give one separator and not
    // two.
    EXPECT_EQ(ModelloRigaCompito::nota("prima\n\nterza", ModoNote::unaRiga), "prima · terza");
    // Besides the carriage return, the Unicode line, paragraph and next-line characters, the
    // vertical tab and the form feed all end a line. The literal is split after \x0b because the
    // "f" that follows is a hex digit and would be read as part of the escape.
    EXPECT_EQ(ModelloRigaCompito::nota("a\rb\u2028c\u2029d\u0085e\x0b"
                                       "f\x0cg",
                                       ModoNote::unaRiga),
              "a · b · c · d · e · f · g");
    // The full mode trims the ends of the note but keeps the blank line inside it.
    EXPECT_EQ(ModelloRigaCompito::nota("  prima\n\nterza \n", ModoNote::tutto), "prima\n\nterza");
    EXPECT_EQ(ModelloRigaCompito::nota("qualcosa", ModoNote::niente), std::nullopt);
}

TEST(ModelloRigaCompito, SegniDelTitolo)
{
    auto c = vista();
    EXPECT_FALSE(riga(c).checklist());
    // A checklist appears as soon as the total is above 0, even with nothing done: one item gives
    // "0/1".
    c.checklistTotali = 1;
    ASSERT_TRUE(riga(c).checklist());
    EXPECT_EQ(riga(c).checklist()->testo(), "0/1");
    EXPECT_EQ(riga(c).checklist()->accessibile(), "Checklist: 0 su 1");
    EXPECT_FALSE(riga(c).checklist()->completa());

    // The invoice badge needs the tools on and a role; the mail button also a "message" link.
    c.ruolo = RuoloFattura::fattura;
    EXPECT_FALSE(riga(c, {}, ModoNote::niente, false).mostraFattura());
    EXPECT_TRUE(riga(c, {}, ModoNote::niente, true).mostraFattura());
    EXPECT_FALSE(riga(c, {}, ModoNote::niente, true).linkMail());
    // Other schemes give no mail button, and neither does "message:" with nothing after the colon.
    for (const char* altro : {"https://esempio.it/x", "file:///bin/sh", "message:", "mailto:a@b.it"}) {
        c.mailURL = altro;
        EXPECT_FALSE(riga(c, {}, ModoNote::niente, true).linkMail()) << altro;
    }
    // The scheme is matched without regard to case, and the link is returned exactly as stored,
    // capitals and percent escapes included.
    c.mailURL = "MESSAGE:%3Cabc@esempio.it%3E";
    EXPECT_EQ(riga(c, {}, ModoNote::niente, true).linkMail(), c.mailURL);
    // Without a role the badge and the mail button both go, even though the valid link is still on
    // the task.
    c.ruolo.reset();
    EXPECT_FALSE(riga(c, {}, ModoNote::niente, true).mostraFattura());
    EXPECT_FALSE(riga(c, {}, ModoNote::niente, true).linkMail());
}

TEST(ModelloRigaCompito, ScadenzaEParlato)
{
    auto c = vista();
    EXPECT_EQ(riga(c).testoScadenza(), "—");
    EXPECT_FALSE(riga(c).scadenzaMarcata());
    EXPECT_EQ(riga(c).coloreScadenza(), RuoloColore::secondario);
    EXPECT_EQ(riga(c).accessibileScadenza(), "senza scadenza");

    // One day after the fixed current time, so the label says "domani" and the colour is orange;
    // without a date the text is a dash, but the spoken form uses words.
    c.scadenza = *roma().data(2026, 3, 14, 9, 30);
    c.haOra = true;
    EXPECT_EQ(riga(c).testoScadenza(), "domani 09:30");
    EXPECT_TRUE(riga(c).scadenzaMarcata());
    EXPECT_EQ(riga(c).coloreScadenza(), RuoloColore::arancione);
    EXPECT_EQ(riga(c).accessibileScadenza(), "domani 09:30");
    EXPECT_EQ(riga(c).accessibileSpunta(), "Segna fatto «Consegna bozze»");
}

TEST(ModelloRigaCompito, TitoloConSegnapostiRestaComeScritto)
{
    // The title must go into the sentence untouched. Were it substituted first and another
    // argument filled in afterwards, QString::arg would replace the "%1" that belongs to the
    // title.
    const auto m = riga(vista("Sconto %1 su %@ e %lld pezzi"));
    EXPECT_EQ(m.accessibileSpunta(), "Segna fatto «Sconto %1 su %@ e %lld pezzi»");
}

class SpuntaDallaRiga : public ArchivioProva {
protected:
    AzioniRiga azioni()
    {
        // The order is that of AzioniRiga's members: the archive, then the toast. Both lambdas
        // capture the fixture, which outlives the rows made in its tests.
        return {[this] { return &archivio; },
                [this](const QUuid& id, const QString& titolo) {
                    avvisi.append({id, titolo});
                }};
    }
    QList<std::pair<QUuid, QString>> avvisi;
};

TEST_F(SpuntaDallaRiga, MostraLAvvisoSoloQuandoSalva)
{
    auto c = compito("Stampare le prove", progetto("Mostra"));
    salva();
    auto v = vista("titolo vecchio della copia");
    // The shared id is what ties the copy to the stored task; the titles differ on purpose.
    v.id = c->id;
    riga(v, {}, ModoNote::niente, false, azioni()).spunta();
    ASSERT_EQ(avvisi.size(), 1);
    // The title is read again from the store, not taken from the copy.
    EXPECT_EQ(avvisi[0].second, "Stampare le prove");
    EXPECT_TRUE(c->fatto);

    // Already done elsewhere, or gone: no toast.
    riga(v, {}, ModoNote::niente, false, azioni()).spunta();
    // A fresh view has a random id that matches nothing in the archive.
    riga(vista(), {}, ModoNote::niente, false, azioni()).spunta();
    // This row has no callbacks at all, so it can reach neither the archive nor the toast.
    riga(v).spunta();
    EXPECT_EQ(avvisi.size(), 1);
}

TEST_F(SpuntaDallaRiga, UnSalvataggioFallitoNonMostraAvviso)
{
    auto c = compito("Stampare le prove", progetto("Mostra"));
    salva();
    auto v = vista();
    v.id = c->id;
    // The failure is set up after the task has been stored, so it hits the save made by the tick
    // and not the preparation.
    fallisciSalvataggio();
    riga(v, {}, ModoNote::niente, false, azioni()).spunta();
    EXPECT_TRUE(avvisi.isEmpty());
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
}

TEST_F(SpuntaDallaRiga, LaMailLasciataCollegaIlLinkMessage)
{
    archivio.fatturaAttiva = [] { return true; };
    auto c = compito("Fattura", progetto("Mostra"));
    // The role is set on the stored task while the view has none, so accepting the drop cannot
    // depend on the view's role.
    c->ruoloRaw = "pagamento";
    salva();
    auto v = vista();
    v.id = c->id;
    const auto m = riga(v, {}, ModoNote::niente, true, azioni());

    TrascinamentoEsterno web("https://esempio.it/pagina\r\n");
    EXPECT_FALSE(m.lasciaMail(web));
    // A refused drop must leave the stored link as it was, here empty.
    EXPECT_TRUE(c->mailURL.isEmpty());

    QMimeData vuoto;
    EXPECT_FALSE(m.lasciaMail(vuoto));

    // The "message" link of a mixed list, byte for byte as dropped.
    TrascinamentoEsterno misto(
        "# commento\r\nhttps://esempio.it/\r\nMessage:%3CA%2Bb@x.it%3E\r\nmessage:%3Cdopo@x.it%3E\r\n");
    // The comment line and the web address are skipped and the first of the two message links
    // wins. Its capital "M" and the escape %2B survive, which a round trip through a parsed URL
    // might not preserve.
    EXPECT_TRUE(m.lasciaMail(misto));
    EXPECT_EQ(c->mailURL, "Message:%3CA%2Bb@x.it%3E");
}
