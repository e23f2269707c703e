#include "Zelbrani/Viste/FinestraPrincipale.h"

#include <QLabel>

FinestraPrincipale::FinestraPrincipale(const QString& avviso, QWidget* genitore)
    : QMainWindow(genitore)
{
    setObjectName("principale");
    setWindowTitle(QStringLiteral("Tembrix Kolva"));
    resize(980, 680);
    auto* testo = new QLabel(avviso, this);
    testo->setObjectName("avvisoArchivio");
    testo->setTextFormat(Qt::PlainText);
    testo->setWordWrap(true);
    testo->setAlignment(Qt::AlignCenter);
    testo->setVisible(!avviso.isEmpty());
    setCentralWidget(testo);
}
