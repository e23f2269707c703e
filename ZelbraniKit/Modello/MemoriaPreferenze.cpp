#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// QSettings reads "/" and the backslash in a key as group separators, and removing "a" would then
// remove "a/b" too: every key is one flat name here.
QString chiavePiatta(const QString& chiave)
{
    QString piatta = chiave;
    piatta.replace(u'%', QStringLiteral("%25"));
    piatta.replace(u'/', QStringLiteral("%2F"));
    piatta.replace(u'\\', QStringLiteral("%5C"));
    return piatta;
}

} // namespace

std::optional<QString> MemoriaInRAM::testo(const QString& chiave) const
{
    const auto trovato = valori.constFind(chiave);
    if (trovato == valori.constEnd())
        return std::nullopt;
    return *trovato;
}

void MemoriaInRAM::scrivi(const std::optional<QString>& valore, const QString& chiave)
{
    if (valore)
        valori.insert(chiave, *valore);
    else
        valori.remove(chiave);
}

MemoriaImpostazioni::MemoriaImpostazioni()
    : MemoriaImpostazioni(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/it.tembrix.Zelbrani.conf"))
{
}

MemoriaImpostazioni::MemoriaImpostazioni(const QString& percorsoFile)
    : impostazioni(std::make_unique<QSettings>(percorsoFile, QSettings::IniFormat))
{
}

MemoriaImpostazioni::~MemoriaImpostazioni() = default;

std::optional<QString> MemoriaImpostazioni::testo(const QString& chiave) const
{
    const QVariant valore = impostazioni->value(chiavePiatta(chiave));
    if (valore.typeId() != QMetaType::QString)
        return std::nullopt;
    return valore.toString();
}

void MemoriaImpostazioni::scrivi(const std::optional<QString>& valore, const QString& chiave)
{
    if (valore)
        impostazioni->setValue(chiavePiatta(chiave), *valore);
    else
        impostazioni->remove(chiavePiatta(chiave));
    // Written at once, so a crash loses nothing the user already changed.
    impostazioni->sync();
}
