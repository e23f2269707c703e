#pragma once

#include "ZelbraniKit/Calendario/SpostamentoScadenza.h"
#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The texts of the dashboard's four notice boxes: moves taken over from Calendar, the
// proposal of one list per project, sharing's warnings and the invitations.
namespace ModelloRiquadri {

QString testoSpostamento(const SpostamentoScadenza& spostamento, const QDateTime& adesso,
                         const Calendario& calendario = Calendario::corrente());
QString testoProposta(const QStringList& proposta);
QString testoInvito(const Condivisione::Invito& invito);
// An invitation pressed twice, or already taken by another press, is still offered only
// while its list is among the new ones.
bool ancoraOfferto(const QList<Condivisione::Invito>& inviti, const QString& id);

QString annulla();
QString hoCapito();
QString piuTardi();
QString creaElenchi();
QString ignora();
QString aggiungi();

} // namespace ModelloRiquadri
