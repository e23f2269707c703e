#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// The main window's pages and sheets: whoever wants a page or a sheet writes a field, and the
// window follows the field's signal. An equal write tells nobody. It stands where the shell's
// navigation state will, with only what the window reads and calls; the ticks and the two
// questions live in SpunteEConferme. Main thread only.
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

    explicit StatoFinestra(QObject* genitore = nullptr);

    const QList<Pagina>& percorso() const { return percorso_; }
    std::optional<QUuid> schedaAperta() const { return schedaAperta_; }
    bool mostraNuovoProgetto() const { return mostraNuovoProgetto_; }
    bool mostraImporta() const { return mostraImporta_; }

    void impostaPercorso(const QList<Pagina>& valore);
    void impostaSchedaAperta(const std::optional<QUuid>& valore);
    void impostaMostraNuovoProgetto(bool valore);
    void impostaMostraImporta(bool valore);

    // The project of the page on top of the path; none for the dashboard and other pages.
    std::optional<QUuid> progettoAperto() const;

    std::function<void()> apriCattura = [] {};

signals:
    void percorsoCambiato();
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
    std::optional<QUuid> schedaAperta_;
    bool mostraNuovoProgetto_ = false;
    bool mostraImporta_ = false;
};
