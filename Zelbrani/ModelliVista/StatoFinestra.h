#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class Archivio;

// The main window's pages and requests: whoever wants a page, a dialog or a sheet writes a
// field, and the window follows the field's signal. An equal write tells nobody. It stands
// where the shell's navigation state will, with only what the window reads and calls.
// Main thread only.
class StatoFinestra final : public QObject {
    Q_OBJECT
public:
    // One page of the path; the empty path is the dashboard.
    struct Pagina {
        enum class Tipo { progetto, daSmistare, liste };
        static Pagina progetto(const QUuid& id) { return {Tipo::progetto, id}; }
        static Pagina daSmistare() { return {Tipo::daSmistare, {}}; }
        static Pagina liste() { return {Tipo::liste, {}}; }
        bool operator==(const Pagina&) const = default;
        // What tells two pages of the path apart.
        QString chiave() const;

        Tipo tipo;
        // Only for a project's page.
        QUuid id;
    };

    // A task named by a passing element: the toast, a delete or waiting-for request. Each
    // value gets a fresh token, so two values for one task differ.
    struct SpuntaRecente {
        QUuid id;
        QString titolo;
        QUuid gettone;
        static SpuntaRecente nuova(const QUuid& id, const QString& titolo)
        {
            return {id, titolo, QUuid::createUuid()};
        }
        bool operator==(const SpuntaRecente&) const = default;
    };

    static constexpr int durataAvvisoMs = 6000;

    explicit StatoFinestra(QObject* genitore = nullptr);

    const QList<Pagina>& percorso() const { return percorso_; }
    const std::optional<SpuntaRecente>& spuntaRecente() const { return spuntaRecente_; }
    const std::optional<SpuntaRecente>& cancellaRichiesta() const { return cancellaRichiesta_; }
    const std::optional<SpuntaRecente>& aspettoRichiesto() const { return aspettoRichiesto_; }
    const QString& testoAspetto() const { return testoAspetto_; }
    std::optional<QUuid> schedaAperta() const { return schedaAperta_; }
    bool mostraNuovoProgetto() const { return mostraNuovoProgetto_; }
    bool mostraImporta() const { return mostraImporta_; }

    void impostaPercorso(const QList<Pagina>& valore);
    void impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore);
    void impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore);
    void impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore);
    void impostaTestoAspetto(const QString& valore);
    void impostaSchedaAperta(const std::optional<QUuid>& valore);
    void impostaMostraNuovoProgetto(bool valore);
    void impostaMostraImporta(bool valore);

    // The project of the page on top of the path; none for the dashboard and other pages.
    std::optional<QUuid> progettoAperto() const;

    // Shows the toast of a task just done, cleared after a while unless a newer one came.
    void mostraAvvisoSpunta(const QUuid& id, const QString& titolo);
    // Reopens the toast's task.
    void annullaUltimaSpunta();
    void confermaCancella();
    void confermaAspetto();

    QPointer<Archivio> archivio;
    std::function<void()> apriCattura = [] {};

signals:
    void percorsoCambiato();
    void spuntaRecenteCambiata();
    void cancellaRichiestaCambiata();
    void aspettoRichiestoCambiato();
    void testoAspettoCambiato();
    void schedaApertaCambiata();
    void mostraNuovoProgettoCambiato();
    void mostraImportaCambiato();

private:
    template <typename T>
    void imposta(T& campo, const T& valore, void (StatoFinestra::*segnale)())
    {
        if (campo == valore)
            return;
        campo = valore;
        emit(this->*segnale)();
    }

    QList<Pagina> percorso_;
    std::optional<SpuntaRecente> spuntaRecente_;
    std::optional<SpuntaRecente> cancellaRichiesta_;
    std::optional<SpuntaRecente> aspettoRichiesto_;
    QString testoAspetto_;
    std::optional<QUuid> schedaAperta_;
    bool mostraNuovoProgetto_ = false;
    bool mostraImporta_ = false;
};
