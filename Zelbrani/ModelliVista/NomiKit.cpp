/*
 * Picks the visible noun for a reusable checklist, and for its page, from a single flag.
 */
#include "Zelbrani/ModelliVista/NomiKit.h"

#include "Zelbrani/ModelliVista/Testi.h"

namespace NomiKit {

QString pagina(bool strumentiFotoVideo)
{
    return strumentiFotoVideo ? Testi::testo("Kit attrezzatura") : Testi::testo("Liste");
}

QString uno(bool strumentiFotoVideo)
{
    return strumentiFotoVideo ? Testi::testo("kit") : Testi::testo("lista");
}

} // namespace NomiKit
