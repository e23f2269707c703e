#pragma once

#include "Piattaforma/Linguaggio/Disponibilita.h"
#include "Piattaforma/Linguaggio/SessioneLinguaggio.h"

#include <QLocale>
#include <QObject>

#include <memory>

class QSettings;

namespace linguaggio {

// The language model on this computer.
class ModelloLinguaggio : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The model set up in the settings, or one that is never available when none is.
    static std::unique_ptr<ModelloLinguaggio> crea(const QSettings& impostazioni);

    // The last known state: cheap, never blocks, may be read at any time.
    virtual Disponibilita disponibilita() const = 0;
    virtual bool supportaLocale(const QLocale& locale) const = 0;
    virtual std::unique_ptr<SessioneLinguaggio> nuovaSessione(const QString& istruzioni) = 0;

signals:
    void disponibilitaCambiata();
};

} // namespace linguaggio
