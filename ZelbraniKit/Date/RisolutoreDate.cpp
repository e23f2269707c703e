/*
 * Reads Italian date words by shrinking the text and then trying fixed rules on what is left.
 * `risolvi` folds the text, cuts out a time such as "alle 9", notes and drops the filler words,
 * and hands the rest to `risolviGiorno`, where the first rule that recognises it decides the day.
 * The rules count from the start of today and leave date arithmetic to the `Calendario`; text that
 * fits no rule gives none. The word tables and patterns are built once, shared, and expect text
 * already passed through `normalizza`.
 */
#include "ZelbraniKit/Date/RisolutoreDate.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>

namespace {

// Words and patterns are in folded form, lower case without accents, so they match only normalised
// text. Weekdays run from 1 for Sunday to 7 for Saturday, and a month's number is its index in
// `mesi` plus one.
struct Tabelle {
    QSet<QString> paroleIgnorate;
    QHash<QString, int> giorniSettimana;
    QHash<QString, int> numeriInLettere;
    QStringList mesi;
    QRegularExpression reOra;
    QRegularExpression reTra;
    QRegularExpression reGiornoMese;
    QRegularExpression reBarra;
    QRegularExpression reNumero;
};

// Compiled here, once, so that threads sharing the tables only ever read them.
QRegularExpression espressione(const QString& schema, bool testoIntero)
{
    // With Unicode properties on, \w and \b know the letters of every script. The patterns spell
    // digits as [0-9] because \d would then take other scripts' digits too, which `leggiIntero`
    // refuses.
    QRegularExpression re(testoIntero ? QRegularExpression::anchoredPattern(schema) : schema,
                          QRegularExpression::UseUnicodePropertiesOption);
    re.optimize();
    return re;
}

Tabelle creaTabelle()
{
    // The values fill the fields by position, so this list must keep the order of the struct.
    return Tabelle{
        {"entro", "per", "il", "di", "prima", "la", "l", "lo", "le", "a", "al", "alla", "del", "della", "ore"},
        {{"domenica", 1},
         {"lunedi", 2},
         {"martedi", 3},
         {"mercoledi", 4},
         {"giovedi", 5},
         {"venerdi", 6},
         {"sabato", 7}},
        {{"un", 1},
         {"uno", 1},
         {"una", 1},
         {"due", 2},
         {"tre", 3},
         {"quattro", 4},
         {"cinque", 5},
         {"sei", 6},
         {"sette", 7},
         {"otto", 8},
         {"nove", 9},
         {"dieci", 10}},
        {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
         "novembre", "dicembre"},
        espressione(R"((?:\balle\s+(?:ore\s+)?|\bore\s+)([0-9]{1,2})(?:[:.]([0-9]{2}))?\b)", false),
        espressione(R"((?:tra|fra) (\w+) (giorno|giorni|settimana|settimane))", true),
        espressione(R"(([0-9]{1,2}) (\w+)(?: ([0-9]{4}))?)", true),
        espressione(R"(([0-9]{1,2})\/([0-9]{1,2})(?:\/([0-9]{2}|[0-9]{4}))?)", true),
        espressione(R"(([0-9]{1,2}))", true),
    };
}

const Tabelle& tabelle()
{
    static const Tabelle t = creaTabelle();
    return t;
}

// Decimal digits only; a number too large for an int cannot be read.
std::optional<int> leggiIntero(QStringView cifre)
{
    if (cifre.isEmpty())
        return std::nullopt;
    int valore = 0;
    for (QChar c : cifre) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int cifra = c.unicode() - u'0';
        // Tests before multiplying, so the sum never overflows: with a 32-bit int, 214748364 may
        // still take a 7 (2147483647), but an 8 makes the limit 214748363 and the number is
        // refused.
        if (valore > (INT_MAX - cifra) / 10)
            return std::nullopt;
        valore = valore * 10 + cifra;
    }
    return valore;
}

// A group that took no part in the match has an empty view, and so reads as none.
std::optional<int> gruppoIntero(const QRegularExpressionMatch& m, int gruppo)
{
    return leggiIntero(m.capturedView(gruppo));
}

