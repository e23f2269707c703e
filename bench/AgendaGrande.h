#pragma once

// The agenda file beside the large store, as a user of some months leaves it: lists kept in
// the reminders besides Kolva's own, access given for both kinds, and the store's deadlines
// already mirrored by an earlier start.
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/Servizi.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <QCoreApplication>
#include <QDir>

namespace banco {

constexpr int elenchiPromemoria = 4;
constexpr int promemoriaPerElenco = 50;

inline void preparaAgenda(const QString& file)
{
    agenda::BancaFile banca(file);
    const QString programma = QString::fromUtf8(sistema::sottosistemaApp);
    banca.impostaAccesso(programma, agenda::TipoEntita::evento, agenda::StatoAccesso::completo);
    banca.impostaAccesso(programma, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
    QList<agenda::Modifica> nuovi;
    for (int e = 0; e < elenchiPromemoria; ++e) {
        const QString elenco = banca.salvaElenco(
            {{}, QStringLiteral("Elenco %1").arg(e), QString::fromLatin1(agenda::BancaFile::idLocale), "#2F7DE1"});
        for (int r = 0; r < promemoriaPerElenco; ++r) {
            agenda::Promemoria promemoria;
            promemoria.elenco = elenco;
            promemoria.titolo = QStringLiteral("Promemoria %1").arg(r);
            nuovi.append({agenda::Modifica::Tipo::salva, promemoria, true, agenda::Gettone(nuovi.size() + 1)});
        }
    }
    banca.applica(nuovi);
}

// One start of the services on the store of $XDG_DATA_HOME, until the deadlines are mirrored;
// false when the mirror reports a problem. Needs a QApplication.
inline bool specchia()
{
    Dati::Ambiente ambiente = Dati::Ambiente::diSistema();
    QDir().mkpath(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera()));
    preparaAgenda(agenda::BancaFile::percorsoPredefinito());
    Servizi servizi({"kolva"}, std::move(ambiente));
    Dati& dati = *servizi.dati;
    while (!dati.scadenze || !dati.scadenze->ultimaSincronizzazione())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return !dati.scadenze->problema();
}

} // namespace banco
