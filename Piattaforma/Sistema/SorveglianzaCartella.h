#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace sistema {

// An inotify watch on one folder, delivered by the event loop of the thread that made
// it. Everything that happened since the last delivery comes as one call.
class SorveglianzaCartella : public QObject {
    Q_OBJECT
public:
    // None when the folder cannot be watched; errno says why.
    static std::unique_ptr<SorveglianzaCartella> apri(const QString& cartella);
    ~SorveglianzaCartella() override;

    SorveglianzaCartella(const SorveglianzaCartella&) = delete;
    SorveglianzaCartella& operator=(const SorveglianzaCartella&) = delete;

    // False once the folder itself went away; the descriptor is closed by then.
    bool attiva() const { return descrittore_ >= 0; }
    // Whether the folder is still there, counting what happened since the last
    // delivery: the kernel queues a removal at once, the event loop tells it later.
    // What was read here is delivered as usual, from the event loop.
    bool ancoraLi();

signals:
    // An entry of the folder was created, written, moved or removed; with `sparita` the
    // folder itself was deleted or moved, and nothing more will come. A receiver that
    // drops the watch here lets it go with deleteLater().
    void cambiata(bool sparita);

private:
    explicit SorveglianzaCartella(int descrittore);
    void raccogli();
    void consegna();
    void chiudi();

    int descrittore_;
    QSocketNotifier notifica;
    bool cambiamenti = false;
    bool sparita = false;
};

} // namespace sistema
