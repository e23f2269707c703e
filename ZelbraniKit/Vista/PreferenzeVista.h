#pragma once

#include "ZelbraniKit/Lavori/ModelloLavoro.h"
#include "ZelbraniKit/Modello/CancellaFattiDopo.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Vista/ModiVista.h"

#include <QObject>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

// Every view and tool setting, read from and written to the key-value store as texts.
// Nothing is cached: each read goes to the store, and a value of the wrong shape (the
// settings file can be edited by hand) reads as the setting's default. Every write,
// even of the value already stored, raises versione and announces it. Main thread only.
class PreferenzeVista final : public QObject {
    Q_OBJECT
public:
    explicit PreferenzeVista(std::shared_ptr<MemoriaPreferenze> memoria, QObject* genitore = nullptr);

    MemoriaPreferenze& memoria() const { return *memoria_; }
    int versione() const { return versione_; }

    Aspetto aspetto() const;
    void impostaAspetto(Aspetto aspetto);
    CancellaFattiDopo cancellaFattiDopo() const;
    void impostaCancellaFattiDopo(CancellaFattiDopo scelta);
    bool strumentiFotoVideo() const;
    void impostaStrumentiFotoVideo(bool attivi);
    // Days before an unpaid invoice is followed up; written clamped to 1...365.
    int sollecitoPagamenti() const;
    void impostaSollecitoPagamenti(int giorni);
    std::vector<ModelloLavoro> modelliMiei() const;
    void impostaModelliMiei(const std::vector<ModelloLavoro>& modelli);
    // Whether each project keeps its own grouping, colours and notes.
    bool perProgetto() const;
    void impostaPerProgetto(bool attivo);
    ModoColore modoColore() const;
    void impostaModoColore(ModoColore modo);

    // "vista.<project>.<name>" with settings per project, else "vista.tutti.<name>".
    QString chiave(const QString& nome, const QUuid& progetto) const;
    Raggruppamento raggruppamento(const QUuid& progetto) const;
    void imposta(Raggruppamento raggruppamento, const QUuid& progetto);
    bool colori(const QUuid& progetto) const;
    void impostaColori(bool attivi, const QUuid& progetto);
    ModoNote note(const QUuid& progetto) const;
    void imposta(ModoNote modo, const QUuid& progetto);

    // The user's own templates. A blank name or no phases stores nothing; an id of a
    // built-in template or of one already stored is replaced by a new UUID text.
    std::optional<ModelloLavoro> salvaModello(const ModelloLavoro& modello);
    void rinominaModello(const QString& id, const QString& nome);
    void eliminaModello(const QString& id);

signals:
    void versioneCambiata();

private:
    std::optional<QString> testo(const QString& chiave) const;
    void salva(const std::optional<QString>& valore, const QString& chiave);

    std::shared_ptr<MemoriaPreferenze> memoria_;
    int versione_ = 0;
};
