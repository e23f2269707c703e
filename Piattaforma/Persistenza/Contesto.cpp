#include "Piattaforma/Persistenza/Contesto.h"

#include "Piattaforma/Persistenza/Sqlite.h"

#include <unordered_map>

namespace persistenza {

struct Contesto::Tabella {
    Entita entita;
    // Store order: ascending chiave. Deleted objects stay until the save that removes them.
    std::vector<std::shared_ptr<Oggetto>> oggetti;
    qint64 prossimaChiave = 1;
    std::unique_ptr<Istruzione> inserimento, aggiornamento, cancellazione;
};

namespace {

QString elencoColonne(const Entita& e)
{
    QStringList nomi{QStringLiteral("_chiave"), QStringLiteral("_genitore")};
    nomi += e.colonne;
    for (auto& n : nomi)
        n = virgolette(n);
    return nomi.join(QLatin1Char(','));
}

std::vector<QVariant> riga(const QVariant& genitore, std::vector<QVariant> valori)
{
    valori.insert(valori.begin(), genitore);
    return valori;
}

} // namespace

Contesto::Contesto(sqlite3* db, Schema schema)
    : db_(db)
    , schema_(std::move(schema))
{
    for (const auto& e : schema_.entita)
        tabelle_.push_back(Tabella{e, {}, 1, nullptr, nullptr, nullptr});
}

Contesto::~Contesto() = default;

Contesto::Tabella& Contesto::tabellaDi(std::type_index tipo)
{
    return const_cast<Tabella&>(std::as_const(*this).tabellaDi(tipo));
}

const Contesto::Tabella& Contesto::tabellaDi(std::type_index tipo) const
{
    for (const auto& t : tabelle_)
        if (t.entita.tipo == tipo)
            return t;
    throw Errore(Errore::Tipo::lettura, QStringLiteral("tipo non presente nello schema"));
}

bool Contesto::consuma(int& contatore)
{
    if (contatore == 0)
        return false;
    if (contatore > 0)
        --contatore;
    return true;
}

std::vector<std::shared_ptr<Oggetto>> Contesto::vivi(std::type_index tipo) const
{
    if (consuma(lettureDaFallire_))
        throw Errore(Errore::Tipo::lettura, QStringLiteral("lettura dell'archivio non riuscita"));
    std::vector<std::shared_ptr<Oggetto>> trovati;
    for (const auto& o : tabellaDi(tipo).oggetti)
        if (o->ancoraVivo())
            trovati.push_back(o);
    return trovati;
}

void Contesto::inserisci(const std::shared_ptr<Oggetto>& oggetto)
{
    if (oggetto->stato_ != Oggetto::Stato::staccato)
        return;
    auto& t = tabellaDi(typeid(*oggetto));
    oggetto->stato_ = Oggetto::Stato::nuovo;
    oggetto->tabella_ = int(&t - tabelle_.data());
    oggetto->chiave_ = t.prossimaChiave++;
    t.oggetti.push_back(oggetto);
}

void Contesto::cancella(const std::shared_ptr<Oggetto>& oggetto)
{
    if (!oggetto->ancoraVivo())
        return;
    oggetto->stato_ = Oggetto::Stato::cancellato;
    oggetto->togliDalGenitore();
    const auto figli = oggetto->figli_;
    for (const auto& figlio : figli)
        if (tabelle_.at(figlio->tabella_).entita.cancellaColGenitore)
            cancella(figlio);
}

void Contesto::carica()
{
    std::vector<std::unordered_map<qint64, std::shared_ptr<Oggetto>>> perChiave(tabelle_.size());
    for (std::size_t i = 0; i < tabelle_.size(); ++i) {
        auto& t = tabelle_[i];
        Istruzione leggi(db_, QStringLiteral("SELECT %1 FROM %2 ORDER BY _chiave")
                                  .arg(elencoColonne(t.entita), virgolette(t.entita.tabella)),
                         Errore::Tipo::danneggiato);
        while (leggi.passo()) {
            auto o = t.entita.crea();
            std::vector<QVariant> valori;
            for (int c = 2; c < leggi.colonne(); ++c)
                valori.push_back(leggi.colonna(c));
            o->caricaValori(valori);
            o->fotografa();
            o->stato_ = Oggetto::Stato::salvato;
            o->suDisco_ = true;
            o->tabella_ = int(i);
            o->chiave_ = leggi.colonna(0).toLongLong();
            const QVariant genitore = leggi.colonna(1);
            if (genitore.isValid() && t.entita.genitore >= 0) {
                const auto trovato = perChiave.at(t.entita.genitore).find(genitore.toLongLong());
                if (trovato != perChiave.at(t.entita.genitore).end()) {
                    o->impostaGenitore(trovato->second);
                    o->genitoreSalvato_ = trovato->second;
                }
            }
            perChiave[i].emplace(o->chiave_, o);
            t.prossimaChiave = std::max(t.prossimaChiave, o->chiave_ + 1);
            t.oggetti.push_back(std::move(o));
        }
    }
}

void Contesto::salva()
{
    std::vector<Oggetto*> cambiati;
    try {
        esegui(db_, QStringLiteral("BEGIN IMMEDIATE"), Errore::Tipo::salvataggio);
        try {
            scriviTutto(cambiati);
            if (consuma(salvataggiDaFallire_))
                throw Errore(Errore::Tipo::salvataggio, QStringLiteral("salvataggio dell'archivio non riuscito"));
            esegui(db_, QStringLiteral("COMMIT"), Errore::Tipo::salvataggio);
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const Errore& e) {
        ripristina();
        throw Errore(Errore::Tipo::salvataggio, e.descrizione());
    }
    concludi(cambiati);
}

void Contesto::scriviTutto(std::vector<Oggetto*>& cambiati)
{
    for (auto& t : tabelle_) {
        const QString nome = virgolette(t.entita.tabella);
        for (const auto& o : t.oggetti) {
            const auto genitore = o->genitore_.lock();
            const QVariant chiaveGenitore = genitore ? QVariant(genitore->chiave_) : QVariant();
            if (o->stato_ == Oggetto::Stato::cancellato) {
                if (!o->suDisco_)
                    continue;
                if (!t.cancellazione)
                    t.cancellazione = std::make_unique<Istruzione>(
                        db_, QStringLiteral("DELETE FROM %1 WHERE _chiave = ?").arg(nome), Errore::Tipo::salvataggio);
                t.cancellazione->lega(1, o->chiave_);
                t.cancellazione->esegui();
            } else if (o->stato_ == Oggetto::Stato::nuovo) {
                if (!t.inserimento) {
                    QStringList segnaposti;
                    for (int i = 0; i < t.entita.colonne.size() + 2; ++i)
                        segnaposti << QStringLiteral("?");
                    t.inserimento = std::make_unique<Istruzione>(
                        db_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(nome, elencoColonne(t.entita), segnaposti.join(QLatin1Char(','))),
                        Errore::Tipo::salvataggio);
                }
                t.inserimento->lega(1, o->chiave_);
                const auto valori = riga(chiaveGenitore, o->valori());
                for (std::size_t i = 0; i < valori.size(); ++i)
                    t.inserimento->lega(int(i) + 2, valori[i]);
                t.inserimento->esegui();
            } else if (o->cambiato() || o->genitoreCambiato()) {
                if (!t.aggiornamento) {
                    QStringList assegnazioni{QStringLiteral("\"_genitore\" = ?")};
                    for (const auto& c : t.entita.colonne)
                        assegnazioni << virgolette(c) + QStringLiteral(" = ?");
                    t.aggiornamento = std::make_unique<Istruzione>(
                        db_, QStringLiteral("UPDATE %1 SET %2 WHERE _chiave = ?")
                                 .arg(nome, assegnazioni.join(QLatin1Char(','))),
                        Errore::Tipo::salvataggio);
                }
                const auto valori = riga(chiaveGenitore, o->valori());
                for (std::size_t i = 0; i < valori.size(); ++i)
                    t.aggiornamento->lega(int(i) + 1, valori[i]);
                t.aggiornamento->lega(int(valori.size()) + 1, o->chiave_);
                t.aggiornamento->esegui();
            } else {
                continue;
            }
            cambiati.push_back(o.get());
        }
    }
}

void Contesto::concludi(const std::vector<Oggetto*>& cambiati)
{
    for (auto* o : cambiati) {
        if (o->stato_ == Oggetto::Stato::cancellato)
            continue;
        o->stato_ = Oggetto::Stato::salvato;
        o->suDisco_ = true;
        o->fotografa();
        o->genitoreSalvato_ = o->genitore_;
    }
    for (auto& t : tabelle_)
        std::erase_if(t.oggetti, [](const auto& o) { return o->stato_ == Oggetto::Stato::cancellato; });
}

void Contesto::ripristina()
{
    for (auto& t : tabelle_) {
        for (const auto& o : t.oggetti) {
            if (!o->suDisco_) {
                o->stato_ = Oggetto::Stato::staccato;
                o->genitore_.reset();
                o->figli_.clear();
                continue;
            }
            o->stato_ = Oggetto::Stato::salvato;
            if (o->cambiato())
                o->tornaAllaFoto();
            o->genitore_ = o->genitoreSalvato_;
        }
        std::erase_if(t.oggetti, [](const auto& o) { return o->stato_ == Oggetto::Stato::staccato; });
    }
    ricostruisciFigli();
}

void Contesto::ricostruisciFigli()
{
    for (auto& t : tabelle_)
        for (const auto& o : t.oggetti)
            o->figli_.clear();
    for (auto& t : tabelle_)
        for (const auto& o : t.oggetti)
            if (auto genitore = o->genitore_.lock())
                genitore->figli_.push_back(o);
}

} // namespace persistenza
