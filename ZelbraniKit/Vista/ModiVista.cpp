/*
 * Gives the view modes their localized labels, the step from one note mode to the next and the
 * dark-or-light choice behind an appearance. The switches have no default, so a compiler that
 * warns about unhandled enumerators can point at each place a new one must be added. The return
 * after each switch serves a value outside the enumeration, such as one cast from an integer.
 */
#include "ZelbraniKit/Vista/ModiVista.h"

#include "ZelbraniKit/Lingua/Bundle.h"

QString nome(ModoColore modo)
{
    switch (modo) {
    case ModoColore::pallino:
        return localizza("Pallino dopo il titolo");
    case ModoColore::barra:
        return localizza("Barretta sul bordo");
    case ModoColore::sfondo:
        return localizza("Sfondo tenue della riga");
    case ModoColore::cerchio:
        return localizza("Cerchio della spunta colorato");
    }
    return {};
}

QString nome(ModoNote modo)
{
    switch (modo) {
    case ModoNote::niente:
        return localizza("Note: niente");
    case ModoNote::unaRiga:
        return localizza("Note: una riga");
    case ModoNote::tutto:
        return localizza("Note: tutto il testo");
    }
    return {};
}

QString nome(Raggruppamento modo)
{
    switch (modo) {
    case Raggruppamento::urgenza:
        return localizza("Per urgenza");
    case Raggruppamento::mesi:
        return localizza("Per mese di consegna");
    }
    return {};
}

QString nome(Aspetto aspetto)
{
    switch (aspetto) {
    case Aspetto::comeIlMac:
        return localizza("Come il sistema");
    case Aspetto::chiaro:
        return localizza("Chiaro");
    case Aspetto::scuro:
        return localizza("Scuro");
    }
    return {};
}

ModoNote successivo(ModoNote modo)
{
    switch (modo) {
    case ModoNote::niente:
        return ModoNote::unaRiga;
    case ModoNote::unaRiga:
        return ModoNote::tutto;
    case ModoNote::tutto:
        return ModoNote::niente;
    }
    return ModoNote::niente;
}

std::optional<bool> scuro(Aspetto aspetto)
{
    switch (aspetto) {
    case Aspetto::comeIlMac:
        // Callers must test for a value before reading it: none is not the same as false, which
        // asks for light.
        return std::nullopt;
    case Aspetto::chiaro:
        return false;
    case Aspetto::scuro:
        return true;
    }
    return std::nullopt;
}
