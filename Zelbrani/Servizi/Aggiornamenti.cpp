/*
 * Wraps the platform's update controller: decides whether this run checks at all, starts the
 * controller after a delay and passes its signals on. The delegate only records how a check ended
 * and counts the finished ones. The controller is given the delegate when it is built, so
 * `eventi_` is declared before it and destroyed after it.
 */
#include "Zelbrani/Servizi/Aggiornamenti.h"

#include <QCoreApplication>
#include <QTimer>

void EventiAggiornamenti::trovata(const QString& versione)
{
    esito = QStringLiteral("trovata la ") + versione;
}

void EventiAggiornamenti::nessunaNovita()
{
    esito = QStringLiteral("nessuna novità");
}

void EventiAggiornamenti::interrotto(const QString& dominio, int codice)
{
    esito = QStringLiteral("non riuscito, in silenzio (") + dominio + u' ' + QString::number(codice) + u')';
}

void EventiAggiornamenti::cicloFinito()
{
    ++terminati;
}

Aggiornamenti::Aggiornamenti(std::shared_ptr<QSettings> impostazioni, std::chrono::milliseconds attesaRete,
                             QObject* genitore)
    : QObject(genitore)
    , controller_(eventi_, std::move(impostazioni), QVersionNumber::fromString(QStringLiteral(KOLVA_VERSIONE)),
                  attesaRete)
    , puoControllare_(controller_.puoControllare())
{
    // The stored answer filters repeats: the signal goes out only when the new answer differs from
    // the last one known.
    connect(&controller_, &sistema::aggiornamenti::Controllore::puoControllareCambiato, this, [this](bool puo) {
        if (puoControllare_ == puo)
            return;
        puoControllare_ = puo;
        emit puoControllareCambiato();
    });
    connect(&controller_, &sistema::aggiornamenti::Controllore::esitoPerUtente, this, &Aggiornamenti::esitoPerUtente);
}

bool Aggiornamenti::attivo()
{
    return attivo(QCoreApplication::arguments());
}

bool Aggiornamenti::attivo(const QStringList& argomenti)
{
    // The order decides: the first variable turns checks off whatever else is set, and the second
    // turns them on even with --dati-prova.
    if (qEnvironmentVariableIsSet("XCTestConfigurationFilePath"))
        return false;
    if (qEnvironmentVariableIsSet("KOLVA_PROVA_AGGIORNAMENTI"))
        return true;
    return !argomenti.contains(QStringLiteral("--dati-prova"));
}

void Aggiornamenti::controllaAllApertura(std::chrono::milliseconds dopo)
{
    if (!attivo())
        return;
    // With `this` as context, the pending start is dropped if the object is destroyed first.
    QTimer::singleShot(dopo, this, &Aggiornamenti::avvia);
}

void Aggiornamenti::avvia()
{
    controller_.avvia();
    if (controller_.controlliAutomatici() && controller_.puoControllare())
        controller_.controllaInBackground();
}
