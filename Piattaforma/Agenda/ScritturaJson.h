#pragma once

#include <QByteArray>
#include <QString>

namespace agenda {

// The bytes QJsonDocument writes in its compact form, written straight into one buffer: a
// commit may encode thousands of items, and building QJsonObjects costs most of that. The
// caller gives an object's keys in ascending order, as QJsonObject keeps them.
class ScritturaJson {
public:
    void apriOggetto();
    void chiudiOggetto();
    void apriElenco();
    void chiudiElenco();
    // Before each value of an object, and before each element of a list.
    void chiave(const char* nome);
    void elemento();

    void testo(const QString& valore);
    void booleano(bool valore);
    void numero(double valore);

    QByteArray risultato() && { return std::move(byte_); }

private:
    void separa();

    QByteArray byte_;
    bool primo_ = true;
};

} // namespace agenda
