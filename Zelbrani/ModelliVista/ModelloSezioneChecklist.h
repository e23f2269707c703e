#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaChecklist.h"
#include "ZelbraniKit/Modello/RigaChecklist.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class Archivio;
class Navigazione;
class PreferenzeVista;

// A kit as the section offers it, as a chip and as an item of the kit menu.
struct SceltaKit {
    QUuid id;
    QString nome;
    bool collegato = false;
    // The name, after "✓ " when the kit is linked to the task.
    QString titolo;
    QString suggerimento;
};

// The checklist section of one task. It holds only the task's id and reads the task, the
// kits and the wording again at each aggiorna(), so a task gone reads as one without rows.
// Adding, ticking, deleting and the kit toggle go through the navigation state (skipped
// while it has no store); renaming, reordering and saving as a kit go to the store.
class ModelloSezioneChecklist {
public:
    ModelloSezioneChecklist(Archivio& archivio, Navigazione& navigazione, const PreferenzeVista& vista,
                            const QUuid& compito);

    void aggiorna();

    const QUuid& compito() const { return compito_; }
    const std::vector<RigaChecklist>& righe() const { return righe_; }
    std::vector<ModelloRigaChecklist> modelliRighe() const;

    QString intestazione() const;
    std::optional<QString> piede() const;

    // The kit chips: tools on, a task called "attrezzatura" or "gear", and some kit.
    bool mostraScelta() const;
    QString didascaliaScelta() const;
    const std::vector<SceltaKit>& scelte() const { return scelte_; }

    QString titoloMenu() const;
    QString suggerimentoMenu() const;
    // The line the menu shows while there is no kit.
    std::optional<QString> vuotoMenu() const;

    QString segnapostoNuova() const;

    bool mostraSalvaCome() const { return !righe_.empty(); }
    QString testoSalvaCome() const;
    QString suggerimentoSalvaCome() const;
    QString titoloSalvaCome() const;
    QString messaggioSalvaCome() const;
    static bool salvaAbilitato(const QString& nome);
    static QString segnapostoNome();
    static QString pulsanteSalva();

    // Each non-empty line of the text becomes a row; the caller empties the field in
    // every case.
    void aggiungi(const QString& testo) const;
    void alternaKit(const QUuid& kit) const;
    // A drag of the rows at `origini` to `destinazione`, counted before the move.
    void riordina(const QList<int>& origini, int destinazione) const;
    void salvaCome(const QString& nome) const;

private:
    QString uno() const;
    QString aggiungiRighe(const QString& nome) const;

    Archivio& archivio_;
    Navigazione& navigazione_;
    const PreferenzeVista& vista_;
    QUuid compito_;
    QString titolo_;
    std::vector<RigaChecklist> righe_;
    std::vector<SceltaKit> scelte_;
    bool strumenti_ = false;
};
