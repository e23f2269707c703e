#pragma once

#include "Zelbrani/ModelliVista/AttesaRiavviabile.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QString>
#include <QUuid>

#include <chrono>
#include <memory>
#include <optional>

class Archivio;
class Compito;
class PreferenzeVista;

// The field of the large card that has the keyboard focus.
enum class CampoScheda { titolo, nota };

// The large card of one task: the title and note being edited and their saving. It keeps
// the task's id and looks the task up again at every save, through a weak reference to the
// store, so a card that outlives its task or the store writes nothing. Every edit restarts
// one wait; when it runs out, title and note are saved. A field with the focus keeps what
// is typed; one without takes a change stored elsewhere. The stored values it last saw
// tell a change from a rollback, which puts back exactly those: after a failed save the
// typed text stays.
class ModelloSchedaGrande {
public:
    static constexpr std::chrono::milliseconds ritardo{500};

    ModelloSchedaGrande(std::weak_ptr<Archivio> archivio, const PreferenzeVista& vista, const QUuid& compito,
                        std::unique_ptr<AttesaRiavviabile> attesa = std::make_unique<AttesaTimer>(ritardo));
    ~ModelloSchedaGrande();

    const QUuid& compitoID() const { return compitoID_; }
    // The task while it is in the store, not deleted nor detached.
    std::shared_ptr<Compito> compito() const;

    const QString& titolo() const { return titolo_; }
    const QString& nota() const { return nota_; }
    bool inAttesa() const { return attesa_->inAttesa(); }

    // The first appearance fills the fields; a later one keeps the edits.
    void appare();
    void scriviTitolo(const QString& testo);
    void scriviNota(const QString& testo);
    void impostaFuoco(std::optional<CampoScheda> campo) { fuoco_ = campo; }
    // After each save and rollback: the stored changes that reach a field without focus.
    void archivioCambiato();

    void salvaTitolo();
    void salvaTutto();

    // The job badge beside the title: tools on and a job project.
    std::optional<TipoLavoro> segnoLavoro() const;
    std::optional<QString> nomeProgetto() const;

    static QString segnapostoTitolo();
    static QString intestazioneNota();

private:
    void programmaSalvataggio();

    std::weak_ptr<Archivio> archivio_;
    const PreferenzeVista& vista_;
    QUuid compitoID_;
    std::unique_ptr<AttesaRiavviabile> attesa_;
    QString titolo_;
    QString nota_;
    bool caricata_ = false;
    std::optional<CampoScheda> fuoco_;
    QString titoloVisto_;
    QString notaVista_;
};
