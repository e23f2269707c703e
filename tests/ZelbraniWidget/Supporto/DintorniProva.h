/*
 * Gives the widget tests surroundings they can steer: a Dintorni whose functions read the
 * fixture's fields when called, so a field changed later is still seen.
 */
#pragma once

#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniWidget/Dintorni/Dintorni.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

// A shared folder of the test's own (not made yet), a fixed clock in Rome and Italian.
class DintorniProva : public ::testing::Test {
public:
    // Takes Rome time and returns UTC: 10:00 on 10 June 2026 becomes 08:00.
    static QDateTime roma(int anno, int mese, int giorno, int ora = 12, int minuto = 0, int secondo = 0)
    {
        return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto, secondo), QTimeZone("Europe/Rome")).toUTC();
    }

    Dintorni dintorni() const
    {
        // The functions hold this, so the result must not outlive the fixture.
        return {
            [this] { return cartella(); }, [this] { return adesso; }, [this] { return Calendario(fuso); },
            [this] { return preferenze; }, [this] { return locale; },
        };
    }

    // Two levels below the temporary folder, so a test can block or inspect the parent as well.
    QString cartella() const { return temporanea.filePath(QStringLiteral("contenitore/Zelbrani")); }
    QString file(const QString& nome) const { return cartella() + u'/' + nome; }

    // A new identifier at each call: two rows with the same title are different tasks.
    static RigaCompito compito(const QString& titolo, std::optional<QDateTime> scadenza, bool haOra = false,
                               const QString& progetto = QStringLiteral("Sito"),
                               const QString& colore = QStringLiteral("#2F7DE1"))
    {
        return RigaCompito{QUuid::createUuid(), titolo, progetto, colore, scadenza, haOra};
    }

    static RigaProgetto progetto(const QString& nome, std::optional<RigaCompito> prossima,
                                 const QString& colore = QStringLiteral("#D65A8F"))
    {
        return RigaProgetto{QUuid::createUuid(), nome, colore, std::move(prossima)};
    }

    QTemporaryDir temporanea;
    QDateTime adesso = roma(2026, 6, 10, 10);
    QTimeZone fuso{"Europe/Rome"};
    QStringList preferenze{QStringLiteral("it-IT")};
    QString locale = QStringLiteral("it_IT");
};
