/*
 * Checks the payment follow-up tied to an invoice task: ticking the invoice creates it, and
 * reopening the invoice removes it again unless it has been changed. The fixture builds a video
 * project with an invoice and one other task; the tests drive it through spunta and riapri, then
 * look up the payments in the context. Changes made directly on a stored object are saved before
 * the archive is asked to act on them. Further tests cover invoice titles, personal follow-up
 * days, the mail link and the threshold for chasing.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Lavori/Fattura.h"
#include "ZelbraniKit/Modello/Attesa.h"

namespace {

class Fatture : public ArchivioProva {
protected:
    Fatture()
    {
        // The lambda reads strumenti at call time, so a test can switch the tools off midway by
        // setting the member.
        archivio.fatturaAttiva = [this] { return strumenti; };
        lavoro = progetto("Matrimonio Rossi");
        lavoro->tipoRaw = "video";
        fattura = compito("Fattura inviata", lavoro);
        // This makes 3 the highest ordineManuale in the project, so a new payment is expected at 4
        // although the invoice sits at 1.
        compito("Montaggio", lavoro)->ordineManuale = 3;
        fattura->ordineManuale = 1;
        salva();
    }

    std::vector<std::shared_ptr<Compito>> pagamenti()
    {
        return contesto().cerca<Compito>([](const Compito& c) { return c.ePagamento(); });
    }

    bool strumenti = true;
    std::shared_ptr<Progetto> lavoro;
    std::shared_ptr<Compito> fattura;
};

} // namespace

TEST(NomiFattura, TitoliDiFattura)
{
    // Case and extra white space are ignored, even a tab or a trailing line break, and titles in
    // both languages count. Punctuation isn't ignored: "Fattura inviata!" is an ordinary title.
    for (const char* si : {"Fattura inviata", "  fattura   INVIATA\n", "Invoice sent", "invoice\tsent"})
        EXPECT_TRUE(NomiFattura::eNomeDiFattura(si)) << si;
    for (const char* no : {"Fattura inviata!", "Fattura inviata.", "fattura", "Fattura da inviare", ""})
        EXPECT_FALSE(NomiFattura::eNomeDiFattura(no)) << no;
    EXPECT_EQ(NomiFattura::titoloPagamento("Villa", LinguaModelli::italiano), "Pagamento · Villa");
    EXPECT_EQ(NomiFattura::titoloPagamento("Villa", LinguaModelli::inglese), "Payment · Villa");
}

TEST_F(Fatture, SpuntareLaFatturaCreaUnSoloSollecito)
{
    // The time passed to spunta becomes the start of the wait, so aspettoDal must also be 60
    // seconds before adesso.
    EXPECT_EQ(archivio.spunta(fattura->id, adesso.addSecs(-60)), EsitoSpunta::salvata);
    const auto p = pagamenti();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->titolo, "Pagamento · Matrimonio Rossi");
    EXPECT_EQ(p[0]->progetto(), lavoro);
    EXPECT_EQ(p[0]->ordineManuale, 4);
    EXPECT_EQ(p[0]->ruoloRaw, "pagamento");
    EXPECT_EQ(p[0]->aspettoDal, adesso.addSecs(-60));
    EXPECT_FALSE(p[0]->scadenza);
    // The pair is linked both ways by UUID text. Reopening has to clear the invoice's side too, or
    // it would point to a removed task.
    EXPECT_EQ(p[0]->collegatoID, persistenza::testoUUID(fattura->id));
    EXPECT_EQ(fattura->collegatoID, persistenza::testoUUID(p[0]->id));
    EXPECT_EQ(fattura->ruoloEffettivo(), RuoloFattura::fattura);
    EXPECT_EQ(p[0]->ruoloEffettivo(), RuoloFattura::pagamento);

    EXPECT_EQ(archivio.riapri(fattura->id), EsitoSpunta::salvata);
    EXPECT_TRUE(pagamenti().empty());
    EXPECT_EQ(fattura->collegatoID, "");
}

TEST_F(Fatture, NessunSollecitoSenzaStrumentiOFuoriDaiLavori)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    for (const auto& caso : std::vector<Caso>{
             {"strumenti spenti", [&] { strumenti = false; }},
             {"progetto normale", [&] { lavoro->tipoRaw = ""; }},
             {"tipo sconosciuto", [&] { lavoro->tipoRaw = "Foto"; }},
             {"titolo con il punto", [&] { fattura->titolo = "Fattura inviata."; }},
         }) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        salva();
        archivio.spunta(fattura->id);
        EXPECT_TRUE(pagamenti().empty());
        archivio.riapri(fattura->id);
        // The cases share one fixture, so all three conditions are put back; otherwise a later
        // case could pass because of an earlier change.
        strumenti = true;
        lavoro->tipoRaw = "video";
        fattura->titolo = "Fattura inviata";
        salva();
    }
    // A stored role is enough by itself: "Mandata" is no invoice title, yet ruoloRaw makes this
    // task an invoice.
    fattura->titolo = "Mandata";
    fattura->ruoloRaw = "fattura";
    salva();
    archivio.spunta(fattura->id);
    EXPECT_EQ(pagamenti().size(), 1u);
}

TEST_F(Fatture, UnSollecitoToccatoRestaAllaRiapertura)
{
    struct Caso {
        const char* nome;
        std::function<void(Compito&)> tocca;
    };
    // A row changes a single field, sometimes by as little as one space in the note or one second
    // on the start of the wait, and that has to be enough to keep the payment.
    const std::vector<Caso> casi = {
        {"nota", [](Compito& c) { c.nota = " "; }},
        {"colore", [](Compito& c) { c.coloreRaw = "blu"; }},
        {"scadenza", [&](Compito& c) { c.scadenza = adesso; }},
        {"chi", [](Compito& c) { c.aspettoDa = "Rossi"; }},
        {"soglia", [](Compito& c) { c.sollecitoGiorni = 45; }},
        {"mail", [](Compito& c) { c.mailURL = "message:x"; }},
        {"fatto", [](Compito& c) { c.fatto = true; }},
        {"attesa ricominciata", [](Compito& c) { c.aspettoDal = c.aspettoDal->addSecs(1); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // pagamenti returns a list of its own that lives as long as the loop, so deleting from the
        // context doesn't disturb the iteration. The invoice's link is cleared as well, so the
        // case starts without a trace of the last one.
        for (const auto& p : pagamenti())
            contesto().cancella(p);
        fattura->collegatoID.clear();
        salva();
        archivio.spunta(fattura->id);
        ASSERT_EQ(pagamenti().size(), 1u);
        caso.tocca(*pagamenti()[0]);
        salva();
        archivio.riapri(fattura->id);
        EXPECT_EQ(pagamenti().size(), 1u);
        EXPECT_FALSE(fattura->collegatoID.isEmpty());
        // The link has survived, so ticking again must take up the kept payment and not add a
        // second one.
        archivio.spunta(fattura->id);
        EXPECT_EQ(pagamenti().size(), 1u);
        archivio.riapri(fattura->id);
    }
    // Renaming or moving it still counts as untouched.
    for (const auto& p : pagamenti())
        contesto().cancella(p);
    fattura->collegatoID.clear();
    salva();
    archivio.spunta(fattura->id);
    pagamenti()[0]->titolo = "altro";
    salva();
    archivio.riapri(fattura->id);
    EXPECT_TRUE(pagamenti().empty());
}

TEST_F(Fatture, UnSollecitoTolto)
{
    lavoro->elencoCondivisoID = "E";
    salva();
    archivio.spunta(fattura->id);
    // A condivisoID doesn't count as a change: the payment is still removed, and its id is left on
    // the project in condivisiDaTogliere.
    pagamenti()[0]->condivisoID = "R9";
    salva();
    archivio.riapri(fattura->id);
    EXPECT_EQ(lavoro->condivisiDaTogliere, QStringList({"R9"}));

    // A failed save of the reopening puts the follow-up back.
    archivio.spunta(fattura->id);
    ASSERT_EQ(pagamenti().size(), 1u);
    // Reopening changes two tasks at once, so a failed save has to undo both: the payment is back
    // and the invoice is still ticked.
    fallisciSalvataggio();
    EXPECT_EQ(archivio.riapri(fattura->id), EsitoSpunta::nonSalvata);
    EXPECT_EQ(pagamenti().size(), 1u);
    EXPECT_TRUE(fattura->fatto);
}

TEST_F(Fatture, SollecitoPersonale)
{
    archivio.spunta(fattura->id);
    const auto p = pagamenti()[0];
    struct Caso {
        std::optional<int> giorni;
        int atteso;
    };
    // Days are held between 1 and 365: 0 and -3 become 1, 500 becomes 365. Passing no value stores
    // 0, which Attesa::soglia reads as no personal threshold.
    for (const auto& c : {Caso{0, 1}, Caso{-3, 1}, Caso{500, 365}, Caso{21, 21}, Caso{std::nullopt, 0}}) {
        EXPECT_TRUE(archivio.impostaSollecito(p->id, c.giorni));
        EXPECT_EQ(p->sollecitoGiorni, c.atteso);
    }
    EXPECT_FALSE(archivio.impostaSollecito(fattura->id, 10));
    EXPECT_FALSE(archivio.impostaSollecito(QUuid::createUuid(), 10));
}

TEST_F(Fatture, CollegaMail)
{
    struct Caso {
        std::optional<QString> url;
        bool esito;
        QString salvato;
    };
    // The rows build on each other: salvato is the link after that call, so a refused link leaves
    // the last accepted one. The scheme is matched in either case and stored as written, and
    // something must follow it. Removing a link that is already gone succeeds.
    const std::vector<Caso> casi = {
        {"message:%3Cabc@x%3E", true, "message:%3Cabc@x%3E"},
        {"MESSAGE://id", true, "MESSAGE://id"},
        {"message:", false, "MESSAGE://id"},
        {"https://x", false, "MESSAGE://id"},
        {"file:///etc/passwd", false, "MESSAGE://id"},
        {"nessuno schema", false, "MESSAGE://id"},
        {std::nullopt, true, ""},
        {std::nullopt, true, ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(archivio.collegaMail(fattura->id, c.url), c.esito) << c.url.value_or("-").toStdString();
        EXPECT_EQ(fattura->mailURL, c.salvato);
    }
    auto normale = compito("normale", lavoro);
    salva();
    EXPECT_FALSE(archivio.collegaMail(normale->id, QString("message:x")));
    strumenti = false;
    EXPECT_FALSE(archivio.collegaMail(fattura->id, QString("message:x")));
}

TEST_F(Fatture, IlCollegamentoDiMailStaSuUnaRigaDellaNota)
{
    const QString valido = QStringLiteral("message:%3Cabc@x%3E");
    ASSERT_TRUE(archivio.collegaMail(fattura->id, valido));
    // Writes the current link into a note and takes the note apart again; text and link must come
    // back unchanged, which relies on the link filling one line.
    const auto rilettura = [this] {
        const QString mail = Attesa::rigaMail(fattura->mailURL);
        return Attesa::separa(Attesa::notaPerPromemoria("Nota", std::nullopt, mail, {}), true)
            == Attesa::NotaLetta{"Nota", std::nullopt, mail, {}};
    };
    // White space, control characters and invisible characters are refused, even at the end, so
    // nothing is quietly trimmed. The row with \x7F is split into two literals because "\x7Fb"
    // would take the b as a further hex digit.
    const QString rifiutati[] = {
        QStringLiteral("message:abc\n⏳ Aspetto Mario dal 1 gen"),
        QStringLiteral("message:a b"),
        QStringLiteral("message:a\tb"),
        QStringLiteral("message:ab\r"),
        QStringLiteral("message:ab\n"),
        QStringLiteral("message:a\u00A0b"),
        QStringLiteral("message:a\u0085b"),
        QStringLiteral("message:a\u2028b"),
        QStringLiteral("message:a\u3000b"),
        QStringLiteral("message:a\u200Bb"),
        QStringLiteral("message:a\u202Eb"),
        QStringLiteral("message:a\uFEFFb"),
        QStringLiteral("message:a\U000E0041b"),
        QStringLiteral("message:a") + QChar(0) + u'b',
        QStringLiteral("message:a\x7F"
                       "b"),
    };
    for (const auto& link : rifiutati) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_FALSE(archivio.collegaMail(fattura->id, link));
        EXPECT_EQ(fattura->mailURL, valido);
        EXPECT_TRUE(rilettura());
    }
    for (const QString& link : {QStringLiteral("message:%3Cpiù@x%3E"), QStringLiteral("Message://ABC")}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_TRUE(archivio.collegaMail(fattura->id, link));
        EXPECT_EQ(fattura->mailURL, link);
        EXPECT_TRUE(rilettura());
    }
}

TEST(Attesa, SogliaDiSollecito)
{
    struct Caso {
        std::optional<RuoloFattura> ruolo;
        int propri, impostazione;
        bool strumenti;
        int attesa;
    };
    // For a payment with the tools on, its own days win unless they are 0, then the setting
    // applies: 45 against 30 gives 45, 0 against 60 gives 60. In the other rows the threshold is
    // 5, whatever the two numbers say.
    for (const auto& c :
         {Caso{RuoloFattura::pagamento, 0, Attesa::giorniPerSollecitoPagamenti, true, 30},
          Caso{RuoloFattura::pagamento, 45, 30, true, 45}, Caso{RuoloFattura::pagamento, 0, 60, true, 60},
          Caso{RuoloFattura::pagamento, 45, 30, false, 5}, Caso{RuoloFattura::fattura, 45, 30, true, 5},
          Caso{std::nullopt, 0, 30, true, 5}})
        EXPECT_EQ(Attesa::soglia(c.ruolo, c.propri, c.impostazione, c.strumenti), c.attesa);
    const Calendario roma(QTimeZone("Europe/Rome"));
    const QDateTime adesso(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    // The limit is inclusive: a wait since 11 February is 30 days old on 13 March and due, one
    // since 12 February is 29 days old and isn't.
    EXPECT_TRUE(Attesa::daSollecitare(adesso.addDays(-30), adesso, roma, 30));
    EXPECT_FALSE(Attesa::daSollecitare(adesso.addDays(-29), adesso, roma, 30));
}
