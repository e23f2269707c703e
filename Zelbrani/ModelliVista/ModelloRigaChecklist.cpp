/*
 * Maps one checklist row to icons, colours and texts, and passes its actions on by task id and row
 * id. The tick's look and the text's colour hinge on fatta alone. The row is held by value and no
 * action touches that copy: after a tick or a rename the getters still answer from the old values
 * until a new model takes its place.
 */
#include "Zelbrani/ModelliVista/ModelloRigaChecklist.h"

#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Archivio.h"

// Both references are kept as pointers, so the store and the navigation state must still exist
// whenever an action runs.
ModelloRigaChecklist::ModelloRigaChecklist(Archivio& archivio, Navigazione& navigazione, const QUuid& compito,
                                           RigaChecklist riga, bool strumentiFotoVideo)
    : archivio_(&archivio)
    , navigazione_(&navigazione)
    , compito_(compito)
    , riga_(std::move(riga))
    , strumentiFotoVideo_(strumentiFotoVideo)
{
}

QString ModelloRigaChecklist::iconaSpunta() const
{
    return riga_.fatta ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square");
}

RuoloColore ModelloRigaChecklist::coloreSpunta() const
{
    return riga_.fatta ? RuoloColore::accento : RuoloColore::secondario;
}

QString ModelloRigaChecklist::suggerimentoSpunta() const
{
    return riga_.fatta ? Testi::testo("Segna da fare") : Testi::testo("Segna fatta");
}

QString ModelloRigaChecklist::accessibileSpunta() const
{
    return riga_.fatta ? Testi::testo("Fatta: %@", {riga_.testo}) : Testi::testo("Da fare: %@", {riga_.testo});
}

RuoloColore ModelloRigaChecklist::coloreTesto() const
{
    return riga_.fatta ? RuoloColore::secondario : RuoloColore::primario;
}

QString ModelloRigaChecklist::etichettaCampo() const
{
    return Testi::testo("Riga");
}

QString ModelloRigaChecklist::suggerimentoElimina() const
{
    return Testi::testo("Toglie la riga");
}

QString ModelloRigaChecklist::accessibileElimina() const
{
    return Testi::testo("Togli «%@»", {riga_.testo});
}

std::optional<QString> ModelloRigaChecklist::segnoOrigini() const
{
    // Zero or one origin gives no badge; three give "×3" followed by the noun NomiKit picks for
    // strumentiFotoVideo_.
    if (riga_.origini.size() < 2)
        return std::nullopt;
    return Testi::testo("×%lld %@", {qint64(riga_.origini.size()), NomiKit::uno(strumentiFotoVideo_)});
}

QString ModelloRigaChecklist::suggerimentoOrigini() const
{
    return Testi::testo("Lo stesso oggetto è in più kit: una riga sola");
}

void ModelloRigaChecklist::spunta() const
{
    navigazione_->spuntaRiga(compito_, riga_.id);
}

void ModelloRigaChecklist::elimina() const
{
    navigazione_->eliminaRiga(compito_, riga_.id);
}

// An empty optional means the text went to the store; a value is what the field has to show again.
std::optional<QString> ModelloRigaChecklist::salva(const QString& testo) const
{
    // Emptiness is judged after cleaning, so input that cleans down to nothing counts as blank,
    // and it is the cleaned form that the store receives.
    const QString pulito = Checklist::pulisci(testo);
    if (pulito.isEmpty())
        return riga_.testo;
    archivio_->rinominaRiga(compito_, riga_.id, pulito);
    return std::nullopt;
}
