#include "Piattaforma/Sistema/CambioGiorno.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace sistema {

namespace {

// The monotonic timer does not see a suspend or a clock the user moved forward, so it
// never waits longer than this before looking at the clock again.
constexpr qint64 attesaMassima = 3600 * 1000;

// A zone Qt cannot read counts as UTC: an invalid instant would fire the timer at once, again and again.
QTimeZone leggibile(const QTimeZone& fuso)
{
    return fuso.isValid() ? fuso : QTimeZone::utc();
}

QDate giornoDi(const QDateTime& istante, const QTimeZone& fuso)
{
    return istante.toTimeZone(leggibile(fuso)).date();
}

} // namespace

// Tells the hub when the wall clock is set (timerfd with TFD_TIMER_CANCEL_ON_SET) and
// when the system's zone file changes (it is usually a symlink that is replaced, so its
// folder is watched too).
class CambioGiorno::Sorveglianza {
public:
    explicit Sorveglianza(CambioGiorno& hub)
    {
        fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0 && armaLontano()) {
            notifica = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(notifica.get(), &QSocketNotifier::activated, &hub, [this, &hub] {
                svuota();
                hub.riarma();
            });
        }
        guarda(QStringLiteral("/etc"));
        guarda(fileDelFuso);
        const auto cambiato = [this, &hub] {
            guarda(fileDelFuso);
            hub.riarma();
        };
        QObject::connect(&osservatore, &QFileSystemWatcher::fileChanged, &hub, cambiato);
        QObject::connect(&osservatore, &QFileSystemWatcher::directoryChanged, &hub, cambiato);
    }

    ~Sorveglianza()
    {
        notifica.reset();
        if (fd >= 0)
            ::close(fd);
    }

private:
    static inline const QString fileDelFuso = QStringLiteral("/etc/localtime");

    // A replaced file drops its watch; a missing one is looked for again at the next change.
    void guarda(const QString& percorso)
    {
        if (!osservatore.files().contains(percorso) && !osservatore.directories().contains(percorso)
            && QFileInfo::exists(percorso))
            osservatore.addPath(percorso);
    }

    // An absolute expiry far away: the descriptor only ever wakes up when the clock is set.
    bool armaLontano()
    {
        itimerspec quando{};
        quando.it_value.tv_sec = INT_MAX;
        return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &quando, nullptr) == 0;
    }

    // A read after a clock change fails with ECANCELED and the timer must be set again.
    void svuota()
    {
        std::uint64_t scadenze = 0;
        while (::read(fd, &scadenze, sizeof scadenze) > 0) { }
        armaLontano();
    }

    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifica;
    QFileSystemWatcher osservatore;
};

CambioGiorno::CambioGiorno(QObject* parent)
    : CambioGiorno([] { return QDateTime::currentDateTimeUtc(); }, [] { return QTimeZone::systemTimeZone(); }, parent)
{
    sorveglianza = std::make_unique<Sorveglianza>(*this);
}

CambioGiorno::CambioGiorno(std::function<QDateTime()> adesso, std::function<QTimeZone()> fuso, QObject* parent)
    : QObject(parent)
    , adesso_(std::move(adesso))
    , fuso_(std::move(fuso))
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &CambioGiorno::riarma);
    const QDateTime ora = adesso_();
    idFuso = leggibile(fuso_()).id();
    giorno = giornoDi(ora, fuso_());
    mezzanotte = mezzanotteDopo(ora, fuso_());
    arma();
}

CambioGiorno::~CambioGiorno() = default;

CambioGiorno& CambioGiorno::predefinito()
{
    // Lives as long as the process, like the system's own notification centre.
    static auto* hub = new CambioGiorno();
    return *hub;
}

QDateTime CambioGiorno::mezzanotteDopo(const QDateTime& istante, const QTimeZone& fuso)
{
    const QTimeZone zona = leggibile(fuso);
    const QDate domani = giornoDi(istante, zona).addDays(1);
    const QDateTime mezzanotte(domani, QTime(0, 0), zona);
    if (mezzanotte.isValid() && mezzanotte.toTimeZone(zona).date() == domani && mezzanotte.time() == QTime(0, 0))
        return mezzanotte.toUTC();
    // Midnight skipped by a clock change: the day starts at the change.
    return zona.nextTransition(QDateTime(domani.addDays(-1), QTime(0, 0), Qt::UTC)).atUtc.toUTC();
}

void CambioGiorno::riarma()
{
    const QDateTime ora = adesso_();
    const QTimeZone zona = fuso_();
    // By the date and not by the midnight awaited: a new zone to the east can begin the
    // next day before the old zone's midnight comes.
    const QDate oggi = giornoDi(ora, zona);
    const bool nuovoGiorno = oggi > giorno;
    const QByteArray id = leggibile(zona).id();
    const bool nuovoFuso = id != idFuso;
    giorno = oggi;
    idFuso = id;
    mezzanotte = mezzanotteDopo(ora, zona);
    arma();
    if (nuovoGiorno)
        emit giornoCambiato();
    if (nuovoFuso)
        emit fusoCambiato();
}

void CambioGiorno::arma()
{
    const qint64 mancano = adesso_().msecsTo(mezzanotte);
    timer.start(int(std::clamp<qint64>(mancano, 0, attesaMassima)));
}

} // namespace sistema
