#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace sistema {

// A window's undo manager: two stacks of actions, each registered for a target so that every
// action of one target can be dropped at once. What is registered while undoing becomes a
// redo; what is registered while redoing becomes the next undo; a registration outside both
// forgets the redo stack. Main thread only.
class GestoreAnnulla final : public QObject {
    Q_OBJECT
public:
    using Azione = std::function<void()>;

    explicit GestoreAnnulla(QObject* genitore = nullptr);

    void registra(const void* bersaglio, Azione azione);
    // Names the action registered last (the newest redo while undoing).
    void impostaNomeAzione(const QString& nome);

    bool puoAnnullare() const { return !annullabili.empty(); }
    bool puoRipetere() const { return !ripetibili.empty(); }
    // Empty when there is nothing to undo or redo.
    QString nomeAnnulla() const;
    QString nomeRipeti() const;
    bool staAnnullando() const { return annullando; }
    bool staRipetendo() const { return ripetendo; }

    void annulla();
    void ripeti();
    // Both stacks lose every action of the target.
    void rimuoviTutto(const void* bersaglio);

signals:
    // The stacks or a name changed: menus read their state again.
    void cambiato();

private:
    struct Voce {
        const void* bersaglio;
        Azione azione;
        QString nome;
    };
    using Pila = std::vector<Voce>;

    Pila& pilaDiRegistrazione() { return annullando ? ripetibili : annullabili; }
    void esegui(Pila& pila, bool& stato);

    Pila annullabili;
    Pila ripetibili;
    // The stack that took the last registration, for its name.
    Pila* ultima = nullptr;
    bool annullando = false;
    bool ripetendo = false;
};

} // namespace sistema
