#pragma once

#include "ZelbraniKit/AI/DivisoreFrasi.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QSet>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

namespace linguaggio {
class ContenutoGenerato;
class ErroreGenerazione;
class ModelloLinguaggio;
class SchemaGenerazione;
} // namespace linguaggio

// Splits sentences with the language model on this computer. Every call builds its own
// choices, schema, instructions and session; nothing is kept between calls.
class DivisoreApple : public DivisoreFrasi {
public:
    // `calendario` gives the calendar in which today is written into the instructions,
    // asked afresh at every call.
    explicit DivisoreApple(std::function<Calendario()> calendario);

    QCoro::Task<std::vector<PezzoFrase>> dividi(QString frase, std::vector<ProgettoNoto> progetti, QDateTime oggi,
                                                std::shared_ptr<linguaggio::Annullamento> annullamento) override;

    // The process's model: one that is never available until another is set, and again
    // when none is. AvvisoModello tells when it may read otherwise.
    static linguaggio::ModelloLinguaggio& modello();
    static void usaModello(std::shared_ptr<linguaggio::ModelloLinguaggio> modello);

    static bool disponibile();
    // Why the model cannot split Italian now, asked afresh at every read; none when it can.
    static std::optional<QString> motivoNonDisponibile();
    static const QString& erroreGenerico();
    // The text an ErroreDivisore carries, or the generic text for any other error.
    static QString messaggio(std::exception_ptr errore);

    // What the model answered, read into pieces and cleaned; throws
    // linguaggio::ErroreContenuto when the pieces cannot be read. Never a partial result.
    static std::vector<PezzoFrase> leggi(const linguaggio::ContenutoGenerato& risposta, const QString& frase,
                                         const std::vector<ProgettoNoto>& progetti);

    // The word form of a folded key: letters, marks and digits, single blanks between.
    static QString parole(const QString& testo);
    // The words two titles are compared by.
    static QSet<QString> paroleTitolo(const QString& titolo);
    // Drops repeated pieces and links that point nowhere; `quanti` is how many things the
    // model says the sentence holds.
    static std::vector<PezzoFrase> ripulisci(const std::vector<PezzoFrase>& pezzi, qint64 quanti);
    // Whether the sentence itself names the project the model chose.
    static bool nominato(const QString& scelta, const QString& frase, const std::vector<ProgettoNoto>& progetti);

private:
    QCoro::Task<std::vector<PezzoFrase>> chiediAlModello(QString frase, std::vector<ProgettoNoto> progetti,
                                                         QDateTime oggi,
                                                         std::shared_ptr<linguaggio::Annullamento> annullamento);
    static QString istruzioni(const QDateTime& oggi, const Calendario& calendario,
                              const std::vector<ProgettoNoto>& progetti);
    static QStringList scelteProgetto(const std::vector<ProgettoNoto>& progetti);
    static linguaggio::SchemaGenerazione schema(const QStringList& scelte);
    static QString messaggio(const linguaggio::ErroreGenerazione& errore);

    std::function<Calendario()> calendario_;
};
