#pragma once

#include "Piattaforma/Persistenza/Modello.h"
#include "ZelbraniKit/Modello/ColoreEtichetta.h"
#include "ZelbraniKit/Modello/RigaChecklist.h"
#include "ZelbraniKit/Modello/RuoloFattura.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class Progetto;

struct DatiCompito {
    QUuid id = QUuid::createUuid();
    QString titolo;
    std::optional<QDateTime> scadenza;
    bool haOra = false;
    QString nota;
    bool fatto = false;
    std::optional<QDateTime> fattoIl;
    QDateTime creatoIl = QDateTime::currentDateTimeUtc();
    QString provenienzaRaw = QStringLiteral("mac");
    int ordineManuale = 0;
    std::optional<QString> eventoCalendarioID;
    std::optional<QString> promemoriaID;
    std::optional<QString> condivisoID;
    QString condivisoFirma;
    QString coloreRaw;
    std::optional<QDateTime> aspettoDal;
    QString aspettoDa;
    QString relativoA;
    int relativoGiorni = 0;
    QString ruoloRaw;
    int sollecitoGiorni = 0;
    QString mailURL;
    QString collegatoID;
    QString checklistJSON;
    QString kitCollegatiRaw;
    bool chiusaDaChecklist = false;

    bool operator==(const DatiCompito&) const = default;

    static constexpr auto campi()
    {
        using D = DatiCompito;
        using persistenza::campo;
        return std::make_tuple(
            campo("id", &D::id), campo("titolo", &D::titolo), campo("scadenza", &D::scadenza),
            campo("haOra", &D::haOra), campo("nota", &D::nota), campo("fatto", &D::fatto),
            campo("fattoIl", &D::fattoIl), campo("creatoIl", &D::creatoIl), campo("provenienzaRaw", &D::provenienzaRaw),
            campo("ordineManuale", &D::ordineManuale), campo("eventoCalendarioID", &D::eventoCalendarioID),
            campo("promemoriaID", &D::promemoriaID), campo("condivisoID", &D::condivisoID),
            campo("condivisoFirma", &D::condivisoFirma), campo("coloreRaw", &D::coloreRaw),
            campo("aspettoDal", &D::aspettoDal), campo("aspettoDa", &D::aspettoDa), campo("relativoA", &D::relativoA),
            campo("relativoGiorni", &D::relativoGiorni), campo("ruoloRaw", &D::ruoloRaw),
            campo("sollecitoGiorni", &D::sollecitoGiorni), campo("mailURL", &D::mailURL),
            campo("collegatoID", &D::collegatoID), campo("checklistJSON", &D::checklistJSON),
            campo("kitCollegatiRaw", &D::kitCollegatiRaw), campo("chiusaDaChecklist", &D::chiusaDaChecklist));
    }
};

// A task of a project. Setting its project moves it between the projects' lists at once.
class Compito : public persistenza::Modello<DatiCompito> {
public:
    std::shared_ptr<Progetto> progetto() const;
    // The project for reading only: a read-only pass leaves it out of the next save's comparison.
    std::shared_ptr<const Progetto> progettoLetto() const;
    void impostaProgetto(const std::shared_ptr<Progetto>& progetto);

    // Waiting for somebody: a date is set and the task is still open.
    bool inAttesa() const { return aspettoDal.has_value() && !fatto; }

    // None for the empty text and any unknown name.
    std::optional<ColoreEtichetta> colore() const { return daRaw<ColoreEtichetta>(coloreRaw); }
    void impostaColore(std::optional<ColoreEtichetta> c) { coloreRaw = c ? raw(*c) : QString(); }

    // The job's invoice: a stored invoice role, or the invoice title, in a photo or video project.
    bool eFattura() const;
    bool ePagamento() const { return ruoloRaw == QLatin1String("pagamento"); }
    std::optional<RuoloFattura> ruoloEffettivo() const;

    // The anchor as the dashboard shows it; empty for a task anchored to no key date.
    QString relativoTesto() const;

    // The checklist rows; an unreadable text reads as none, and no rows are stored as "".
    std::vector<RigaChecklist> checklist() const;
    void impostaChecklist(const std::vector<RigaChecklist>& righe);
    // Linked kits in linking order; parts that are no UUID are skipped.
    std::vector<QUuid> kitCollegati() const;
    void impostaKitCollegati(const std::vector<QUuid>& kit);
    struct Avanzamento {
        int fatte = 0;
        int totali = 0;
        bool operator==(const Avanzamento&) const = default;
    };
    Avanzamento avanzamentoChecklist() const;
};
