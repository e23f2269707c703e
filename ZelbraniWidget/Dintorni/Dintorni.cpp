/*
 * Fills each field with a lambda that captures nothing, so the underlying call is made when the
 * field is invoked, not when sistema() runs.
 */
#include "ZelbraniWidget/Dintorni/Dintorni.h"

#include "ZelbraniKit/Lingua/LinguaModelli.h"
#include "ZelbraniKit/Vista/LinguaApp.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

Dintorni Dintorni::sistema()
{
    return {
        [] { return PercorsiCondivisi::cartella(); }, [] { return QDateTime::currentDateTimeUtc(); },
        [] { return Calendario::corrente(); },        [] { return LinguaModelli::preferenzeDiSistema(); },
        [] { return LinguaApp::locale(); },
    };
}
