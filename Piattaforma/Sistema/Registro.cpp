#include "Piattaforma/Sistema/Registro.h"

#include <QMutex>

#include <map>
#include <memory>
#include <string>

namespace sistema {

namespace {

QMutex& guardia()
{
    static QMutex mutex;
    return mutex;
}

CatturaRegistro* attiva = nullptr;

} // namespace

const QLoggingCategory& categoria(const char* componente, const char* sottosistema)
{
    // A category keeps a pointer to its name: the names live in the map's nodes, which never move.
    static QMutex mutex;
    static std::map<std::string, std::unique_ptr<QLoggingCategory>> categorie;
    const std::string nome = std::string(sottosistema) + '.' + componente;
    QMutexLocker blocco(&mutex);
    auto [posto, nuova] = categorie.try_emplace(nome);
    if (nuova)
        posto->second = std::make_unique<QLoggingCategory>(posto->first.c_str());
    return *posto->second;
}

void errore(const QLoggingCategory& categoria, const QString& messaggio)
{
    // The printf form: the stream form would quote the text or drop a trailing space.
    qCCritical(categoria, "%s", qUtf8Printable(messaggio));
}

CatturaRegistro::CatturaRegistro()
{
    QMutexLocker blocco(&guardia());
    esterna = attiva;
    attiva = this;
    precedente = qInstallMessageHandler(&CatturaRegistro::gestore);
}

CatturaRegistro::~CatturaRegistro()
{
    QMutexLocker blocco(&guardia());
    attiva = esterna;
    qInstallMessageHandler(precedente);
}

QList<Voce> CatturaRegistro::voci() const
{
    QMutexLocker blocco(&guardia());
    return registrate;
}

void CatturaRegistro::gestore(QtMsgType livello, const QMessageLogContext& contesto, const QString& messaggio)
{
    const QString categoria = QString::fromUtf8(contesto.category ? contesto.category : "");
    QtMessageHandler fuori = nullptr;
    {
        QMutexLocker blocco(&guardia());
        if (!attiva)
            return;
        if (categoria.startsWith(QString::fromUtf8(sottosistemaApp))) {
            attiva->registrate.append({categoria, livello, messaggio});
            return;
        }
        // Qt's own lines are not ours to check: they go out through the handler that was
        // there before the outermost capture.
        const CatturaRegistro* prima = attiva;
        while (prima->esterna)
            prima = prima->esterna;
        fuori = prima->precedente;
    }
    if (fuori)
        fuori(livello, contesto, messaggio);
}

} // namespace sistema
