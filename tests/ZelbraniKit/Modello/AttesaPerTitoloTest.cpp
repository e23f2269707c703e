#include "Supporto/ArchivioProva.h"

namespace {

class AttesaPerTitolo : public ArchivioProva {
protected:
    std::shared_ptr<Progetto> casa = progetto("Casa");
};

} // namespace

// Waiting tasks that began together sort by title as composed text: an "e" followed by a
// combining acute accent is "é", which comes after "f".
TEST_F(AttesaPerTitolo, UnAccentoSeparatoContaComeLaLetteraAccentata)
{
    struct Caso {
        QString primo;
        QString secondo;
    };
    const QString eAccentoSeparato = QStringLiteral("e") + QChar(0x0301) + QStringLiteral("tichetta");
    const std::vector<Caso> casi{
        {QStringLiteral("fattura"), eAccentoSeparato},
        {QStringLiteral("fattura"), QString::fromUtf8("étichetta")},
        {QStringLiteral("etichetta"), eAccentoSeparato},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.secondo.toStdString());
        for (const auto& c : archivio.tuttiICompiti())
            contesto().cancella(c);
        for (const auto& titolo : {caso.secondo, caso.primo}) {
            auto c = compito(titolo, casa);
            c->aspettoDal = adesso.addDays(-1);
        }
        salva();
        const auto viste = archivio.vistaInAttesa();
        ASSERT_EQ(viste.size(), 2u);
        EXPECT_EQ(viste[0].titolo, caso.primo);
        EXPECT_EQ(viste[1].titolo, caso.secondo);
    }
}
