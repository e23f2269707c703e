#pragma once

#include "Piattaforma/Sistema/SorveglianzaCartella.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSocketNotifier>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace sistema {

struct OpzioniAvvisi {
    // "Now" and the local time zone that decide when the day changes.
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
    std::function<QTimeZone()> fuso = [] { return QTimeZone::systemTimeZone(); };
    // Whether to follow logind's sleep signal and changes of /etc/localtime; tests do not.
    bool ascoltaSistema = true;
};

// The system's notifications in one place, as Qt signals on the thread that made it:
// the local calendar day changed (a timer to the next local midnight, checked again
// after it fires, after a wake, a time-zone change and a jump of the wall clock), the
// machine woke from sleep, the application became active, the time zone changed.
class AvvisiSistema : public QObject {
    Q_OBJECT
public:
    explicit AvvisiSistema(OpzioniAvvisi opzioni = {}, QObject* genitore = nullptr);
    ~AvvisiSistema() override;

    // The process's own, made at first use on the main thread and kept until exit.
    static AvvisiSistema& delProcesso();

    // What only the application knows, and ways for tests to play the system.
    void segnalaAttivazione();
    void segnalaRisveglio();
    void segnalaFusoCambiato();

    // The midnight the timer waits for.
    QDateTime prossimaMezzanotte() const { return mezzanotte; }

    // The start of the day after the one that holds `istante` in `fuso` (the first
    // valid time when that midnight is skipped), in UTC.
    static QDateTime mezzanotteDopo(const QDateTime& istante, const QTimeZone& fuso);

signals:
    void giornoCambiato();
    void risveglio();
    void attivazione();
    void fusoCambiato();

private:
    Q_SLOT void sonno(bool inizio);
    void ascoltaLogind();
    void sorvegliaFuso();
    void fusoForseCambiato();
    void arma();
    void scaduto();
    void ricontrolla();

    OpzioniAvvisi opzioni;
    int timer = -1;
    std::unique_ptr<QSocketNotifier> notificaTimer;
    std::unique_ptr<SorveglianzaCartella> sorveglianzaFuso;
    QByteArray idFuso;
    QDate giorno;
    QDateTime mezzanotte;
};

} // namespace sistema
