/*
 * Turns a WebDAV multistatus answer into a Multistatus of responses, each with its address, status
 * and properties. A streaming reader goes down through response, propstat and prop, and each step
 * must consume its element to the end so that the loop above it finds the next sibling. Unknown
 * elements are skipped. Broken XML or an exceeded limit sets an error that the loops watch, and
 * the whole answer is then refused rather than returned in part.
 */
#include "Piattaforma/Agenda/CalDAV/LettoreMultistatus.h"

#include <QXmlStreamReader>

namespace agenda {

namespace {

// The depth is counted from each property and the text limit holds for one property, not for the
// whole answer.
constexpr int massimaProfondita = 32;
constexpr qsizetype massimeRisposte = 100000;
constexpr qsizetype massimoTesto = 8 * 1024 * 1024;

QString qualificato(const QXmlStreamReader& x)
{
    return dav::nome(x.namespaceUri().toString(), x.name().toString());
}

// Compares the namespace and not the prefix, so a server may write D:href, d:href or use a default
// namespace.
bool chiamato(const QXmlStreamReader& x, const QString& spazio, const char* locale)
{
    return x.namespaceUri() == spazio && x.name() == QLatin1String(locale);
}

class Lettore {
public:
    explicit Lettore(const QByteArray& xml) : x_(xml) { }

    std::optional<Multistatus> leggi()
    {
        if (!radice())
            return std::nullopt;
        Multistatus m;
        while (!rotto_ && x_.readNextStartElement()) {
            if (chiamato(x_, dav::ns, "response")) {
                if (m.risposte.size() >= massimeRisposte)
                    return std::nullopt;
                m.risposte.append(risposta());
            } else if (chiamato(x_, dav::ns, "sync-token")) {
                m.token = testo();
            } else {
                x_.skipCurrentElement();
            }
        }
        // Reads on past the root's end, so that an answer cut short or followed by stray content
        // shows up as an error.
        while (!x_.atEnd() && !x_.hasError())
            x_.readNext();
        if (rotto_ || x_.hasError())
            return std::nullopt;
        return m;
    }

private:
    // The root must be a multistatus; a DTD could declare entities, so none is read.
    bool radice()
    {
        while (!x_.atEnd()) {
            x_.readNext();
            if (x_.isDTD() || x_.hasError())
                return false;
            if (x_.isStartElement())
                return chiamato(x_, dav::ns, "multistatus");
        }
        return false;
    }

    // Leaves the reader on the closing tag, where the readNextStartElement loops expect it.
    QString testo() { return x_.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); }

    RispostaDav risposta()
    {
        RispostaDav r;
        while (!rotto_ && x_.readNextStartElement()) {
            if (chiamato(x_, dav::ns, "href"))
                r.href = testo();
            else if (chiamato(x_, dav::ns, "status"))
                r.stato = codiceStato(testo());
            else if (chiamato(x_, dav::ns, "propstat"))
                propstat(r);
            else
                x_.skipCurrentElement();
        }
        return r;
    }

    // The status may come after the properties it applies to, so they are held in trovate until
    // the element ends and only then given their status. Without a status line it stays 0, and
    // trovata treats the property as not found.
    void propstat(RispostaDav& r)
    {
        QHash<QString, ProprietaDav> trovate;
        int stato = 0;
        while (!rotto_ && x_.readNextStartElement()) {
            if (chiamato(x_, dav::ns, "prop")) {
                while (!rotto_ && x_.readNextStartElement()) {
                    const QString nome = qualificato(x_);
                    trovate.insert(nome, raccogli());
                }
            } else if (chiamato(x_, dav::ns, "status")) {
                stato = codiceStato(testo());
            } else {
                x_.skipCurrentElement();
            }
        }
        for (auto it = trovate.begin(); it != trovate.end(); ++it) {
            it->stato = stato;
            r.proprieta.insert(it.key(), *it);
        }
    }

    // Reads to the end of the property just opened, gathering its text, hrefs and element names.
    ProprietaDav raccogli()
    {
        ProprietaDav p;
        int profondita = 1;
        bool inHref = false;
        while (profondita > 0 && !x_.atEnd()) {
            x_.readNext();
            if (x_.isStartElement()) {
                if (++profondita > massimaProfondita)
                    break;
                inHref = chiamato(x_, dav::ns, "href");
                // The entry is added empty because the text may arrive in several pieces, each
                // appended to the last one. An empty href still leaves an entry.
                if (inHref)
                    p.href.append(QString());
                else
                    p.elementi.append(qualificato(x_));
                if (chiamato(x_, dav::caldav, "comp"))
                    p.componenti.append(x_.attributes().value(QStringLiteral("name")).toString().toUpper());
            } else if (x_.isEndElement()) {
                --profondita;
                inHref = false;
            } else if (x_.isCharacters()) {
                if (p.testo.size() + x_.text().size() > massimoTesto)
                    break;
                p.testo.append(x_.text());
                if (inHref)
                    p.href.last().append(x_.text().trimmed());
            }
        }
        // A depth above zero means the loop was left early, through a limit or because the input
        // ended inside the property.
        rotto_ = rotto_ || profondita > 0;
        return p;
    }

    QXmlStreamReader x_;
    bool rotto_ = false;
};

} // namespace

QString dav::nome(const QString& spazio, const QString& locale)
{
    return u'{' + spazio + u'}' + locale;
}

// Gives null for a property that is missing or was answered with a status outside 200 to 299. The
// pointer leads into proprieta, so it is valid only while this response lives unchanged.
const ProprietaDav* RispostaDav::trovata(const QString& nome) const
{
    const auto it = proprieta.constFind(nome);
    return it != proprieta.constEnd() && it->stato >= 200 && it->stato < 300 ? &*it : nullptr;
}

std::optional<Multistatus> leggiMultistatus(const QByteArray& xml)
{
    return Lettore(xml).leggi();
}

// "HTTP/1.1 200 OK" splits into three parts and gives 200. A line with another start, no number,
// or a number outside 100 to 599 gives 0, which no caller can mistake for a real status.
int codiceStato(const QString& riga)
{
    const QStringList parti = riga.simplified().split(u' ');
    if (parti.size() < 2 || !parti.first().startsWith(QStringLiteral("HTTP/")))
        return 0;
    bool ok = false;
    const int codice = parti.at(1).toInt(&ok);
    return ok && codice >= 100 && codice <= 599 ? codice : 0;
}

} // namespace agenda
