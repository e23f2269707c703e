#pragma once

#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"
#include "ZelbraniKit/Promemoria/VocePromemoria.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

// The reminders database as the bridge, the importer and sharing use it. A conformer keeps,
// for its own life only, the lists that count as the program's own: those it found or made
// by name, made new or adopted. Writing and the two plain readers act on those alone.
// Every operation may throw an ErrorePromemoria; all of them run on the main thread.
class ElenchiPromemoria {
public:
    virtual ~ElenchiPromemoria() = default;

    // True when full access is there or was just granted.
    virtual QCoro::Task<bool> chiediAccesso() = 0;
    // The first of elenchi(nome); nessunaSorgente when there is none.
    virtual QString elenco(const QString& nome) = 0;
    // Every writable list with exactly this title, iCloud first; one is made when none exists.
    virtual QStringList elenchi(const QString& nome) = 0;
    virtual QCoro::Task<QList<VocePromemoria>> voci(QString elenco) = 0;
    // By default the open ones of voci(), in its order.
    virtual QCoro::Task<QList<VocePromemoria>> vociNonCompletate(QString elenco);
    // A reminder outside the program's lists is left alone, without an error.
    virtual void completa(const QString& id) = 0;
    // Updates the reminder named by the value's id only when it lies in this very list;
    // otherwise writes a new one. Returns the identifier written.
    virtual QString scrivi(const VocePromemoria& voce, const QString& elenco) = 0;
    virtual void rimuovi(const QString& id) = 0;
    virtual QList<ElencoPromemoria> tuttiGliElenchi() = 0;
    // Any list, the program's own or not.
    virtual QCoro::Task<QList<VocePromemoria>> vociDaLeggere(QString elenco) = 0;
    virtual bool adotta(const QString& elenco) = 0;
    // elencoGiaPresente when any list bears the title already.
    virtual QString creaElencoNuovo(const QString& nome) = 0;
    // Removes a list that creaElencoNuovo made in this conformer's life, when the caller could
    // not keep it; any other list is left alone.
    virtual void eliminaElencoNuovo(const QString& elenco) = 0;
    // By default none.
    virtual QList<ElencoFuoriDaICloud> elenchiFuoriDaICloud();
    virtual std::optional<PostoPromemoria> dove(const QString& promemoria) = 0;
    virtual void sposta(const QString& promemoria, const QString& in) = 0;
    virtual void rinomina(const QString& elenco, const QString& in) = 0;
};
