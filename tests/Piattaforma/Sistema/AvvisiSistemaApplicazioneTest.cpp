/*
 * Raises the application's state signal and counts the activations passed on by two hubs, one
 * listening to the application and one built for tests.
 */
#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

namespace {

using sistema::AvvisiSistema;
using sistema::CambioGiorno;

// The application object's own state changes, as the platform reports them.
void statoDellApplicazione(Qt::ApplicationState stato)
{
    // The signal is called by name and needs an application object that has it, or the assertion
    // fails. The direct connection runs the listeners before the call returns, so the counts can
    // be checked at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "applicationStateChanged", Qt::DirectConnection,
                                          Q_ARG(Qt::ApplicationState, stato)));
}

TEST(AvvisiSistema, lAttivazioneVieneDallApplicazione)
{
    CambioGiorno giorni([] { return QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC); },
                        [] { return QTimeZone("Europe/Rome"); });
    AvvisiSistema diSistema(giorni);
    AvvisiSistema diProva(giorni, false);
    QSignalSpy attivazioni(&diSistema, &AvvisiSistema::attivazione);
    QSignalSpy attivazioniDiProva(&diProva, &AvvisiSistema::attivazione);

    // The counts add up over the steps: only the two changes to active raise them.
    const std::pair<Qt::ApplicationState, int> passi[] = {
        {Qt::ApplicationInactive, 0},  {Qt::ApplicationActive, 1}, {Qt::ApplicationHidden, 1},
        {Qt::ApplicationSuspended, 1}, {Qt::ApplicationActive, 2},
    };
    for (const auto& [stato, attese] : passi) {
        SCOPED_TRACE(int(stato));
        statoDellApplicazione(stato);
        EXPECT_EQ(attivazioni.count(), attese);
    }
    EXPECT_EQ(attivazioniDiProva.count(), 0) << "a test's hub hears only what the test tells it";
}

} // namespace
