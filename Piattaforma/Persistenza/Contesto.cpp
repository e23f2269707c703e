/*
 * Keeps the objects of a store in tables parallel to the schema and carries their changes to
 * SQLite. carica fills the tables from the rows; after that, an object inserted, deleted or handed
 * out for changing goes through segnala, which lists it in sospetti_ with a snapshot of its saved
 * fields. salva looks at that list alone, writes what differs in one transaction and lets concludi
 * take new snapshots, while an Errore leads to ripristina, which goes back to the old ones. Both
 * paths end with sgombera and then sfoltisciSospetti, in that order, because the second relies on
 * the contesto_ that the first clears.
 */
#include "Piattaforma/Persistenza/Contesto.h"

#include "Piattaforma/Persistenza/Sqlite.h"

#include <QMultiHash>
#include <unordered_map>

namespace persistenza {

// One entity with its objects. Its position in tabelle_ is the entity's position in the schema,
// and objects refer to it by that number (tabella_).
struct Contesto::Tabella {
    Entita entita;
    // Store order: ascending chiave. Deleted objects stay until the save that removes them.
    std::vector<std::shared_ptr<Oggetto>> oggetti;
    // Identifier -> object. An object no one can have changed since is filed under its
    // current identifier; one handed out meanwhile may still be filed under a former one.
    QMultiHash<QUuid, Oggetto*> perId;
    // Some object left the store: the next sweep goes through this table.
    bool daSgomberare = false;
    // Keys are given out in memory at insertion, before any row exists, so a child can be written
    // with the key of a parent that is itself new.
    qint64 prossimaChiave = 1;
    std::unique_ptr<Istruzione> inserimento, aggiornamento, cancellazione;
};

namespace {

// This order is a contract: carica reads key, parent and fields by position, and scrivi binds an
// insert in the same sequence.
QString elencoColonne(const Entita& e)
{
    QStringList nomi{QStringLiteral("_chiave"), QStringLiteral("_genitore")};
    nomi += e.colonne;
    for (auto& n : nomi)
        n = virgolette(n);
    return nomi.join(QLatin1Char(','));
}

QString segnaposti(qsizetype quanti)
{
    QStringList s;
    for (qsizetype i = 0; i < quanti; ++i)
        s << QStringLiteral("?");
    return s.join(QLatin1Char(','));
}

QString sqlCancellazione(const Entita& e)
{
    return QStringLiteral("DELETE FROM %1 WHERE _chiave = ?").arg(virgolette(e.tabella));
}

// The two extra placeholders are for the key and the parent: an entity with 3 columns gets 5.
QString sqlInserimento(const Entita& e)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(virgolette(e.tabella), elencoColonne(e), segnaposti(e.colonne.size() + 2));
}

// The key is the last parameter here, not the first as in the insert; scrivi arranges its values
// accordingly.
QString sqlAggiornamento(const Entita& e)
{
    QStringList assegnazioni{QStringLiteral("\"_genitore\" = ?")};
    for (const auto& c : e.colonne)
        assegnazioni << virgolette(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE _chiave = ?")
        .arg(virgolette(e.tabella), assegnazioni.join(QLatin1Char(',')));
}

} // namespace

// Prepared at its first use only, so that a save neither parses SQL nor builds its text again.
template <class Testo>
Istruzione& Contesto::preparata(std::unique_ptr<Istruzione>& istruzione, Testo&& sql)
{
    if (!istruzione)
        istruzione = std::make_unique<Istruzione>(db_, sql(), Errore::Tipo::salvataggio);
    return *istruzione;
}

Contesto::Contesto(sqlite3* db, Schema schema) : db_(db), schema_(std::move(schema))
{
    for (const auto& e : schema_.entita)
        tabelle_.push_back(Tabella{e, {}, {}, false, 1, nullptr, nullptr, nullptr});
}

Contesto::~Contesto()
{
    // Objects may outlive the context through pointers held outside, so their way back to it is
    // cut.
    for (auto& t : tabelle_)
        for (const auto& o : t.oggetti)
            o->contesto_ = nullptr;
}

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

// Zero means no failure is due, a positive count runs down, a negative one stays: 2 gives true,
// true, false, while -1 gives true at each call.
bool Contesto::consuma(int& contatore)
{
    if (contatore == 0)
        return false;
    if (contatore > 0)
        --contatore;
    return true;
}

void Contesto::provaLettura()
{
    if (consuma(lettureDaFallire_))
        throw Errore(Errore::Tipo::lettura, QStringLiteral("lettura dell'archivio non riuscita"));
}

// The caller gets the table's own vector, so a visitor or predicate must not insert objects of
// that type while looping over it: growth would invalidate the loop.
const std::vector<std::shared_ptr<Oggetto>>& Contesto::daLeggere(std::type_index tipo)
{
    provaLettura();
    return tabellaDi(tipo).oggetti;
}

// Only an object handed out can have a new identifier, so a miss refiles those first.
Oggetto* Contesto::conId(std::type_index tipo, const QUuid& id)
{
    provaLettura();
    auto& t = tabellaDi(tipo);
    if (Oggetto* trovato = primoConId(t, id))
        return trovato;
    // The same number that inserisci and carica store in tabella_, taken from the position of t in
    // the vector.
    const int indice = int(&t - tabelle_.data());
    for (const auto& o : sospetti_)
        if (o->contesto_ == this && o->tabella_ == indice)
            indicizza(t, *o);
    return primoConId(t, id);
}

// An entry may be out of date, so the current identifier is checked again. Among duplicates the
// lowest key wins: with keys 9 and 4 under one identifier, 4 is returned whatever the hash order.
Oggetto* Contesto::primoConId(const Tabella& t, const QUuid& id) const
{
    Oggetto* primo = nullptr;
    const auto [da, a] = t.perId.equal_range(id);
    for (auto voce = da; voce != a; ++voce) {
        Oggetto* o = *voce;
        if (o->ancoraVivo() && o->identita() == id && (!primo || o->chiave_ < primo->chiave_))
            primo = o;
    }
    return primo;
}

// The former entry goes before the new one is added, so an object has at most one entry. Without
// an identifier it stays out of the index.
void Contesto::indicizza(Tabella& t, Oggetto& o)
{
    const auto id = o.identita();
    if (id == o.idIndicizzato_)
        return;
    togliDallIndice(t, o);
    if (id)
        t.perId.insert(*id, &o);
    o.idIndicizzato_ = id;
}

void Contesto::togliDallIndice(Tabella& t, Oggetto& o)
{
    if (!o.idIndicizzato_)
        return;
    // Removal goes by the identifier it was filed under, as the current one may differ, and by
    // pointer, so that others sharing the identifier stay.
    t.perId.remove(*o.idIndicizzato_, &o);
    o.idIndicizzato_.reset();
}

std::size_t Contesto::daConfrontare() const
{
    return std::size_t(
        std::count_if(sospetti_.begin(), sospetti_.end(), [this](const auto& o) { return o->contesto_ == this; }));
}

// Must run before the caller can touch the object, since the snapshot is taken from the fields as
// they are now. A second call does nothing, which keeps the first snapshot. An object not yet on
// disk gets none and is written in any case.
void Contesto::segnala(Oggetto& oggetto)
{
    if (oggetto.sospetto_)
        return;
    oggetto.sospetto_ = true;
    // Until now its fields were its saved state: the comparison starts from them.
    if (oggetto.suDisco_)
        oggetto.fotografa();
    sospetti_.push_back(oggetto.shared_from_this());
}

// Anything not detached is ignored, so inserting twice is harmless. The table is looked up before
// the object is touched: a type outside the schema throws and leaves it as it was.
void Contesto::inserisci(const std::shared_ptr<Oggetto>& oggetto)
{
    if (oggetto->stato_ != Oggetto::Stato::staccato)
        return;
    auto& t = tabellaDi(typeid(*oggetto));
    oggetto->stato_ = Oggetto::Stato::nuovo;
    oggetto->contesto_ = this;
    oggetto->tabella_ = int(&t - tabelle_.data());
    oggetto->chiave_ = t.prossimaChiave++;
    t.oggetti.push_back(oggetto);
    indicizza(t, *oggetto);
    segnala(*oggetto);
}

// The row goes at the next save; until then the object stays in its table, where ripristina can
// revive it. Children whose type does not follow the parent are left alive.
void Contesto::cancella(const std::shared_ptr<Oggetto>& oggetto)
{
    if (!oggetto->ancoraVivo() || oggetto->contesto_ != this)
        return;
    oggetto->stato_ = Oggetto::Stato::cancellato;
    tabelle_.at(std::size_t(oggetto->tabella_)).daSgomberare = true;
    segnala(*oggetto);
    oggetto->lasciaIlGenitore();
    // A copy, so the loop holds even if the recursive calls alter figli_.
    const auto figli = oggetto->figli_;
    for (const auto& figlio : figli)
        if (tabelle_.at(figlio->tabella_).entita.cancellaColGenitore)
            cancella(figlio);
}

// Parents are found among rows already read, so the schema must list a parent's entity before its
// children's. For an entity whose genitore is 0, a row with _genitore 7 looks up key 7 in the
// first map; if it is not there, the object is loaded without a parent. Nothing is put in
// sospetti_, as the fields just read are the saved state.
void Contesto::carica()
{
    std::vector<std::unordered_map<qint64, std::shared_ptr<Oggetto>>> perChiave(tabelle_.size());
    for (std::size_t i = 0; i < tabelle_.size(); ++i) {
        auto& t = tabelle_[i];
        Istruzione leggi(db_,
                         QStringLiteral("SELECT %1 FROM %2 ORDER BY _chiave")
                             .arg(elencoColonne(t.entita), virgolette(t.entita.tabella)),
                         Errore::Tipo::danneggiato);
        while (leggi.passo()) {
            auto o = t.entita.crea();
            std::vector<QVariant> valori;
            for (int c = 2; c < leggi.colonne(); ++c)
                valori.push_back(leggi.colonna(c));
            o->caricaValori(valori);
            o->stato_ = Oggetto::Stato::salvato;
            o->suDisco_ = true;
            o->contesto_ = this;
            o->tabella_ = int(i);
            o->chiave_ = leggi.colonna(0).toLongLong();
            const QVariant genitore = leggi.colonna(1);
            if (genitore.isValid() && t.entita.genitore >= 0) {
                const auto& padri = perChiave.at(std::size_t(t.entita.genitore));
                if (const auto trovato = padri.find(genitore.toLongLong()); trovato != padri.end()) {
                    o->impostaGenitore(trovato->second);
                    // Records the link just read as the saved one, the state genitoreCambiato and
                    // a rollback refer to.
                    o->salvaGenitore();
                }
            }
            indicizza(t, *o);
            perChiave[i].emplace(o->chiave_, o);
            // With stored keys 3 and 8 the next insert gets 9.
            t.prossimaChiave = std::max(t.prossimaChiave, o->chiave_ + 1);
            t.oggetti.push_back(std::move(o));
        }
    }
}

// The inner block undoes the database, the outer one the objects; if BEGIN itself fails there is
// no transaction to roll back, and the objects are still restored. concludi comes after COMMIT, so
// nothing is marked saved before the data is.
void Contesto::salva()
{
    std::vector<Oggetto*> cambiati;
    try {
        preparata(inizio_, [] { return QStringLiteral("BEGIN IMMEDIATE"); }).esegui();
        try {
            scriviTutto(cambiati);
            // Tested after the writes, so that a simulated failure has real changes to roll back.
            if (consuma(salvataggiDaFallire_))
                throw Errore(Errore::Tipo::salvataggio, QStringLiteral("salvataggio dell'archivio non riuscito"));
            preparata(conferma_, [] { return QStringLiteral("COMMIT"); }).esegui();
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
    for (const auto& o : sospetti_) {
        if (o->contesto_ != this || o->stato_ == Oggetto::Stato::staccato)
            continue;
        // Inserted and deleted between two saves: there is no row to remove.
        if (o->stato_ == Oggetto::Stato::cancellato && !o->suDisco_)
            continue;
        if (o->stato_ == Oggetto::Stato::salvato && !o->cambiato() && !o->genitoreCambiato())
            continue;
        scrivi(tabelle_.at(std::size_t(o->tabella_)), *o);
        cambiati.push_back(o.get());
    }
}

void Contesto::scrivi(Tabella& t, Oggetto& o)
{
    if (o.stato_ == Oggetto::Stato::cancellato) {
        auto& cancellazione = preparata(t.cancellazione, [&] { return sqlCancellazione(t.entita); });
        cancellazione.lega(1, o.chiave_);
        cancellazione.esegui();
        return;
    }
    // For key 7, parent 2 and fields a, b, an insert binds 7, 2, a, b and an update binds 2, a, b,
    // 7. Parameters count from 1, hence the shift in the loop.
    std::vector<QVariant> valori = o.valori();
    valori.insert(valori.begin(), chiaveGenitore(o));
    const bool nuovo = o.stato_ == Oggetto::Stato::nuovo;
    if (nuovo)
        valori.insert(valori.begin(), o.chiave_);
    else
        valori.push_back(o.chiave_);
    auto& istruzione = nuovo ? preparata(t.inserimento, [&] { return sqlInserimento(t.entita); })
                             : preparata(t.aggiornamento, [&] { return sqlAggiornamento(t.entita); });
    for (std::size_t i = 0; i < valori.size(); ++i)
        istruzione.lega(int(i) + 1, valori[i]);
    istruzione.esegui();
}

// No parent, or one already destroyed, gives an invalid QVariant.
QVariant Contesto::chiaveGenitore(const Oggetto& o)
{
    const auto genitore = o.genitore_.lock();
    return genitore ? QVariant(genitore->chiave_) : QVariant();
}

void Contesto::concludi(const std::vector<Oggetto*>& cambiati)
{
    for (auto* o : cambiati) {
        if (o->stato_ == Oggetto::Stato::cancellato)
            continue;
        o->stato_ = Oggetto::Stato::salvato;
        o->suDisco_ = true;
        o->fotografa();
        o->salvaGenitore();
    }
    sgombera();
    sfoltisciSospetti();
}

void Contesto::sgombera()
{
    for (auto& t : tabelle_) {
        if (!t.daSgomberare)
            continue;
        t.daSgomberare = false;
        // The index holds bare pointers, so the entry goes before the table gives up its
        // reference. Clearing contesto_ tells sfoltisciSospetti that the object has left.
        std::erase_if(t.oggetti, [&](const std::shared_ptr<Oggetto>& o) {
            if (o->ancoraVivo())
                return false;
            togliDallIndice(t, *o);
            o->contesto_ = nullptr;
            if (const auto genitore = o->genitore_.lock())
                genitore->sfoltisciFigli();
            return true;
        });
    }
}

// After a save or a rollback only the objects that someone outside still holds can
// change before the next save without being handed out again. Each is filed under its
// identifier of now, as every object that leaves the list must be.
void Contesto::sfoltisciSospetti()
{
    std::erase_if(sospetti_, [this](const std::shared_ptr<Oggetto>& o) {
        if (o->contesto_ == this)
            indicizza(tabelle_.at(std::size_t(o->tabella_)), *o);
        // References the store itself holds: one in sospetti_, one in the table, one in the
        // parent's list. For a live child that makes 3, so a use_count of 4 means someone outside
        // still has it.
        long interni = 1;
        if (o->contesto_ == this)
            ++interni;
        if (o->ancoraVivo() && o->genitore_.lock())
            ++interni; // the parent's list of children
        const bool tenuto = o->contesto_ == this && o.use_count() > interni;
        if (!tenuto) {
            o->sospetto_ = false;
            // Its fields are the saved state again, and segnala takes a new snapshot if it is
            // handed out later.
            o->scordaFoto();
        }
        return !tenuto;
    });
}

void Contesto::ripristina()
{
    for (const auto& o : sospetti_) {
        if (o->contesto_ != this)
            continue;
        // Never saved, so there is no state to return to: it becomes detached and can be inserted
        // again.
        if (!o->suDisco_) {
            o->stato_ = Oggetto::Stato::staccato;
            o->poniGenitore(nullptr);
            o->figli_.clear();
            tabelle_.at(std::size_t(o->tabella_)).daSgomberare = true;
            continue;
        }
        // This also brings back an object marked deleted, whose row is still there.
        o->stato_ = Oggetto::Stato::salvato;
        if (o->cambiato())
            o->tornaAllaFoto();
        o->tornaAlGenitoreSalvato();
    }
    sgombera();
    // Must precede sfoltisciSospetti, which counts the reference in the parent's list.
    ricostruisciFigli();
    sfoltisciSospetti();
}

void Contesto::ricostruisciFigli()
{
    for (auto& t : tabelle_) {
        for (const auto& o : t.oggetti) {
            o->figli_.clear();
            o->figliCancellati_ = false;
        }
    }
    // A separate pass: clearing and filling in one loop would wipe children already added to a
    // parent visited later.
    for (auto& t : tabelle_)
        for (const auto& o : t.oggetti)
            if (auto genitore = o->genitore_.lock())
                genitore->figli_.push_back(o);
}

} // namespace persistenza
