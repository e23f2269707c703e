#pragma once

#include "Zelbrani/Servizi/ChiusuraCattura.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Dati;
class QWidget;

// The floating capture panel: at most one, above every window, hosting a fresh capture form
// each time it opens; it closes only when that form agrees, or when the form closes it.
// Main thread only.
class FinestrellaCattura final : public QObject {
    Q_OBJECT
public:
    // Makes the form that a new panel hosts, handed the data side and the panel's close protocol.
    using Modulo = std::function<QWidget*(Dati&, const std::shared_ptr<ChiusuraCattura>&)>;

    // `richiediDettatura` asks the open form to start dictation (the capture state's counter).
    FinestrellaCattura(Dati& dati, std::function<void()> richiediDettatura, Modulo modulo = moduloVuoto(),
                       QObject* genitore = nullptr);
    ~FinestrellaCattura() override;

    // Opens the panel, or brings the open one forward; `dettando` then asks for dictation.
    void apri(bool dettando);

    // The open panel; none while closed.
    QWidget* pannello() const;
    const std::shared_ptr<ChiusuraCattura>& chiusura() const { return chiusuraAperta; }

    // A form with nothing in it, until the real one arrives.
    static Modulo moduloVuoto();

    static constexpr int larghezza = 480;
    static constexpr int altezzaIniziale = 220;

private:
    friend class PannelloCattura;

    void costruisci();
    bool chiudibile() const;
    void chiuso();
    void adattaAltezza(int altezza);

    Dati& dati;
    std::function<void()> richiediDettatura;
    Modulo modulo;
    QPointer<QWidget> pannelloAperto;
    std::shared_ptr<ChiusuraCattura> chiusuraAperta;
};