// An unpaired surrogate becomes U+FFFD, as in any well-formed Unicode text.
QString senzaSurrogatiSpaiati(const QString& testo)
{
    QString pulito = testo;
    for (qsizetype i = 0; i < pulito.size(); ++i) {
        const QChar c = pulito.at(i);
        // Steps over the low half of a good pair, which the next turn would otherwise take for an
        // unpaired one.
        if (c.isHighSurrogate() && i + 1 < pulito.size() && pulito.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            pulito[i] = QChar::ReplacementCharacter;
    }
    return pulito;
}

bool soloAscii(const QString& testo)
{
    for (QChar c : testo)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

// Full case folding, then the nonspacing marks of the canonical decomposition dropped
// ("Lunedì" → "lunedi"), then lower case in Italian.
QString piegaPezzo(QStringView pezzo, const icu::Normalizer2& nfd, const icu::Normalizer2& nfc)
{
    icu::UnicodeString u(reinterpret_cast<const UChar*>(pezzo.utf16()), static_cast<int32_t>(pezzo.size()));
    u.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode errore = U_ZERO_ERROR;
    const icu::UnicodeString scomposto = nfd.normalize(u, errore);
    icu::UnicodeString senzaSegni;
    for (int32_t i = 0; i < scomposto.length(); i = scomposto.moveIndex32(i, 1)) {
        const UChar32 c = scomposto.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            senzaSegni.append(c);
    }
    // Composes again what the decomposition split but the loop kept, such as Korean syllables. One
    // check of `errore` after both calls is enough, since ICU functions do nothing once it holds a
    // failure.
    icu::UnicodeString piegato = nfc.normalize(senzaSegni, errore);
    if (U_FAILURE(errore))
        return {};
    static const icu::Locale italiano("it", "IT");
    piegato.toLower(italiano);
    return QString(reinterpret_cast<const QChar*>(piegato.getBuffer()), piegato.length());
}

// Where a piece of at most `massimo` units from `inizio` may end: before a character that
// composes with nothing before it, so the pieces fold as the whole text would.
qsizetype finePezzo(const QString& testo, qsizetype inizio, qsizetype massimo, const icu::Normalizer2& nfc)
{
    const qsizetype fine = std::min(testo.size(), inizio + massimo);
    if (fine == testo.size())
        return fine;
    // Looks back no further than half a piece, so a cut found here still leaves a piece of more
    // than `massimo` / 2 units and the loop in `piega` always advances.
    for (qsizetype i = fine; i > inizio + massimo / 2; --i)
        if (const QChar c = testo.at(i); !c.isSurrogate() && nfc.hasBoundaryBefore(c.unicode()))
            return i;
    // With no such boundary in reach the cut falls at the limit, or one unit earlier when it would
    // split a surrogate pair.
    return testo.at(fine).isLowSurrogate() ? fine - 1 : fine;
}

// ICU strings count in 32 bits: a text of any length is folded a piece at a time.
QString piega(const QString& testo)
{
    // ASCII text has no accents to drop, so lower case is the whole fold and ICU is not needed.
    if (soloAscii(testo))
        return testo.toLower();
    UErrorCode errore = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(errore);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(errore);
    if (U_FAILURE(errore))
        return {};
    const QString pulito = senzaSurrogatiSpaiati(testo);
    constexpr qsizetype massimo = 1 << 20;
    QString piegato;
    for (qsizetype inizio = 0; inizio < pulito.size();) {
        const qsizetype fine = finePezzo(pulito, inizio, massimo, *nfc);
        piegato += piegaPezzo(QStringView(pulito).mid(inizio, fine - inizio), *nfd, *nfc);
        inizio = fine;
    }
    return piegato;
}

bool separa(QChar c)
{
    // The full stop, colon and slash are left out on purpose: "9.30", "9:30" and "15/3" still need
    // them when the patterns run. The apostrophe is in, so that "l'" becomes the filler word "l".
    static const QString punteggiatura = QStringLiteral(",;!?'\u2019\"\u00AB\u00BB()");
    return punteggiatura.contains(c) || u_isUWhiteSpace(c.unicode());
}

std::optional<QDateTime> valida(int anno, int mese, int giorno, const Calendario& calendario)
{
    // Only the coarse range is checked here; whether the month really has that day is left to the
    // calendar.
    if (mese < 1 || mese > 12 || giorno < 1 || giorno > 31)
        return std::nullopt;
    return calendario.data(anno, mese, giorno);
}

// Days from today to the next weekday `t`: 1 to 7, never today.
int giorniFinoA(int t, int oggi)
{
    // Adding 7 keeps the remainder from going negative: from Friday (6) to Monday (2) it is (-4 +
    // 7) % 7 = 3 days. The same weekday gives 0, which becomes a full week.
    const int n = ((t - oggi) + 7) % 7;
    return n == 0 ? 7 : n;
}

// "weekend", "questo fine settimana", "prossimo weekend"…: whether "prossimo" was said.
std::optional<bool> weekend(const QString& testo)
{
    QStringList parole = testo.split(u' ');
    const bool prossimo = parole.contains(u"prossimo") || parole.contains(u"prossima");
    parole.removeIf(
        [](const QString& p) { return p == u"questo" || p == u"questa" || p == u"prossimo" || p == u"prossima"; });
    const QString resto = parole.join(u' ');
    if (resto != u"weekend" && resto != u"fine settimana")
        return std::nullopt;
    return prossimo;
}

// Days from today to the weekend. On Saturday (7) and Sunday (1) the current weekend is today, and
// "prossimo" moves to the following Saturday, 7 or 6 days on. From Monday to Friday the word
// changes nothing: Monday (2) gives 5 either way.
int giorniAlWeekend(bool prossimo, int oggi)
{
    if (oggi == 1)
        return prossimo ? 6 : 0;
    if (oggi == 7)
        return prossimo ? 7 : 0;
    return 7 - oggi;
}

std::optional<QDateTime> fineDelMese(int mese, const QDateTime& inizio, const Calendario& calendario)
{
    const Componenti oggi = calendario.componenti(inizio);
    // A month already past means next year's: in May 2025 "marzo" gives 31 March 2026, while
    // "maggio" stays in 2025.
    const auto primo = calendario.data(oggi.anno + (mese < oggi.mese ? 1 : 0), mese, 1);
    if (!primo)
        return std::nullopt;
    return RisolutoreDate::ultimoGiorno(*primo, calendario);
}

std::optional<QDateTime> tra(const QRegularExpressionMatch& m, const QDateTime& inizio, const Calendario& calendario)
{
    std::optional<int> quanti = gruppoIntero(m, 1);
    if (!quanti) {
        const auto parola = tabelle().numeriInLettere.constFind(m.captured(1));
        if (parola == tabelle().numeriInLettere.constEnd())
            return std::nullopt;
        quanti = *parola;
    }
    // Checked before the multiplication by 7, so that it cannot overflow, and again after it: 521
    // weeks make 3647 days and pass, 522 make 3654 and do not.
    if (*quanti > 3650)
        return std::nullopt;
    const int giorni = m.capturedView(2).startsWith(u"settiman") ? *quanti * 7 : *quanti;
    if (giorni > 3650)
        return std::nullopt;
    return calendario.aggiungiGiorni(inizio, giorni);
}

// Group 3 is the year when one was written; false when written but unreadable.
bool leggiAnno(const QRegularExpressionMatch& m, std::optional<int>& anno)
{
    if (!m.hasCaptured(3))
        return true;
    anno = gruppoIntero(m, 3);
    return anno.has_value();
}

std::optional<QDateTime> giornoMese(const QRegularExpressionMatch& m, const QDateTime& inizio,
                                    const Calendario& calendario)
{
    // A word that is no month has index -1, so it becomes 0 and is refused below; the pattern lets
    // any word through.
    const int mese = static_cast<int>(tabelle().mesi.indexOf(m.captured(2))) + 1;
    const auto giorno = gruppoIntero(m, 1);
    std::optional<int> anno;
    if (mese == 0 || !giorno || !leggiAnno(m, anno))
        return std::nullopt;
    return RisolutoreDate::data(*giorno, mese, anno, inizio, calendario);
}

std::optional<QDateTime> barra(const QRegularExpressionMatch& m, const QDateTime& inizio, const Calendario& calendario)
{
    const auto giorno = gruppoIntero(m, 1);
    const auto mese = gruppoIntero(m, 2);
    std::optional<int> anno;
    if (!giorno || !mese || !leggiAnno(m, anno))
        return std::nullopt;
    // "15/3/26" means 2026.
    if (anno && *anno < 100)
        *anno += 2000;
    return RisolutoreDate::data(*giorno, *mese, anno, inizio, calendario);
}

// "il 15": the 15th of this month when still ahead, else of next month.
std::optional<QDateTime> ilGiorno(const QRegularExpressionMatch& m, const QDateTime& inizio,
                                  const Calendario& calendario)
{
    const auto giorno = gruppoIntero(m, 1);
    if (!giorno)
        return std::nullopt;
    const Componenti oggi = calendario.componenti(inizio);
    // Today's own number gives today. A day that this month lacks, such as the 31st in April,
    // falls through to next month like one already past.
    if (const auto questo = valida(oggi.anno, oggi.mese, *giorno, calendario); questo && *questo >= inizio)
        return questo;
    const auto traUnMese = calendario.aggiungiMesi(inizio, 1);
    if (!traUnMese)
        return std::nullopt;
    // The year is read again with the month, because from December the next month lies in the
    // following year.
    const Componenti prossimo = calendario.componenti(*traUnMese);
    return valida(prossimo.anno, prossimo.mese, *giorno, calendario);
}

std::optional<QRegularExpressionMatch> intero(const QRegularExpression& re, const QString& testo)
{
    QRegularExpressionMatch m = re.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    return m;
}

// A time alone means today, and only while that time is still ahead.
std::optional<DataRisolta> soloOra(const std::optional<QTime>& ora, bool prima, const QDateTime& inizio,
                                   const QDateTime& oggi, const Calendario& calendario)
{
    if (!ora || prima)
        return std::nullopt;
    // At 8:00 "alle 9" gives today at nine; at 9:00 or later it gives none, as the instant must be
    // after `oggi`.
    const auto istante = calendario.impostaOra(inizio, ora->hour(), ora->minute(), 0);
    if (!istante || *istante <= oggi)
        return std::nullopt;
    return DataRisolta{inizio, ora};
}

} // namespace

QString RisolutoreDate::normalizza(const QString& testo)
{
    const QString piegato = piega(testo);
    QString risultato;
    risultato.reserve(piegato.size());
    bool spazio = false;
    for (QChar c : piegato) {
        if (separa(c)) {
            // Only notes that a blank is due; it is written ahead of the next kept character. So
            // runs shrink to one blank and none is left at either end: " Entro,  venerdì! "
            // becomes "entro venerdi".
            spazio = !risultato.isEmpty();
            continue;
        }
        if (spazio)
            risultato.append(u' ');
        spazio = false;
        risultato.append(c);
    }
    return risultato;
}

std::optional<DataRisolta> RisolutoreDate::risolvi(const QString& testo, const QDateTime& oggi,
                                                   const Calendario& calendario)
{
    QString resto = normalizza(testo);
    std::optional<QTime> ora;
    // "entro venerdi alle 18.30" gives 18:30 here and leaves "entro venerdi". An impossible time
    // such as "alle 25" refuses the whole text instead of being ignored.
    if (const QRegularExpressionMatch m = tabelle().reOra.match(resto); m.hasMatch()) {
        const auto ore = gruppoIntero(m, 1);
        const auto minuti = m.hasCaptured(2) ? gruppoIntero(m, 2) : 0;
        if (!ore || *ore > 23 || !minuti || *minuti > 59)
            return std::nullopt;
        ora = QTime(*ore, *minuti);
        resto.remove(m.capturedStart(0), m.capturedLength(0));
    }
    // Must come after the time is taken out, since a full stop may part hours from minutes. What
    // remains are sentence stops: "domani." becomes "domani".
    resto.replace(u'.', u' ');
    QStringList parole = resto.split(u' ', Qt::SkipEmptyParts);
    // Both words are also fillers, so they have to be noted before the list is stripped of them.
    const bool prima = parole.contains(u"prima");
    const bool conIl = parole.contains(u"il");
    parole.removeIf([](const QString& p) { return tabelle().paroleIgnorate.contains(p); });
    resto = parole.join(u' ');

    const QDateTime inizio = calendario.inizioGiorno(oggi);
    if (resto.isEmpty())
        return soloOra(ora, prima, inizio, oggi, calendario);
    const auto giorno = risolviGiorno(resto, prima, conIl, inizio, calendario);
    if (!giorno)
        return std::nullopt;
    // Taken back to the start of the day, as `DataRisolta` requires of `giorno`; the time travels
    // apart in `ora`.
    return DataRisolta{calendario.inizioGiorno(*giorno), ora};
}

std::optional<QDateTime> RisolutoreDate::risolviGiorno(const QString& testo, bool prima, bool conIl,
                                                       const QDateTime& inizio, const Calendario& calendario)
{
    // Comes first because it is the one rule that understands `prima`. With any other day the word
    // gives none: "prima di venerdì" does not turn into Friday.
    if (const auto f = festa(testo, inizio, prima, calendario))
        return f;
    if (prima)
        return std::nullopt;
    if (const auto prossimo = weekend(testo))
        return calendario.aggiungiGiorni(inizio, giorniAlWeekend(*prossimo, calendario.giornoSettimana(inizio)));
    if (testo == u"oggi")
        return inizio;
    if (testo == u"domani")
        return calendario.aggiungiGiorni(inizio, 1);
    if (testo == u"dopodomani")
        return calendario.aggiungiGiorni(inizio, 2);
    if (testo == u"settimana prossima" || testo == u"prossima settimana")
        return calendario.aggiungiGiorni(inizio, giorniFinoA(2, calendario.giornoSettimana(inizio)));
    if (testo == u"fine mese")
        return ultimoGiorno(inizio, calendario);
    const Tabelle& t = tabelle();
    if (const auto giorno = t.giorniSettimana.constFind(testo); giorno != t.giorniSettimana.constEnd())
        return calendario.aggiungiGiorni(inizio, giorniFinoA(*giorno, calendario.giornoSettimana(inizio)));
    if (const qsizetype mese = t.mesi.indexOf(testo); mese >= 0)
        return fineDelMese(static_cast<int>(mese) + 1, inizio, calendario);
    if (const auto m = intero(t.reTra, testo))
        return tra(*m, inizio, calendario);
    if (const auto m = intero(t.reGiornoMese, testo))
        return giornoMese(*m, inizio, calendario);
    if (const auto m = intero(t.reBarra, testo))
        return barra(*m, inizio, calendario);
    // A bare number counts as a day only after "il": "entro il 15" is a date, "15" alone is not.
    if (const auto m = conIl ? intero(t.reNumero, testo) : std::nullopt)
        return ilGiorno(*m, inizio, calendario);
    return std::nullopt;
}

std::optional<QDateTime> RisolutoreDate::data(int giorno, int mese, std::optional<int> anno, const QDateTime& inizio,
                                              const Calendario& calendario)
{
    // A written year is taken as it stands, so the result may lie in the past.
    if (anno)
        return valida(*anno, mese, giorno, calendario);
    // 2024 is a leap year: 29 February passes here and waits for its year below.
    if (!valida(2024, mese, giorno, calendario))
        return std::nullopt;
    const int primoAnno = calendario.componenti(inizio).anno;
    // Four years on are needed for 29 February: asked in March 2024, the next one is in 2028.
    for (int a = primoAnno; a <= primoAnno + 4; ++a)
        if (const auto d = valida(a, mese, giorno, calendario); d && *d >= inizio)
            return d;
    return std::nullopt;
}

std::optional<QDateTime> RisolutoreDate::ultimoGiorno(const QDateTime& meseDi, const Calendario& calendario)
{
    const auto mese = calendario.intervalloMese(meseDi);
    if (!mese)
        return std::nullopt;
    // One day back from the start of the next month, so no table of month lengths is needed: 1
    // April less a day is 31 March.
    return calendario.aggiungiGiorni(mese->second, -1);
}

std::optional<QDateTime> RisolutoreDate::festa(const QString& nome, const QDateTime& inizio, bool prima,
                                               const Calendario& calendario)
{
    // This guard must stay ahead of the lambda, which treats any name other than the first two as
    // Easter.
    if (nome != u"natale" && nome != u"capodanno" && nome != u"pasqua")
        return std::nullopt;
    const auto giornoDellAnno = [&nome](int anno) {
        if (nome == u"natale")
            return std::pair{12, 25};
        if (nome == u"capodanno")
            return std::pair{1, 1};
        return pasqua(anno);
    };
    const int anno = calendario.componenti(inizio).anno;
    for (int a : {anno, anno + 1}) {
        const auto [mese, giornoDelMese] = giornoDellAnno(a);
        auto giorno = calendario.data(a, mese, giornoDelMese);
        if (!giorno)
            continue;
        if (prima)
            giorno = calendario.aggiungiGiorni(*giorno, -1).value_or(*giorno);
        // Compared after the step back for `prima`: on 25 December "prima di Natale" has 24
        // December behind it and so moves to next year's.
        if (*giorno >= inizio)
            return giorno;
    }
    return std::nullopt;
}

// The well-known integer method for Gregorian Easter; each division drops its remainder and the
// steps depend on their order. For 2025, a = 11, h = 23, l = 6 and m = 0, so n = 143, and 143 / 31
// = 4 with remainder 19 gives 20 April.
std::pair<int, int> RisolutoreDate::pasqua(int anno)
{
    const int a = anno % 19, b = anno / 100, c = anno % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // The 32 keeps the sum from going negative, since h is at most 29 and k at most 3.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}
