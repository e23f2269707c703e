/*
 * Checks and gathers the fields of the new-project form. The view fills in name, abbreviations,
 * colour and choice, asks confermabile and nota while the user types, and takes the finished
 * values from nuovo. Names in use are compared with a copied list, which has to be refreshed
 * through impostaProgetti.
 */
#include "Zelbrani/ModelliVista/ModelloNuovoProgetto.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Progetto.h"

namespace {

QString senzaSpaziETab(const QString& testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    const auto vuoto = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (inizio < fine && vuoto(testo[inizio]))
        ++inizio;
    while (fine > inizio && vuoto(testo[fine - 1]))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

} // namespace

QStringList dividiAbbreviazioni(const QString& testo)
{
    QStringList parti;
    for (const QString& parte : testo.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only parts of zero length; one made of spaces is empty only after
        // trimming, hence the second test. " cas, ,giardino " gives "cas" and "giardino". Repeated
        // abbreviations are kept.
        const QString pulita = senzaSpaziETab(parte);
        if (!pulita.isEmpty())
            parti.append(pulita);
    }
    return parti;
}

ModelloNuovoProgetto::ModelloNuovoProgetto(const std::vector<std::shared_ptr<Progetto>>& progetti, bool conStrumenti)
    : strumentiFotoVideo(conStrumenti)
{
    impostaProgetti(progetti);
}

void ModelloNuovoProgetto::impostaProgetti(const std::vector<std::shared_ptr<Progetto>>& progetti)
{
    // Copies ids and names only, so a project renamed later is not noticed until the next call.
    nomi.clear();
    for (const auto& p : progetti)
        nomi.push_back({p->id, p->nome});
}

std::optional<QString> ModelloNuovoProgetto::nomeUsato() const
{
    return NomiProgetto::esistente(nome, nomi);
}

std::optional<QString> ModelloNuovoProgetto::nota() const
{
    const auto usato = nomeUsato();
    return usato ? std::optional<QString>(NomiProgetto::nota(*usato)) : std::nullopt;
}

QString ModelloNuovoProgetto::titoloConferma() const
{
    // The job wording needs both the photo and video tools and a choice other than a plain task.
    // The leading :: is needed because the member nome hides the function of that name.
    if (strumentiFotoVideo && scelta != SceltaAggiunta::task)
        return Testi::testo("Crea lavoro %@", {::nome(scelta)});
    return Testi::testo("Crea progetto");
}

bool ModelloNuovoProgetto::confermabile() const
{
    return !nomePulito().isEmpty() && !nomeUsato();
}

std::optional<ModelloNuovoProgetto::Nuovo> ModelloNuovoProgetto::nuovo() const
{
    // Checked again here, so a caller that skips confermabile still gets no values for an empty or
    // used name.
    if (!confermabile())
        return std::nullopt;
    return Nuovo{nomePulito(), dividiAbbreviazioni(abbreviazioni), colore, ::tipo(scelta, strumentiFotoVideo)};
}

QString ModelloNuovoProgetto::nomePulito() const
{
    // trimmed also removes line breaks at the ends, unlike the trimming of the abbreviations.
    return nome.trimmed();
}

QString ModelloNuovoProgetto::primaScelta()
{
    return Testi::testo("Progetto");
}

QString ModelloNuovoProgetto::spiegazione()
{
    return Testi::testo(
        "Le abbreviazioni, separate da virgole, servono a riconoscere il progetto quando scrivi o detti.");
}
