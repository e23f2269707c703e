#include "Zelbrani/Servizi/PagineAgenda.h"

#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PagineAgendaProva : public ::testing::Test, public AmbienteDati { };

TEST_F(PagineAgendaProva, GliIndirizziFissiApronoLaPaginaDegliAccessiUnaVolta)
{
    Dati dati({"kolva"}, ambiente());
    PagineAgenda& pagine = *dati.pagine;
    ASSERT_TRUE(pagine.apri(PagineAgenda::accessiEventi));
    QPointer<QWidget> prima = pagine.finestraAccessi();
    ASSERT_TRUE(prima);
    EXPECT_TRUE(prima->isVisible());
    EXPECT_EQ(prima->objectName(), "paginaAccessi");
    ASSERT_TRUE(pagine.apri(PagineAgenda::accessiPromemoria));
    EXPECT_EQ(pagine.finestraAccessi(), prima) << "opened again, the same window comes forward";
    prima->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pagine.finestraAccessi());
}

TEST_F(PagineAgendaProva, NessunAltroIndirizzoApreQualcosa)
{
    Dati dati({"kolva"}, ambiente());
    for (const QString& testo : {QStringLiteral("kolva:agenda/accessi"), QStringLiteral("file:///bin/sh"), QString()}) {
        EXPECT_FALSE(dati.pagine->apri(QUrl(testo))) << testo.toStdString();
    }
    EXPECT_FALSE(dati.pagine->finestraAccessi());
    EXPECT_FALSE(dati.pagine->apri(PagineAgenda::elenchi)) << "no page of lists without a sync engine";
    dati.pagine->impostaElenchi([] { return new QLabel(QStringLiteral("elenchi")); });
    EXPECT_TRUE(dati.pagine->apri(PagineAgenda::elenchi));
    ASSERT_TRUE(dati.pagine->finestraElenchi());
    dati.pagine->finestraElenchi()->close();
}

TEST_F(PagineAgendaProva, ConIDatiDiProvaNonCEAgendaDaMostrare)
{
    Dati dati({"kolva", "--dati-prova"}, ambiente());
    EXPECT_FALSE(dati.pagine->apri(PagineAgenda::accessiEventi));
    EXPECT_FALSE(dati.pagine->finestraAccessi());
}

} // namespace
