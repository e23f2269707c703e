/*
 * Checks the parts of the reminders contract that need no database: the order in which accounts
 * are tried for a new list, the recognition of the program's list names, the notice about lists
 * outside the account, and the default methods of the interface. The first three are tables or
 * direct calls on static functions. The last uses a small implementation that overrides the
 * required methods and leaves the defaults to be tested.
 */
#include "Piattaforma/Agenda/Aiuti.h"
#include "ZelbraniKit/Promemoria/AccountPromemoria.h"
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"
#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"

#include <gtest/gtest.h>

namespace {

using Tipo = AccountPromemoria::Tipo;

AccountPromemoria account(const char* id, Tipo tipo, bool haElenchi = false, bool predefinito = false)
{
    // The title is the same for all samples, so the expected orders can rest just on kind, flags
    // and position.
    return {QString::fromLatin1(id), tipo, QStringLiteral("titolo"), haElenchi, predefinito};
}

TEST(AccountPromemoria, OrdineCreazione)
{
    // In the first row iCloud accounts lead, the one that already has lists before the empty one,
    // then this computer; the other account is dropped. In the second the default account comes
    // first although it is of another kind, while a non-default one is dropped even with lists.
    // Accounts of equal rank keep their input order, and a repeated identifier appears once.
    const struct {
        QList<AccountPromemoria> account;
        QStringList ordine;
    } casi[] = {
        {{account("altro", Tipo::altro), account("mac", Tipo::suQuestoMac), account("vuoto", Tipo::iCloud),
          account("pieno", Tipo::iCloud, true)},
         {"pieno", "vuoto", "mac"}},
        {{account("mac", Tipo::suQuestoMac), account("scelto", Tipo::altro, true, true),
          account("altro", Tipo::altro, true)},
         {"scelto", "mac"}},
        {{account("a", Tipo::iCloud, true), account("b", Tipo::iCloud, true), account("c", Tipo::iCloud)},
         {"a", "b", "c"}},
        {{account("doppio", Tipo::suQuestoMac), account("doppio", Tipo::iCloud)}, {"doppio"}},
        {{account("x", Tipo::iCloud), account("x", Tipo::iCloud, true)}, {"x"}},
        {{account("solo", Tipo::altro)}, {}},
        {{}, {}},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(AccountPromemoria::ordineCreazione(caso.account), caso.ordine) << caso.ordine.join(',').toStdString();
}

TEST(ElencoFuoriDaICloud, DiKolva)
{
    // Matching is exact in case and spacing. The prefix needs the middle dot with a space on both
    // sides, and it is enough by itself, with no name after it. A single trailing space makes a
    // fixed name foreign.
    const std::pair<QString, bool> casi[] = {
        {"Da smistare", true},    {"Prossime cose", true},
        {"Kolva · Casa", true},   {"Kolva · ", true},
        {"Kolva · %@ «x»", true}, {"Da smistare ", false},
        {" Da smistare", false},  {"da smistare", false},
        {"Prossime Cose", false}, {"Kolva Casa", false},
        {"Kolva - Casa", false},  {"Kolva ·Casa", false},
        {"kolva · Casa", false},  {"", false},
    };
    for (const auto& [titolo, atteso] : casi)
        EXPECT_EQ(ElencoFuoriDaICloud::èDiKolva(titolo), atteso) << titolo.toStdString();
}

TEST(ElencoFuoriDaICloud, Avviso)
{
    EXPECT_EQ(ElencoFuoriDaICloud::avviso({}), std::nullopt);
    EXPECT_EQ(
        ElencoFuoriDaICloud::avviso({{"Da smistare", "Su questo computer"}}),
        "L'elenco «Da smistare» è in «Su questo computer»: sul telefono non arriva. Spostalo nell'account CalDAV dalla "
        "pagina Elenchi.");
    // With several lists the notice changes form and names no accounts. The title containing %@
    // must appear as it is and not be taken for a placeholder.
    EXPECT_EQ(ElencoFuoriDaICloud::avviso({{"Prossime cose", "Sul mio Mac"}, {"Da smistare %@", "Lavoro"}}),
              "Questi elenchi non sono nell'account CalDAV: «Prossime cose», «Da smistare %@». Sul telefono non "
              "arrivano. Spostali nell'account dalla pagina Elenchi.");
}

// A conformer that only reads: every other requirement must not be reached.
class SoloLettura : public ElenchiPromemoria {
public:
    // What voci() returns; the other reading method gives an empty list, so a default built on the
    // wrong one would show up as no entries.
    QList<VocePromemoria> tutte;
    QCoro::Task<bool> chiediAccesso() override { co_return true; }
    QString elenco(const QString&) override { return {}; }
    QStringList elenchi(const QString&) override { return {}; }
    QCoro::Task<QList<VocePromemoria>> voci(QString) override { co_return tutte; }
    void completa(const QString&) override { }
    QString scrivi(const VocePromemoria&, const QString&) override { return {}; }
    void rimuovi(const QString&) override { }
    QList<ElencoPromemoria> tuttiGliElenchi() override { return {}; }
    QCoro::Task<QList<VocePromemoria>> vociDaLeggere(QString) override { co_return QList<VocePromemoria>{}; }
    bool adotta(const QString&) override { return false; }
    QString creaElencoNuovo(const QString&) override { return {}; }
    void eliminaElencoNuovo(const QString&) override { }
    std::optional<PostoPromemoria> dove(const QString&) override { return std::nullopt; }
    void sposta(const QString&, const QString&) override { }
    void rinomina(const QString&, const QString&) override { }
};

// The title doubles as identifier, so samples need distinct titles.
VocePromemoria voce(const char* titolo, bool fatta)
{
    VocePromemoria v;
    v.id = QString::fromLatin1(titolo);
    v.titolo = QString::fromLatin1(titolo);
    v.completata = fatta;
    return v;
}

TEST(ElenchiPromemoria, PerDifettoLeApertePrendonoLOrdineDiVoci)
{
    SoloLettura elenchi;
    // The titles are out of alphabetical order and finished entries lie between open ones, so both
    // sorting and failing to filter would change the result.
    elenchi.tutte = {voce("c", false), voce("a", true), voce("b", false), voce("d", true), voce("a2", false)};
    const QList<VocePromemoria> aperte = prova::aspetta(elenchi.vociNonCompletate(QStringLiteral("x")));
    QStringList titoli;
    for (const VocePromemoria& v : aperte)
        titoli.append(v.titolo);
    EXPECT_EQ(titoli, QStringList({"c", "b", "a2"}));
    // An implementation that says nothing about accounts reports no lists outside them.
    EXPECT_TRUE(elenchi.elenchiFuoriDaICloud().isEmpty());
}

} // namespace
