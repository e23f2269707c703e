#pragma once

#include "Piattaforma/Agenda/Banca.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

// Where the system's privacy settings and the reminders app would open, Kolva shows the agenda
// layer's own pages in a window of its own. Only fixed internal addresses are understood:
// nothing is launched or handed to another program. Main thread only.
class PagineAgenda final : public QObject {
    Q_OBJECT
public:
    // The access page, at its events or its reminders section.
    static const QUrl accessiEventi;
    static const QUrl accessiPromemoria;
    // The page of lists that stands in for the reminders app.
    static const QUrl elenchi;
    // The page where the user sets the CalDAV account.
    static const QUrl account;

    // Builds the page of lists or the account's; none while no sync engine runs.
    using FabbricaElenchi = std::function<QWidget*()>;

    explicit PagineAgenda(QObject* genitore = nullptr);
    ~PagineAgenda() override;

    void impostaBanca(std::shared_ptr<agenda::Banca> banca) { banca_ = std::move(banca); }
    void impostaElenchi(FabbricaElenchi fabbrica) { fabbricaElenchi_ = std::move(fabbrica); }
    void impostaAccount(FabbricaElenchi fabbrica) { fabbricaAccount_ = std::move(fabbrica); }

    // Shows the page the address names, or brings its window forward. False for any other
    // address, and when there is no agenda database (sample data, a store in memory).
    bool apri(const QUrl& indirizzo);

    // The open window of the access page, for tests; null when none.
    QWidget* finestraAccessi() const { return accessi_; }
    QWidget* finestraElenchi() const { return elenchi_; }
    QWidget* finestraAccount() const { return account_; }

private:
    void mostraAccessi(agenda::TipoEntita tipo);
    static void mostra(QPointer<QWidget>& finestra, const FabbricaElenchi& fabbrica, const QString& nome,
                       const QString& titolo);

    std::shared_ptr<agenda::Banca> banca_;
    FabbricaElenchi fabbricaElenchi_;
    FabbricaElenchi fabbricaAccount_;
    QPointer<QWidget> accessi_;
    QPointer<QWidget> elenchi_;
    QPointer<QWidget> account_;
};
