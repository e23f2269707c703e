/*
 * Chooses the language of a text at each lookup, then fills in its arguments. English goes through
 * a table loaded at first need; another language, a missing table or an untranslated key gives
 * back the Italian literal, so each key must itself be fit to show.
 */
#include "ZelbraniWidget/Lingua/LinguaWidget.h"

#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QFile>
#include <QTranslator>

#include <memory>

namespace {

constexpr const char* contesto = "ZelbraniWidget";

// Loaded once; a missing table leaves the Italian keys.
const QTranslator* tabellaInglese()
{
    // The static is initialised once, even with several threads, and a failed load is remembered
    // as null: the file is not tried again in this process.
    static const std::unique_ptr<const QTranslator> tabella = [] {
        auto caricata = std::make_unique<QTranslator>();
        const QString percorso = QStringLiteral(":/zelbraniwidget/zelbraniwidget_en.qm");
        if (QFile::exists(percorso) && caricata->load(percorso))
            return std::unique_ptr<const QTranslator>(std::move(caricata));
        return std::unique_ptr<const QTranslator>();
    }();
    return tabella.get();
}

} // namespace

QString testoWidget(const char* italiano)
{
    const QTranslator* tabella = LinguaModelli::corrente() == LinguaModelli::inglese ? tabellaInglese() : nullptr;
    if (tabella) {
        const QString tradotto = tabella->translate(contesto, italiano);
        if (!tradotto.isEmpty())
            return tradotto;
    }
    return QString::fromUtf8(italiano);
}

QString testoWidget(const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return formatta(testoWidget(italiano), argomenti);
}
