#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class Archivio;
class Kit;
class PreferenzeVista;

// The page of reusable checklists: the kits in their order, the one whose items show, the
// naming action waiting in its alert, the kit waiting for delete confirmation, and the
// page's wording, which follows the photo and video switch at every call. Kits are read
// afresh at each call, so one deleted meanwhile is simply no longer found and nothing is
// done to it.
class ModelloPaginaListe {
public:
    // What the name alert is for; its identity tells two alerts apart.
    struct Azione {
        enum class Tipo { rinomina, duplica, nuovo };
        Tipo tipo = Tipo::nuovo;
        QUuid kit;

        static Azione rinomina(const QUuid& kit) { return {Tipo::rinomina, kit}; }
        static Azione duplica(const QUuid& kit) { return {Tipo::duplica, kit}; }
        static Azione nuovo() { return {}; }
        QString identita() const;
        bool operator==(const Azione&) const = default;
    };

    ModelloPaginaListe(Archivio& archivio, const PreferenzeVista& vista);

    std::vector<std::shared_ptr<Kit>> kit() const;
    // The kit picked, or else the first one; none without kits.
    std::shared_ptr<Kit> corrente() const;
    const std::optional<QUuid>& scelto() const { return scelto_; }
    void scegli(const std::optional<QUuid>& kit) { scelto_ = kit; }

    const std::optional<Azione>& azione() const { return azione_; }
    const QString& nome() const { return nome_; }
    void impostaNome(const QString& nome) { nome_ = nome; }
    QString titoloAzione() const;
    bool confermabile() const;
    void nuovo();
    void rinomina(const QUuid& kit);
    void duplica(const QUuid& kit);
    void conferma();
    void chiudiAzione() { azione_.reset(); }

    const std::optional<QUuid>& daEliminare() const { return daEliminare_; }
    void chiediElimina(const QUuid& kit) { daEliminare_ = kit; }
    QString titoloElimina() const;
    void confermaElimina();
    void chiudiElimina() { daEliminare_.reset(); }

    // Each non-empty line of the text becomes an item of the current kit; the caller
    // empties the field in every case.
    void aggiungi(const QString& testo) const;
    // A blank text gives back the stored one for the field; nothing is saved then.
    std::optional<QString> salvaVoce(const QUuid& kit, const QUuid& voce, const QString& testo) const;
    void eliminaVoce(const QUuid& kit, const QUuid& voce) const;
    void riordinaVoci(const QUuid& kit, const QList<int>& origini, int destinazione) const;

    QString titoloPagina() const;
    QString pulsanteNuovo() const;
    QString suggerimentoNuovo() const;
    QString etichettaMenu() const;
    QString voceRinomina() const;
    QString voceDuplica() const;
    QString voceElimina() const;
    QString pulsanteElimina() const;
    QString messaggioElimina() const;
    QString vuotoTitolo() const;
    QString vuotoDescrizione() const;
    QString segnapostoNuovaVoce() const;
    static QString segnapostoNome();
    static QString pulsanteOK();
    static QString segnapostoVoce();
    static QString suggerimentoTogliVoce();
    static QString accessibileTogliVoce(const QString& testo);

private:
    std::shared_ptr<Kit> trova(const QUuid& kit) const;
    bool sonoKit() const;
    QString uno() const;

    Archivio& archivio_;
    const PreferenzeVista& vista_;
    std::optional<QUuid> scelto_;
    std::optional<Azione> azione_;
    QString nome_;
    std::optional<QUuid> daEliminare_;
};
