#pragma once

#include "Piattaforma/Persistenza/Modello.h"
#include "ZelbraniKit/Modello/StatoProgetto.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class Compito;

struct DatiProgetto {
    QUuid id = QUuid::createUuid();
    QString nome;
    QStringList abbreviazioni;
    QString coloreHex = QStringLiteral("#2F7DE1");
    int posto = 0;
    QString statoRaw = QStringLiteral("attivo");
    QString elencoCondiviso;
    QString elencoCondivisoID;
    QStringList condivisiDaTogliere;
    bool elencoSpecchio = false;
    QString tipoRaw;
    std::optional<QDateTime> riprese;
    std::optional<QDateTime> consegna;
    std::optional<QString> eventoRiprese;
    std::optional<QString> eventoConsegna;

    bool operator==(const DatiProgetto&) const = default;

    static constexpr auto campi()
    {
        using D = DatiProgetto;
        using persistenza::campo;
        return std::make_tuple(
            campo("id", &D::id), campo("nome", &D::nome), campo("abbreviazioni", &D::abbreviazioni),
            campo("coloreHex", &D::coloreHex), campo("posto", &D::posto), campo("statoRaw", &D::statoRaw),
            campo("elencoCondiviso", &D::elencoCondiviso), campo("elencoCondivisoID", &D::elencoCondivisoID),
            campo("condivisiDaTogliere", &D::condivisiDaTogliere), campo("elencoSpecchio", &D::elencoSpecchio),
            campo("tipoRaw", &D::tipoRaw), campo("riprese", &D::riprese), campo("consegna", &D::consegna),
            campo("eventoRiprese", &D::eventoRiprese), campo("eventoConsegna", &D::eventoConsegna));
    }
};

// A project: a named, coloured container of tasks. Its tasks are the other side of
// Compito::progetto and are deleted with it.
class Progetto : public persistenza::Modello<DatiProgetto> {
public:
    // The project's tasks, in no meaningful order.
    std::vector<std::shared_ptr<Compito>> compiti() const;
    // The same for reading only: the next save does not compare them.
    std::vector<std::shared_ptr<const Compito>> compitiLetti() const;

    // An unknown stored state reads as active; writing stores the canonical text.
    StatoProgetto stato() const { return daRaw<StatoProgetto>(statoRaw).value_or(StatoProgetto::attivo); }
    void impostaStato(StatoProgetto s) { statoRaw = raw(s); }
    // None for an ordinary project and for any unknown text.
    std::optional<TipoLavoro> tipo() const { return daRaw<TipoLavoro>(tipoRaw); }
    void impostaTipo(std::optional<TipoLavoro> t) { tipoRaw = t ? raw(*t) : QString(); }

    bool conElenco() const { return !elencoCondivisoID.isEmpty(); }
    bool specchio() const { return conElenco() && elencoSpecchio; }
    bool condiviso() const { return conElenco() && !elencoSpecchio; }
};
