/*
 * Turns the items of a chosen reminders list into tasks of the store. Preview and both imports go
 * through leggi(), which checks the list, reads it and sorts its items into new, already imported
 * and completed; the preview only counts and lists titles, while an import hands the new ones to
 * the archive in one call. Each call reads again, so an import acts on the list as it is then, not
 * on an earlier preview.
 */
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/ConfrontoNomi.h"
#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <algorithm>
#include <set>

namespace {

// Lists with these names are kept out of the import; the match is exact, so "da smistare" in lower
// case stays importable.
bool diServizio(const QString& nome)
{
    return nome == QLatin1String("Da smistare") || nome == QLatin1String("Prossime cose")
        || nome.startsWith(ElencoFuoriDaICloud::prefissoCondivisi());
}

// Spaces, tabs and the carriage return of a line that ended in CR LF.
QString senzaMargini(const QString& riga)
{
    qsizetype inizio = 0;
    qsizetype fine = riga.size();
    const auto margine = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (inizio < fine && margine(riga.at(inizio)))
        ++inizio;
    while (fine > inizio && margine(riga.at(fine - 1)))
        --fine;
    return riga.mid(inizio, fine - inizio);
}

// Call it right after the failed archive operation, as the reason is taken from ultimoErrore(),
// with a generic text when there is none.
ErrorePromemoria nonSalvata(const Archivio& archivio)
{
    return ErrorePromemoria::importazioneNonSalvata(
        archivio.ultimoErrore().value_or(localizza("salvataggio non riuscito.")));
}

} // namespace

ImportatorePromemoria::ImportatorePromemoria(std::shared_ptr<ElenchiPromemoria> elenchi, Archivio& archivio)
    : elenchi_(std::move(elenchi))
    , archivio_(archivio)
{
}

QCoro::Task<bool> ImportatorePromemoria::chiediAccesso()
{
    const bool concesso = co_await elenchi_->chiediAccesso();
    co_return concesso;
}

QList<ElencoPromemoria> ImportatorePromemoria::elenchiImportabili()
{
    QList<ElencoPromemoria> importabili = elenchi_->tuttiGliElenchi();
    importabili.removeIf([](const ElencoPromemoria& e) { return diServizio(e.nome); });
    std::stable_sort(importabili.begin(), importabili.end(), [](const ElencoPromemoria& a, const ElencoPromemoria& b) {
        const int nomi = confrontaNomi(a.nome, b.nome);
        // The id breaks ties, so names that compare equal, such as "Casa" and "casa", keep the
        // same sequence whatever order the database returns.
        return nomi != 0 ? nomi < 0 : a.id < b.id;
    });
    return importabili;
}

std::optional<CompitoDaImportare> ImportatorePromemoria::compito(const VocePromemoria& voce, const QString& id)
{
    const QString note = voce.note.trimmed();
    CompitoDaImportare c;
    c.titolo = voce.titolo.trimmed();
    c.nota = note;
    // An untitled item takes its title from the note's first line: a note of two lines, "Latte"
    // and "intero", becomes title "Latte" and note "intero". With no note either, the item is
    // dropped, even if it has a url.
    if (c.titolo.isEmpty()) {
        if (note.isEmpty())
            return std::nullopt;
        const qsizetype a = note.indexOf(u'\n');
        c.titolo = senzaMargini(a < 0 ? note : note.left(a));
        c.nota = a < 0 ? QString() : note.mid(a + 1).trimmed();
    }
    // The url goes on a last line of its own, unless the note already contains it.
    if (voce.url && !voce.url->isEmpty() && !c.nota.contains(*voce.url))
        c.nota = c.nota.isEmpty() ? *voce.url : c.nota + u'\n' + *voce.url;
    c.scadenza = voce.scadenza;
    c.haOra = voce.scadenza && voce.haOra;
    c.promemoriaID = id;
    return c;
}

QCoro::Task<ImportatorePromemoria::Lettura> ImportatorePromemoria::leggi(QString elenco)
{
    const QList<ElencoPromemoria> importabili = elenchiImportabili();
    if (std::none_of(importabili.begin(), importabili.end(), [&](const ElencoPromemoria& e) { return e.id == elenco; }))
        throw ErrorePromemoria::elencoNonImportabile();
    const QList<VocePromemoria> voci = co_await elenchi_->vociDaLeggere(elenco);
    const std::set<QString> importati = archivio_.promemoriaImportati();
    const std::set<QString> impronte = archivio_.improntePromemoriaImportati();
    Lettura lettura;
    std::set<QString> presi;
    for (const VocePromemoria& voce : voci) {
        // An item without an id could not be recognised by id at a later import, so it is left out
        // of all three tallies.
        if (!voce.id)
            continue;
        if (voce.completata) {
            ++lettura.completati;
            continue;
        }
        const auto c = compito(voce, *voce.id);
        if (!c)
            continue;
        // The id catches a repeated import; the fingerprint, made from title and due date, catches
        // the same task under another id.
        if (importati.contains(*voce.id)
            || impronte.contains(Archivio::impronta(c->titolo, c->scadenza, archivio_.calendario()))) {
            ++lettura.gia;
            continue;
        }
        if (presi.insert(*voce.id).second)
            lettura.nuovi.push_back(*c);
    }
    co_return lettura;
}

QCoro::Task<AnteprimaImportazione> ImportatorePromemoria::anteprima(QString elenco)
{
    const Lettura lettura = co_await leggi(std::move(elenco));
    AnteprimaImportazione a{int(lettura.nuovi.size()), lettura.gia, lettura.completati, {}};
    for (const CompitoDaImportare& c : lettura.nuovi)
        a.titoli.append(c.titolo);
    co_return a;
}

QCoro::Task<int> ImportatorePromemoria::importa(QString elenco, std::shared_ptr<Progetto> in)
{
    const Lettura lettura = co_await leggi(std::move(elenco));
    // Nothing new ends the import before the project is checked, so a vanished project is no error
    // in that case.
    if (lettura.nuovi.empty())
        co_return 0;
    if (!in || !in->ancoraVivo())
        throw ErrorePromemoria::importazioneNonSalvata(localizza("il progetto scelto non c'è più."));
    const auto fatti = archivio_.importa(lettura.nuovi, in);
    if (!fatti)
        throw nonSalvata(archivio_);
    co_return *fatti;
}

QCoro::Task<EsitoImportaNuovo> ImportatorePromemoria::importa(QString elenco, QString inNuovoProgetto,
                                                              QString coloreHex)
{
    const Lettura lettura = co_await leggi(std::move(elenco));
    // Returning here leaves the archive uncalled, so a list with nothing new does not lead to an
    // empty project.
    if (lettura.nuovi.empty())
        co_return EsitoImportaNuovo{};
    const auto esito = archivio_.importa(lettura.nuovi, inNuovoProgetto, coloreHex);
    if (!esito)
        throw nonSalvata(archivio_);
    co_return *esito;
}
