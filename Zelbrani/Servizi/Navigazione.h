#pragma once

#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class Archivio;

// The main window's navigation and request state, shared by every view, menu and the URL
// handler: whoever wants a page, a sheet or a confirmation writes a field here and the view
// that owns it follows the field's signal. An equal write tells nobody. Nothing is kept
// between runs. Main thread only.
class Navigazione final : public QObject, public OsservatoreArchivio {
    Q_OBJECT
public:
    // One page of the navigation path; the empty path is the dashboard.
    struct Pagina {
        enum class Tipo { progetto, daSmistare, liste };

        static Pagina progetto(const QUuid& id) { return {Tipo::progetto, id}; }
        static Pagina daSmistare() { return {Tipo::daSmistare, {}}; }
        static Pagina liste() { return {Tipo::liste, {}}; }

        bool operator==(const Pagina&) const = default;

        Tipo tipo;
        // Only for a project's page.
        QUuid id;
    };

    // A task named by a transient element (the undo toast, a delete or waiting-for
    // request); the token is new every time, so two values for one task differ.
    struct SpuntaRecente {
        QUuid id;
        QString titolo;
        QUuid gettone;

        static SpuntaRecente nuova(const QUuid& id, const QString& titolo) { return {id, titolo, QUuid::createUuid()}; }

        bool operator==(const SpuntaRecente&) const = default;
    };

    std::optional<QUuid> schedaAperta() const { return schedaAperta_; }
    const QList<Pagina>& percorso() const { return percorso_; }
    bool mostraNuovoProgetto() const { return mostraNuovoProgetto_; }
    bool mostraImporta() const { return mostraImporta_; }
    qint64 richiestaNuovoTask() const { return richiestaNuovoTask_; }
    std::optional<QUuid> compitoScelto() const { return compitoScelto_; }
    std::optional<QUuid> compitoDaAprire() const { return compitoDaAprire_; }
    qint64 richiestaChiudiPannello() const { return richiestaChiudiPannello_; }
    const std::optional<SpuntaRecente>& spuntaRecente() const { return spuntaRecente_; }
    const std::optional<SpuntaRecente>& cancellaRichiesta() const { return cancellaRichiesta_; }
    const std::optional<SpuntaRecente>& aspettoRichiesto() const { return aspettoRichiesto_; }
    const QString& testoAspetto() const { return testoAspetto_; }
    qint64 cambi() const { return cambi_; }

    void impostaSchedaAperta(const std::optional<QUuid>& valore);
    void impostaPercorso(const QList<Pagina>& valore);
    void impostaMostraNuovoProgetto(bool valore);
    void impostaMostraImporta(bool valore);
    void impostaRichiestaNuovoTask(qint64 valore);
    void impostaCompitoScelto(const std::optional<QUuid>& valore);
    void impostaCompitoDaAprire(const std::optional<QUuid>& valore);
    void impostaRichiestaChiudiPannello(qint64 valore);
    void impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore);
    void impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore);
    void impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore);
    void impostaTestoAspetto(const QString& valore);

    // The project of the page on top of the path; none for the dashboard and other pages.
    std::optional<QUuid> progettoAperto() const;

    // Counts every successful save, also one that changed nothing a view shows.
    void archivioCambiato(Archivio& archivio) override;

    // The one way to tick a task off: when the store saved it, the toast shows it.
    void segnaFatto(const QUuid& id);
    void mostraAvvisoSpunta(const QUuid& id, const QString& titolo);

    // A link of the program's own scheme, read from its raw text: "zelbrani://cattura"
    // opens the capture panel, "zelbrani://cruscotto" shows the dashboard; anything else,
    // the task links "zelbrani://compito/…" among them, is ignored without a word.
    void apri(const QString& indirizzo);

    QPointer<Archivio> archivio;
    std::function<void()> apriCattura = [] {};
    QPointer<QWidget> finestra;

signals:
    void schedaApertaCambiata();
    void percorsoCambiato();
    void mostraNuovoProgettoCambiato();
    void mostraImportaCambiato();
    void richiestaNuovoTaskCambiata();
    void compitoSceltoCambiato();
    void compitoDaAprireCambiato();
    void richiestaChiudiPannelloCambiata();
    void spuntaRecenteCambiata();
    void cancellaRichiestaCambiata();
    void aspettoRichiestoCambiato();
    void testoAspettoCambiato();
    void cambiCambiati();

private:
    template <typename T>
    void imposta(T& campo, const T& valore, void (Navigazione::*segnale)())
    {
        if (campo == valore)
            return;
        campo = valore;
        emit(this->*segnale)();
    }

    std::optional<QUuid> schedaAperta_;
    QList<Pagina> percorso_;
    bool mostraNuovoProgetto_ = false;
    bool mostraImporta_ = false;
    qint64 richiestaNuovoTask_ = 0;
    std::optional<QUuid> compitoScelto_;
    std::optional<QUuid> compitoDaAprire_;
    qint64 richiestaChiudiPannello_ = 0;
    std::optional<SpuntaRecente> spuntaRecente_;
    std::optional<SpuntaRecente> cancellaRichiesta_;
    std::optional<SpuntaRecente> aspettoRichiesto_;
    QString testoAspetto_;
    qint64 cambi_ = 0;
};

size_t qHash(const Navigazione::Pagina& pagina, size_t seme = 0);
