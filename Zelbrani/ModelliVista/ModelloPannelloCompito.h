#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/ColoreEtichetta.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Archivio;
class Compito;
class Navigazione;
class PreferenzeVista;
class Progetto;
class QMimeData;

// The three text fields of the task panel, which are written back at fixed moments.
enum class CampoPannello { titolo, nota, aspettoDa };

// What the task panel shows of one task and every change it makes. Pickers and toggles write
// at once; the texts live here until a moment of writing comes: the focus leaving the field,
// Return, the panel leaving the screen, or a button. The details-only form leaves the title
// and the note to the large card that hosts it. Main thread only.
class ModelloPannelloCompito {
public:
    struct Voce {
        QString testo;
        QUuid id;
        bool operator==(const Voce&) const = default;
    };
    enum class SezioneAttesa { nessuna, aspetto, inAttesa };

    ModelloPannelloCompito(
        Archivio& archivio, Navigazione& navigazione, PreferenzeVista& vista, const QUuid& id, bool soloDettagli,
        std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); },
        std::function<Calendario()> calendario = [] { return Calendario::corrente(); });

    const QUuid& id() const { return id_; }
    bool soloDettagli() const { return soloDettagli_; }
    // Deleted, or no longer in the store: the panel shows "Task cancellato" and writes nothing.
    bool vivo() const;

    // The texts being edited.
    const QString& titolo() const { return titolo_; }
    const QString& nota() const { return nota_; }
    const QString& aspettoDa() const { return aspettoDa_; }
    void impostaTitolo(const QString& testo) { titolo_ = testo; }
    void impostaNota(const QString& testo) { nota_ = testo; }
    void impostaAspettoDa(const QString& testo) { aspettoDa_ = testo; }
    std::optional<CampoPannello> campo() const { return campo_; }

    // Coming on screen: the texts take the stored ones.
    void carica();
    // After every save and rollback: a stored text that changed comes into a field without focus.
    void seguiArchivio();
    // The focus moved: the field that had it is written.
    void cambiaCampo(std::optional<CampoPannello> nuovo);
    // Return in "Titolo" or "Da chi o da cosa".
    void invio(CampoPannello campo);
    // Leaving the screen, by any way.
    void lasciaSchermo();

    void salvaTitolo();
    void salvaNota();
    void salvaAspettoDa();
    void salvaTutti();

    // "Progetto": every project in order, archived ones only when they are the task's own.
    std::vector<Voce> progetti() const;
    std::optional<QUuid> progettoScelto() const;
    void scegliProgetto(const QUuid& id);

    // "Colore": "Nessuno", then the seven labels.
    static std::vector<std::pair<QString, std::optional<ColoreEtichetta>>> colori();
    std::optional<ColoreEtichetta> colore() const;
    void scegliColore(std::optional<ColoreEtichetta> colore);

    // "Scadenza".
    bool conScadenza() const;
    void impostaConScadenza(bool attiva);
    bool conOra() const;
    void impostaConOra(bool attiva);
    // The deadline's day and time of day in the current calendar.
    std::optional<QDate> giorno() const;
    std::optional<QTime> ora() const;
    void scegliGiorno(const QDate& giorno);
    void scegliOra(const QTime& ora);
    std::optional<QString> didascaliaScadenza() const;

    // Waiting for someone.
    SezioneAttesa sezioneAttesa() const;
    int sogliaSollecito() const;
    QString rigaStato() const;
    void aspetto();
    void hoSollecitato();
    void nonAspettoPiu();

    // Invoice and payment: the header when the section shows.
    std::optional<QString> titoloFattura() const;
    bool conSollecito() const;
    std::vector<std::pair<QString, int>> vociSollecito() const;
    int sollecitoScelto() const;
    void scegliSollecito(int giorni);
    // The row "Messaggio di Mail" shows for any stored link that reads as a URL; only a
    // "message" link is ever opened.
    bool mostraMail() const;
    std::optional<QString> linkDaAprire() const;
    void togliMail();
    bool lasciaMail(const QMimeData& trascinato);

    QString aggiunto() const;
    std::optional<QString> fattoIl() const;

    // The button row.
    bool fatto() const;
    QString testoFatto() const;
    QString suggerimentoFatto() const;
    void segnaFattoODaFare();
    void chiudi(const std::function<void()>& chiudi);
    // The stored title, which the delete confirmation names.
    QString titoloSalvato() const;
    void cancella(const std::function<void()>& chiudi);

private:
    std::shared_ptr<const Compito> letto() const;
    // The projects by their place, as the picker lists them.
    std::vector<std::shared_ptr<Progetto>> progettiInOrdine() const;
    std::shared_ptr<Compito> daCambiare() const;
    void modificaScadenza(const std::optional<QDateTime>& scadenza, std::optional<bool> haOra);
    QString giornoEOra(const QDateTime& data) const;
    void salva(CampoPannello campo);

    Archivio& archivio_;
    Navigazione& navigazione_;
    PreferenzeVista& vista_;
    QUuid id_;
    bool soloDettagli_;
    std::function<QDateTime()> orologio_;
    std::function<Calendario()> calendario_;
    std::shared_ptr<const Compito> compito_;

    QString titolo_;
    QString nota_;
    QString aspettoDa_;
    std::optional<CampoPannello> campo_;
    // The stored texts last seen, to tell a change of the store from a redraw.
    QString titoloVisto_;
    QString notaVista_;
    QString aspettoDaVisto_;
};
