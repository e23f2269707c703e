// Arbitrary bytes as a link given for an invoice's mail, read as UTF-8 and as raw UTF-16
// so that unpaired surrogates get through too. A link taken is a "message:" link, and
// its marker line in a shared reminder's notes reads back as written.
#include "Verifica.h"

#include "ZelbraniKit/Lavori/Fattura.h"
#include "ZelbraniKit/Modello/Attesa.h"

#include <cstring>

namespace {

void leggi(const QString& link)
{
    if (!NomiFattura::linkDiMail(link))
        return;
    verifica(link.size() > 8 && link.first(8).toLower() == QLatin1String("message:"));
    const QString riga = Attesa::rigaMail(link);
    const QString nota = QStringLiteral("Da pagare entro il mese");
    const Attesa::NotaLetta letta = Attesa::separa(Attesa::notaPerPromemoria(nota, std::nullopt, riga, {}), true);
    verifica(letta == Attesa::NotaLetta{nota, std::nullopt, riga, {}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    leggi(QString::fromUtf8(byteDi(dati, quanti)));
    QString utf16(static_cast<qsizetype>(quanti / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), dati, static_cast<std::size_t>(utf16.size()) * sizeof(QChar));
    leggi(utf16);
    return 0;
}
