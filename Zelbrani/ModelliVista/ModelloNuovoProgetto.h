#pragma once

#include "ZelbraniKit/Lavori/SceltaAggiunta.h"
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Progetto;

// The abbreviations field as a list: split at every comma, spaces and tabs trimmed from each
// part, empty parts left out; order and repeats kept.
QStringList dividiAbbreviazioni(const QString& testo);

// The new-project sheet's fields and what they allow. The projects are every stored one,
// archived ones included, read afresh at each change of the store.
class ModelloNuovoProgetto {
public:
    // What confirming stores.
    struct Nuovo {
        QString nome;
        QStringList abbreviazioni;
        QString coloreHex;
        std::optional<TipoLavoro> tipo;
        bool operator==(const Nuovo&) const = default;
    };

    ModelloNuovoProgetto(const std::vector<std::shared_ptr<Progetto>>& progetti, bool strumentiFotoVideo);

    void impostaProgetti(const std::vector<std::shared_ptr<Progetto>>& progetti);

    QString nome;
    QString abbreviazioni;
    QString colore;
    SceltaAggiunta scelta = SceltaAggiunta::task;
    bool strumentiFotoVideo;

    // The stored name of a project that already bears the typed one.
    std::optional<QString> nomeUsato() const;
    std::optional<QString> nota() const;
    QString titoloConferma() const;
    bool confermabile() const;
    // None when it cannot be confirmed.
    std::optional<Nuovo> nuovo() const;

    static QString primaScelta();
    static QString spiegazione();

private:
    // The name without white space around it, line breaks included: a pasted line break
    // must not name a project.
    QString nomePulito() const;

    std::vector<NomiProgetto::Coppia> nomi;
};
