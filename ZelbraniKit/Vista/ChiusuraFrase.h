#pragma once

#include <QString>

// Decides how the capture panel closes while its sentence is not saved: the first try
// warns and keeps the panel open, the second copies the sentence and closes, so a
// sentence is never lost silently. One value per sentence shown.
class ChiusuraFrase {
public:
    struct Esito {
        enum class Tipo { restaAperta, copiaEChiudi, chiudi };

        static Esito restaAperta(const QString& avviso) { return {Tipo::restaAperta, avviso}; }
        static Esito copiaEChiudi(const QString& frase) { return {Tipo::copiaEChiudi, frase}; }
        static Esito chiudi() { return {Tipo::chiudi, {}}; }

        Tipo tipo;
        // The notice to show (restaAperta) or the sentence to copy (copiaEChiudi).
        QString testo;

        bool operator==(const Esito&) const = default;
    };

    Esito chiusura(const QString& testo, bool salvata);
    // Saving on Enter failed: returns the notice; the next try to close copies and closes.
    QString invioNonRiuscito();

    static QString avvisoChiusura();
    static QString avvisoInvio();

    bool giaNonRiuscito = false;
};
