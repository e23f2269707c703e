/*
 * Compares two grabs of each sample page, pixel by pixel: one from a window made in the target
 * appearance, one from a window made in the other and then switched. The appearance belongs to the
 * whole application, so it is set before each window is made and put back to light when a test
 * ends.
 */
#include "Supporto/FinestraCampione.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"

#include <gtest/gtest.h>

namespace {

using finestra_campione::Caso;
using finestra_campione::Finestra;

class CambioAspetto : public ::testing::TestWithParam<Caso> {
protected:
    ~CambioAspetto() override { AspettoApplicazione::applica(Aspetto::chiaro); }
};

// Where two grabs differ first, and what is drawn there.
std::string differenza(const QImage& attesa, const QImage& vista, QWidget& radice)
{
    // Checked first because the loops below read both images at the same coordinates.
    if (attesa.size() != vista.size())
        return "sizes differ";
    for (int y = 0; y < attesa.height(); ++y) {
        for (int x = 0; x < attesa.width(); ++x) {
            if (attesa.pixel(x, y) == vista.pixel(x, y))
                continue;
            QWidget* li = radice.childAt(x, y);
            // A visible dialog is looked up below the window's own rows: with a window 700 high,
            // row 750 of the grab is row 50 of the dialog.
            for (QDialog* foglio : radice.findChildren<QDialog*>()) {
                if (foglio->isVisible() && y >= radice.height())
                    li = foglio->childAt(x, y - radice.height());
            }
            QString chi = li ? QString::fromLatin1(li->metaObject()->className()) + " " + li->objectName() : "?";
            for (QWidget* su = li ? li->parentWidget() : nullptr; su && su != &radice; su = su->parentWidget())
                chi += " < " + su->objectName();
            return QStringLiteral("(%1,%2) %3 instead of %4 in %5")
                .arg(x)
                .arg(y)
                .arg(QColor(vista.pixel(x, y)).name(), QColor(attesa.pixel(x, y)).name(), chi)
                .toStdString();
        }
    }
    return {};
}

// A page shown in one appearance and switched to the other looks as if it had been made in
// the second one: every colour, icon, chip and badge follows at once, in both directions.
TEST_P(CambioAspetto, LaPaginaSegueSubito)
{
    for (const auto& [prima, dopo] :
         {std::pair{Aspetto::chiaro, Aspetto::scuro}, std::pair{Aspetto::scuro, Aspetto::chiaro}}) {
        AspettoApplicazione::applica(dopo);
        Finestra nata(GetParam().porta);
        const QImage attesa = nata.foto();

        AspettoApplicazione::applica(prima);
        Finestra cambiata(GetParam().porta);
        // This grab is thrown away, but it makes the page draw itself in the first appearance
        // before the switch.
        cambiata.foto();
        AspettoApplicazione::applica(dopo);
        const QImage vista = cambiata.foto();
        // With the variable set to a folder, both grabs are saved there. The names do not tell the
        // direction, so the second pass replaces the images of the first.
        if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty()) {
            attesa.save(QString::fromUtf8(dove) + "/aspetto-" + GetParam().nome + "-nata.png");
            vista.save(QString::fromUtf8(dove) + "/aspetto-" + GetParam().nome + "-cambiata.png");
        }
        EXPECT_EQ(differenza(attesa, vista, cambiata.finestra), "")
            << (dopo == Aspetto::scuro ? "to dark" : "to light");
    }
}

INSTANTIATE_TEST_SUITE_P(Pagine, CambioAspetto, ::testing::ValuesIn(finestra_campione::pagine()),
                         [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

} // namespace
