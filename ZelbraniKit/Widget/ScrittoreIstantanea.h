#pragma once

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/SorveglianzaCartella.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Archivio;
struct Istantanea;
struct Spunta;

// The application's half of the widget exchange: keeps "istantanea.json" in the shared
// folder current, takes the ticks the widget leaves in "spunte.json" into the store, and
// asks the widget host to reload after every successful write. Rewrites after every
// successful save, at day change, wake and activation; takes ticks then too, and
// whenever something is written into the folder. One per application, on the main
// thread, owned through a shared_ptr (the store holds its observers so), never stopped.
class ScrittoreIstantanea final : public QObject,
                                  public OsservatoreArchivio,
                                  public std::enable_shared_from_this<ScrittoreIstantanea> {
    Q_OBJECT
public:
    using Ricarica = std::function<void()>;

    ScrittoreIstantanea(QString casa, Ricarica ricarica,
                        sistema::AvvisiSistema& avvisi = sistema::AvvisiSistema::delProcesso());
    ~ScrittoreIstantanea() override;

    // On the real home for the store on disk; for a store in memory on a throwaway home
    // in the temporary folder, so that the real widget's folder is never touched; that one
    // goes with the writer.
    static std::shared_ptr<ScrittoreIstantanea>
    perArchivio(bool vero, const QString& casaVera, Ricarica ricarica = ricaricaWidget,
                sistema::AvvisiSistema& avvisi = sistema::AvvisiSistema::delProcesso());

    // Observes the store and the system's notifications, then takes ticks and writes.
    // Called once; the store is not owned.
    void avvia(Archivio& archivio);
    // Takes the pending ticks, then rewrites; nothing once the store is gone.
    void aggiorna();
    void archivioCambiato(Archivio& archivio) override;

    // The problems present, folder, write and ticks in that order, one per line.
    std::optional<QString> problema() const;
    const std::optional<QDateTime>& ultimaScrittura() const { return ultimaScrittura_; }
    // The widget host has not made its folder yet: the state of a widget never started.
    bool widgetMaiAvviato() const { return widgetMaiAvviato_; }
    QString cartella() const;
    const QString& casa() const { return casa_; }
    // The snapshot built after the store's last save, while no save came since; none otherwise.
    const Istantanea* istantaneaDi(const Archivio& archivio) const;

    static void ricaricaWidget();

signals:
    void problemaCambiato();
    void ultimaScritturaCambiata();

private:
    bool cartellaPronta();
    void scrivi(Archivio& archivio);
    void applicaSpunte(Archivio& archivio);
    // False when the tick's save failed; a tick with nothing left to do counts as taken.
    static bool applicaSpunta(Archivio& archivio, const Spunta& spunta);
    void sorveglia();
    void cartellaCambiata(bool sparita);
    void lasciaSorveglianza();
    void imposta(std::optional<QString>& problema, std::optional<QString> valore);

    const QString casa_;
    // A throwaway home, removed with the writer so that sample runs leave nothing behind.
    bool casaFinta_ = false;
    const Ricarica ricarica_;
    sistema::AvvisiSistema& avvisi_;
    QPointer<Archivio> archivio_;
    std::optional<QDateTime> ultimaScrittura_;
    std::optional<QString> problemaCartella;
    // The folder's error as last reported: the same error again is not logged again.
    std::optional<QString> erroreCartella_;
    bool widgetMaiAvviato_ = false;
    std::optional<QString> problemaScrittura;
    std::optional<QString> problemaSpunte;
    std::unique_ptr<sistema::SorveglianzaCartella> sorveglianza;
    std::shared_ptr<const Istantanea> costruita;
    quint64 salvataggioCostruita = 0;
};
