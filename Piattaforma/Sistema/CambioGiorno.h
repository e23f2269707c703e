#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <memory>

namespace sistema {

// Announces the start of each new local day, and a change of the local time zone (the one
// TZ names, else /etc/localtime). One timer is armed for the next local midnight, re-armed
// after it fires and after the clock or the time zone changes. Main thread only.
class CambioGiorno final : public QObject {
    Q_OBJECT
public:
    // The system's clock and time zone, watched for changes.
    explicit CambioGiorno(QObject* parent = nullptr);
    // A clock and zone of the caller's, which calls riarma() when they change.
    CambioGiorno(std::function<QDateTime()> adesso, std::function<QTimeZone()> fuso, QObject* parent = nullptr);
    ~CambioGiorno() override;

    // The process's hub, made on first use.
    static CambioGiorno& predefinito();

    // The first instant of the day after the one holding `istante` (a skipped midnight
    // gives the first valid time of that day).
    static QDateTime mezzanotteDopo(const QDateTime& istante, const QTimeZone& fuso);

    QDateTime prossimaMezzanotte() const { return mezzanotte; }

    // Reads clock and zone afresh; a day that began meanwhile is announced first.
    void riarma();

signals:
    void giornoCambiato();
    // Seen when the hub looks at the clock again: at a change of the zone's file, a clock
    // set by hand, midnight, and at least once an hour.
    void fusoCambiato();

private:
    class Sorveglianza;

    void arma();

    std::function<QDateTime()> adesso_;
    std::function<QTimeZone()> fuso_;
    // The local day last seen, in the zone of that moment.
    QDate giorno;
    QByteArray idFuso;
    QDateTime mezzanotte;
    QTimer timer;
    std::unique_ptr<Sorveglianza> sorveglianza;
};

} // namespace sistema
