#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/AnnullaRipeti.h"
#include "Zelbrani/Viste/Cruscotto.h"

#include <QLabel>

FinestraPrincipale::FinestraPrincipale(Dati& dati, QWidget* genitore)
    : QMainWindow(genitore)
    , dati_(dati)
    , avviso(new QLabel(this))
    , gestoreAnnulla_(new sistema::GestoreAnnulla(this))
{
    setObjectName("principale");
    setWindowTitle(Cruscotto::titoloFinestra(dati.datiDiProva));
    resize(980, 680);
    avviso->setObjectName("avvisoArchivio");
    avviso->setTextFormat(Qt::PlainText);
    avviso->setWordWrap(true);
    avviso->setAlignment(Qt::AlignCenter);
    avviso->setMargin(24);
    setCentralWidget(avviso);
    mostraAvviso();
    connect(&dati, &Dati::problemaArchivioCambiato, this, &FinestraPrincipale::mostraAvviso);
    AnnullaRipeti::aggiungi(this, [this] { return gestoreAnnulla_; });
}

void FinestraPrincipale::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    emit mostrata();
}

void FinestraPrincipale::mostraAvviso()
{
    const QString testo = dati_.problemaArchivio().value_or(QString());
    avviso->setText(testo);
    avviso->setVisible(!testo.isEmpty());
}
