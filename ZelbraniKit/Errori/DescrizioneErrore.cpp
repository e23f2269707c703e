/*
 * Turns any std::exception into two texts: testoErrore() for logs and descrizioneErrore() for the
 * message alone. Both try the same chain of dynamic casts, first the library's own types, then the
 * two platform layers, and end with what() for everything else. A newly supported error type
 * therefore needs a branch in both functions.
 */
#include "ZelbraniKit/Errori/DescrizioneErrore.h"

#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Persistenza/Errore.h"
#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Errori/ErroreSistema.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// The switch has no default, so a compiler can warn about a new case left out; a value outside the
// enumerators comes out as its number.
QString casoArchivio(persistenza::Errore::Tipo tipo)
{
    switch (tipo) {
    case persistenza::Errore::Tipo::apertura:
        return QStringLiteral("apertura");
    case persistenza::Errore::Tipo::nonUnArchivio:
        return QStringLiteral("nonUnArchivio");
    case persistenza::Errore::Tipo::danneggiato:
        return QStringLiteral("danneggiato");
    case persistenza::Errore::Tipo::versioneNuova:
        return QStringLiteral("versioneNuova");
    case persistenza::Errore::Tipo::salvataggio:
        return QStringLiteral("salvataggio");
    case persistenza::Errore::Tipo::lettura:
        return QStringLiteral("lettura");
    }
    return QString::number(int(tipo));
}

// typeid on a polymorphic reference gives the thrown type, not std::exception. __cxa_demangle
// allocates its result with malloc, hence the std::free deleter; when it fails, the mangled name
// is used.
QString nomeTipo(const std::exception& errore)
{
    int stato = 0;
    const std::unique_ptr<char, decltype(&std::free)> leggibile(
        abi::__cxa_demangle(typeid(errore).name(), nullptr, nullptr, &stato), &std::free);
    return QString::fromUtf8(stato == 0 && leggibile ? leggibile.get() : typeid(errore).name());
}

} // namespace

QString testoErrore(const std::exception& errore)
{
    if (const auto* nostro = dynamic_cast<const ErroreKolva*>(&errore))
        return nostro->testo();
    if (const auto* sistema = dynamic_cast<const ErroreSistema*>(&errore))
        return sistema->testo();
    // Wrapped in an ErroreSistema only to borrow its layout: code 3 gives `Error Domain=agenda
    // Code=3 "…"`.
    if (const auto* agenda = dynamic_cast<const agenda::Errore*>(&errore))
        return ErroreSistema(QStringLiteral("agenda"), qint64(agenda->codice()), agenda->descrizione()).testo();
    if (const auto* archivio = dynamic_cast<const persistenza::Errore*>(&errore))
        return ErroreKolva::comeTesto(QStringLiteral("persistenza::Errore.") + casoArchivio(archivio->tipo()),
                                      {{{}, archivio->descrizione()}});
    // A std::runtime_error with the message x reads `std::runtime_error("x")`.
    return ErroreKolva::comeTesto(nomeTipo(errore), {{{}, QString::fromUtf8(errore.what())}});
}

QString descrizioneErrore(const std::exception& errore)
{
    if (const auto* nostro = dynamic_cast<const ErroreKolva*>(&errore))
        return nostro->descrizione();
    if (const auto* sistema = dynamic_cast<const ErroreSistema*>(&errore))
        return sistema->descrizione();
    if (const auto* agenda = dynamic_cast<const agenda::Errore*>(&errore))
        return agenda->descrizione();
    if (const auto* archivio = dynamic_cast<const persistenza::Errore*>(&errore))
        return archivio->descrizione();
    return QString::fromUtf8(errore.what());
}
