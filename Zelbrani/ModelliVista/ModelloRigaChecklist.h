#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Modello/RigaChecklist.h"

#include <QString>
#include <QUuid>

#include <optional>

class Archivio;
class Navigazione;

// One row of a task's checklist: its tick, its text or field, and the badge of a row that
// several kits share. Ticking and deleting go through the navigation state, which shows or
// withdraws the "done" toast; renaming goes straight to the store.
class ModelloRigaChecklist {
public:
    ModelloRigaChecklist(Archivio& archivio, Navigazione& navigazione, const QUuid& compito, RigaChecklist riga,
                         bool strumentiFotoVideo);

    const RigaChecklist& riga() const { return riga_; }
    // Typed by hand: it has a field and a delete button; a kit's row has neither.
    bool modificabile() const { return riga_.manuale(); }

    QString iconaSpunta() const;
    RuoloColore coloreSpunta() const;
    QString suggerimentoSpunta() const;
    QString accessibileSpunta() const;
    RuoloColore coloreTesto() const;
    bool barrata() const { return riga_.fatta; }

    QString etichettaCampo() const;
    QString suggerimentoElimina() const;
    QString accessibileElimina() const;

    // "×2 kit" when the row merges items of two or more kits.
    std::optional<QString> segnoOrigini() const;
    QString suggerimentoOrigini() const;

    void spunta() const;
    void elimina() const;
    // A cleaned text that is not empty renames the row; a blank one gives back the stored
    // text for the field, since a row is removed only with its button.
    std::optional<QString> salva(const QString& testo) const;

private:
    // Pointers, so a row's model can take the place of the one before.
    Archivio* archivio_;
    Navigazione* navigazione_;
    QUuid compito_;
    RigaChecklist riga_;
    bool strumentiFotoVideo_;
};
