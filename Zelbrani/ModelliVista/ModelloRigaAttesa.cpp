/*
 * Works out a waiting row's texts and its follow-up threshold on demand, leaving the day counting
 * and the wording of the wait to Attesa. The count and the text take the same start, instant and
 * calendar, so both speak of one interval. Tick, badges and chip come from an inner task row built
 * once in the constructor, and the menu's store actions ask for the archive at the moment they
 * run.
 */
#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

// riga_ is built from the members, not from the parameters, which are moved from by then; this
// relies on riga_ being declared last in the class. It gets no colour mode, no note and no
// relative text.
ModelloRigaAttesa::ModelloRigaAttesa(DatiRigaAttesa dati, AzioniRigaAttesa azioni, Calendario calendario)
    : dati_(std::move(dati))
    , azioni_(std::move(azioni))
    , calendario_(std::move(calendario))
    , riga_(DatiRiga{dati_.compito, dati_.progetto, dati_.adesso, std::nullopt, ModoNote::niente, false,
                     dati_.strumentiFotoVideo},
            azioni_.riga, calendario_)
{
}

int ModelloRigaAttesa::soglia() const
{
    return Attesa::soglia(dati_.compito.ruolo, dati_.compito.sollecitoGiorni, dati_.sollecitoPagamenti,
                          dati_.strumentiFotoVideo);
}

int ModelloRigaAttesa::giorni() const
{
    // dal() falls back to adesso when no start is stored, so such a task is measured from now to
    // now.
    return Attesa::giorni(dal(), dati_.adesso, calendario_);
}

QString ModelloRigaAttesa::testoAttesa() const
{
    return Attesa::descrizione(dati_.compito.attesaDa, dal(), dati_.adesso, calendario_);
}

QString ModelloRigaAttesa::etichettaScadenza() const
{
    const auto& scadenza = dati_.compito.scadenza;
    if (!scadenza)
        return {};
    QString giorno = FormatoData::giorno(*scadenza, dati_.adesso, calendario_);
    if (dati_.compito.haOra)
        giorno += u' ' + FormatoData::ora(*scadenza, calendario_);
    // Lateness is Resoconto's verdict, not a comparison made here, so the label follows the same
    // grouping.
    if (Resoconto::gruppo(dati_.compito, dati_.adesso, calendario_) == Gruppo::inRitardo)
        return Testi::testo("scaduta %@", {giorno});
    return giorno;
}

QString ModelloRigaAttesa::etichettaSollecito()
{
    return Testi::testo("sollecitare?");
}

QString ModelloRigaAttesa::suggerimentoSollecito() const
{
    return Testi::testo("Aspetti da %lld giorni o più: «Ho sollecitato» fa ripartire il conteggio da oggi",
                        {qint64(soglia())});
}

QString ModelloRigaAttesa::voceSollecitato()
{
    return Testi::testo("Ho sollecitato");
}

QString ModelloRigaAttesa::voceNonAspetto()
{
    return Testi::testo("Non aspetto più");
}

QString ModelloRigaAttesa::voceApri()
{
    return Testi::testo("Apri");
}

void ModelloRigaAttesa::hoSollecitato() const
{
    // The follow-up is dated by the store's clock, not by adesso, the instant the row was worked
    // out for.
    if (Archivio* archivio = azioni_.riga.archivio())
        archivio->hoSollecitato(dati_.compito.id, archivio->orologio());
}

void ModelloRigaAttesa::nonAspettoPiu() const
{
    if (Archivio* archivio = azioni_.riga.archivio())
        archivio->nonAspettoPiu(dati_.compito.id);
}

bool ModelloRigaAttesa::stessoAspetto(const ModelloRigaAttesa& altro) const
{
    const DatiRigaAttesa& a = dati_;
    const DatiRigaAttesa& b = altro.dati_;
    if (a == b)
        return true;
    // Unequal data can still draw alike: adesso and sollecitoPagamenti count only through the
    // texts, the threshold and the menu's visibility. With a threshold of 7, going from 6 days to
    // 7 flips mostraSollecito() and makes the rows differ.
    return a.compito == b.compito && a.progetto == b.progetto && a.strumentiFotoVideo == b.strumentiFotoVideo
        && soglia() == altro.soglia() && mostraSollecito() == altro.mostraSollecito()
        && testoAttesa() == altro.testoAttesa() && etichettaScadenza() == altro.etichettaScadenza();
}
