/*
 * Builds the sentences and button labels of the notice boxes from the values passed in, keeping no
 * state. The one decision offered to callers is ancoraOfferto(), which checks an invitation's id
 * against the list they hold at that moment.
 */
#include "Zelbrani/ModelliVista/ModelloRiquadri.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"

#include <algorithm>

namespace ModelloRiquadri {

QString testoSpostamento(const SpostamentoScadenza& s, const QDateTime& adesso, const Calendario& calendario)
{
    QString quando = FormatoData::giorno(s.nuova, adesso, calendario);
    // Without a time of its own, the new deadline is named by its day alone.
    if (s.nuovaHaOra)
        quando += u' ' + FormatoData::ora(s.nuova, calendario);
    return Testi::testo("Scadenza di «%@» spostata a %@ da Calendario", {s.titolo, quando});
}

QString testoProposta(const QStringList& proposta)
{
    const qint64 n = proposta.size();
    // The names "Casa" and "Orto" give "(2 elenchi: Casa, Orto)"; only a count of exactly 1 takes
    // the singular.
    return Testi::testo(
        "Per sistemare i task dal telefono, Kolva crea tra i promemoria un elenco per ogni progetto attivo (%lld %@: "
        "%@).",
        {n, n == 1 ? Testi::testo("elenco") : Testi::testo("elenchi"), proposta.join(QStringLiteral(", "))});
}

QString testoInvito(const Condivisione::Invito& invito)
{
    return Testi::testo("«%@» è stato condiviso con te in Promemoria.", {invito.progetto()});
}

bool ancoraOfferto(const QList<Condivisione::Invito>& inviti, const QString& id)
{
    // Compares ids alone, so a renewed copy of the invitation still matches; an empty list gives
    // false.
    return std::any_of(inviti.cbegin(), inviti.cend(), [&](const Condivisione::Invito& i) { return i.id == id; });
}

QString annulla()
{
    return Testi::testoDi(Testi::azioni, "Annulla");
}

QString hoCapito()
{
    return Testi::testo("Ho capito");
}

QString piuTardi()
{
    return Testi::testo("Più tardi");
}

QString creaElenchi()
{
    return Testi::testo("Crea gli elenchi");
}

QString ignora()
{
    return Testi::testo("Ignora");
}

QString aggiungi()
{
    return Testi::testo("Aggiungi ai progetti");
}

} // namespace ModelloRiquadri
