/*
 * Turns starting at login on and off by writing or removing a desktop entry, and reads that entry
 * back to see whether it starts this program. registra encodes the program's path in two layers,
 * quoting and then string escapes; stato undoes them in the opposite order and compares the result
 * with programma_. The two directions must therefore change together. No state is cached: each
 * stato call with a known program reads the file again.
 */
#include "Piattaforma/Sistema/AvvioAllAccesso.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sistema {

namespace {

constexpr qint64 massimoFile = 64 * 1024;
constexpr QStringView gruppo = u"[Desktop Entry]";

// The two keys we read, from the main group only; a file that is not UTF-8 reads as none.
struct Voce {
    std::optional<QString> exec;
    bool nascosta = false;
};

std::optional<Voce> leggiVoce(const QByteArray& dati)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // input. Assigning to a QString performs the conversion, so hasError has to be asked
    // afterwards.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString testo = utf8.decode(dati);
    if (utf8.hasError())
        return std::nullopt;
    Voce voce;
    bool dentro = false;
    for (const QString& riga : testo.split(u'\n')) {
        const QString pulita = riga.trimmed();
        if (pulita.isEmpty() || pulita.startsWith(u'#'))
            continue;
        if (pulita.startsWith(u'[')) {
            // Any other group header ends the main group, so an Exec under an action's group is
            // not taken for ours.
            dentro = pulita == gruppo;
            continue;
        }
        // The first equals sign divides the line, so a value may contain more of them. If a key is
        // repeated, its last line wins.
        const qsizetype uguale = pulita.indexOf(u'=');
        if (!dentro || uguale < 0)
            continue;
        const QString chiave = pulita.left(uguale).trimmed();
        const QString valore = pulita.mid(uguale + 1).trimmed();
        if (chiave == u"Exec")
            voce.exec = valore;
        else if (chiave == u"Hidden")
            voce.nascosta = valore == u"true";
    }
    return voce;
}

// The escapes of a value of type string: \s \n \t \r \\; any other leaves it malformed.
std::optional<QString> senzaEscape(const QString& valore)
{
    QString fuori;
    for (qsizetype i = 0; i < valore.size(); ++i) {
        if (valore[i] != u'\\') {
            fuori += valore[i];
            continue;
        }
        // A lone backslash at the end has nothing to escape and makes the value malformed.
        if (++i == valore.size())
            return std::nullopt;
        switch (valore[i].unicode()) {
        case 's':
            fuori += u' ';
            break;
        case 'n':
            fuori += u'\n';
            break;
        case 't':
            fuori += u'\t';
            break;
        case 'r':
            fuori += u'\r';
            break;
        case '\\':
            fuori += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return fuori;
}

// The first argument of a command line by the quoting rules, "%%" read as "%".
std::optional<QString> primoArgomento(const QString& riga)
{
    QString argomento;
    qsizetype i = 0;
    if (riga.startsWith(u'"')) {
        for (i = 1; i < riga.size() && riga[i] != u'"'; ++i) {
            // Inside quotes a backslash escapes just these four characters: \$ gives $, while in
            // \n the backslash stays as text.
            if (riga[i] == u'\\' && i + 1 < riga.size() && QStringView(u"\"`$\\").contains(riga[i + 1]))
                ++i;
            argomento += riga[i];
        }
        // Refuses a missing closing quote, and text glued to it: "/a b" --x gives /a b, but "/a"b
        // gives nothing.
        if (i == riga.size() || (i + 1 < riga.size() && riga[i + 1] != u' '))
            return std::nullopt;
    } else {
        // An unquoted argument ends at the first space. A leading space leaves it empty, which is
        // refused below.
        argomento = riga.section(u' ', 0, 0);
        if (argomento.contains(u'"') || argomento.contains(u'\\'))
            return std::nullopt;
    }
    argomento.replace(QStringLiteral("%%"), QStringLiteral("%"));
    if (argomento.isEmpty())
        return std::nullopt;
    return argomento;
}

void preparaCartella(const QString& percorso)
{
    QString fatto;
    // Builds the path from the root one level at a time, so it must be absolute, as the
    // constructor makes cartella_. Levels that exist already report EEXIST and are passed over;
    // new ones are for the owner alone.
    for (const QString& parte : QDir::cleanPath(percorso).split(u'/', Qt::SkipEmptyParts)) {
        fatto += u'/' + parte;
        if (::mkdir(QFile::encodeName(fatto).constData(), S_IRWXU) != 0 && errno != EEXIST)
            lanciaErroreDiSistema("mkdir", fatto);
    }
}

} // namespace

AvvioAllAccesso::AvvioAllAccesso(QString cartella, std::optional<QString> programma)
    : cartella_(QDir::cleanPath(QFileInfo(cartella).absoluteFilePath()))
    , programma_(std::move(programma))
{
}

AvvioAllAccesso AvvioAllAccesso::diSistema()
{
    return AvvioAllAccesso(cartellaPredefinita(), programmaCorrente());
}

QString AvvioAllAccesso::cartellaPredefinita()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

std::optional<QString> AvvioAllAccesso::programmaCorrente()
{
    // A program replaced on disk while it runs has no path left to start.
    const QString percorso = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // For a deleted program Linux adds " (deleted)" to the link's target, which then normally
    // names no file.
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile())
        return std::nullopt;
    return percorso;
}

