#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

// The key-value store behind every setting. Every value is a text: callers encode
// numbers, switches and lists themselves. Used on the main thread only.
class MemoriaPreferenze {
public:
    virtual ~MemoriaPreferenze() = default;

    // The text stored under the key, or none when the key is absent.
    virtual std::optional<QString> testo(const QString& chiave) const = 0;
    // Stores the text, or removes the key when there is no value. The empty text is a value.
    virtual void scrivi(const std::optional<QString>& valore, const QString& chiave) = 0;
};

// A store that ends with its object: the sample-data mode uses it so that nothing of a
// test run reaches the user's settings.
class MemoriaInRAM final : public MemoriaPreferenze {
public:
    std::optional<QString> testo(const QString& chiave) const override;
    void scrivi(const std::optional<QString>& valore, const QString& chiave) override;

    QHash<QString, QString> valori;
};

// The user's settings file (INI), kept between runs.
class MemoriaImpostazioni final : public MemoriaPreferenze {
public:
    // The user's own file: "it.tembrix.Zelbrani.conf" in the configuration folder.
    MemoriaImpostazioni();
    explicit MemoriaImpostazioni(const QString& percorsoFile);
    ~MemoriaImpostazioni() override;

    // A value of any shape other than one text (a list written by hand, say) reads as none.
    std::optional<QString> testo(const QString& chiave) const override;
    void scrivi(const std::optional<QString>& valore, const QString& chiave) override;

private:
    std::unique_ptr<QSettings> impostazioni;
};
