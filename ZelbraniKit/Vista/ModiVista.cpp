#include "ZelbraniKit/Vista/ModiVista.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <algorithm>

QString nome(ColoreEtichetta colore)
{
    switch (colore) {
    case ColoreEtichetta::rosso:
        return localizza("Rosso");
    case ColoreEtichetta::arancione:
        return localizza("Arancione");
    case ColoreEtichetta::giallo:
        return localizza("Giallo");
    case ColoreEtichetta::verde:
        return localizza("Verde");
    case ColoreEtichetta::blu:
        return localizza("Blu");
    case ColoreEtichetta::viola:
        return localizza("Viola");
    case ColoreEtichetta::grigio:
        return localizza("Grigio");
    }
    return {};
}

int numero(ColoreEtichetta colore)
{
    constexpr auto tutti = casi<ColoreEtichetta>();
    return static_cast<int>(std::find(tutti.begin(), tutti.end(), colore) - tutti.begin()) + 1;
}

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
        return localizza("Come il Mac");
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
        return std::nullopt;
    case Aspetto::chiaro:
        return false;
    case Aspetto::scuro:
        return true;
    }
    return std::nullopt;
}