QString AvvioAllAccesso::percorso() const
{
    return cartella_ + u'/' + QLatin1String(nomeFile);
}

AvvioAllAccesso::Stato AvvioAllAccesso::stato() const
{
    if (!programma_)
        return Stato::nonTrovato;
    std::optional<Voce> voce;
    try {
        voce = leggiVoce(leggiTutto(percorso(), massimoFile));
    } catch (const std::system_error&) {
        // A failed read, like an unreadable entry, is reported as not registered rather than
        // passed on to the caller.
        return Stato::nonRegistrato;
    }
    if (!voce || voce->nascosta || !voce->exec)
        return Stato::nonRegistrato;
    // A malformed Exec yields no value and cannot equal programma_, which is set by this point. An
    // entry that starts a different path also counts as not registered.
    return programmaDi(*voce->exec) == programma_ ? Stato::attivo : Stato::nonRegistrato;
}

void AvvioAllAccesso::registra() const
{
    if (!programma_)
        throw std::system_error(ENOENT, std::generic_category(), "/proc/self/exe");
    preparaCartella(cartella_);
    scriviAtomicamente(percorso(), voce());
}

void AvvioAllAccesso::annullaRegistrazione() const
{
    // An entry that is already gone counts as success, so this can be called repeatedly.
    if (::unlink(QFile::encodeName(percorso()).constData()) != 0 && errno != ENOENT)
        lanciaErroreDiSistema("unlink", percorso());
}

// Inverse of programmaDi. The path /a$b% is first quoted as "/a\$b%%", then its backslash is
// doubled, giving "/a\\$b%%".
QString AvvioAllAccesso::rigaExec(const QString& programma)
{
    QString citato = QStringLiteral("\"");
    for (const QChar c : programma) {
        if (QStringView(u"\"`$\\").contains(c))
            citato += u'\\';
        citato += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    citato += u'"';
    // The escapes of a string value come on top of the quoting: "\\\\" is one backslash.
    QString riga;
    // Line breaks must be escaped here: a raw one in the path would end the Exec line and start
    // another key.
    for (const QChar c : citato) {
        if (c == u'\\')
            riga += QStringLiteral("\\\\");
        else if (c == u'\n')
            riga += QStringLiteral("\\n");
        else if (c == u'\t')
            riga += QStringLiteral("\\t");
        else if (c == u'\r')
            riga += QStringLiteral("\\r");
        else
            riga += c;
    }
    return riga;
}

std::optional<QString> AvvioAllAccesso::programmaDi(const QString& exec)
{
    // String escapes come off first because they were put on last; the quoting is legible only
    // after that.
    const std::optional<QString> riga = senzaEscape(exec);
    return riga ? primoArgomento(*riga) : std::nullopt;
}

// Requires programma_ to be set, which registra checks before calling.
QByteArray AvvioAllAccesso::voce() const
{
    const QString testo = QStringLiteral("[Desktop Entry]\nType=Application\nName=Tembrix Kolva\nExec=")
        + rigaExec(*programma_) + QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    return testo.toUtf8();
}

} // namespace sistema
