#pragma once

#include <QMetaObject>
#include <QObject>

namespace linguaggio {
class ModelloLinguaggio;
} // namespace linguaggio

// Tells when the process's model may have become usable or unusable: the model said its
// availability changed, or another model took its place. Main thread only.
class AvvisoModello final : public QObject {
    Q_OBJECT

public:
    static AvvisoModello& delProcesso();

    // Follows this model instead of the one before, and tells at once.
    void segui(linguaggio::ModelloLinguaggio& modello);

signals:
    void disponibilitaCambiata();

private:
    QMetaObject::Connection seguito;
};
