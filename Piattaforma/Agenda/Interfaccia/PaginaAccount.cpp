/*
 * Builds the form for one CalDAV account and, below it, a read-only view of how its sync stands.
 * Settings go one way through `salva`, from the fields to the engine, which may refuse them with a
 * text for the user. Status comes back through `mostraStato`, which reads the settings from the
 * engine and the sync state from the store. It runs once at the end of the constructor, after each
 * accepted save and whenever the store signals a sync change. The engine is held by reference and
 * must outlive the page.
 */
#include "Piattaforma/Agenda/Interfaccia/PaginaAccount.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace agenda {

namespace {

QLabel* etichetta(const QString& nome, QWidget* parent)
{
    auto* l = new QLabel(parent);
    // Plain text keeps Qt from guessing at markup: a message holding "<b>" is shown with those
    // characters.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setObjectName(nome);
    return l;
}

QLineEdit* campo(const QString& nome, QWidget* parent)
{
    auto* c = new QLineEdit(parent);
    c->setObjectName(nome);
    // Qt's default bound would cut a longer paste without a word.
    c->setMaxLength(std::numeric_limits<int>::max());
    return c;
}

} // namespace

PaginaAccount::PaginaAccount(std::shared_ptr<Banca> banca, MotoreSincronia& motore, QWidget* parent)
    : QWidget(parent)
    , banca_(std::move(banca))
    , motore_(motore)
{
    auto* gruppo = new QGroupBox(tr("Account CalDAV"), this);
    auto* modulo = new QFormLayout(gruppo);
    indirizzo_ = campo(QStringLiteral("indirizzo"), gruppo);
    indirizzo_->setPlaceholderText(tr("https://server.example/"));
    utente_ = campo(QStringLiteral("utente"), gruppo);
    password_ = campo(QStringLiteral("password"), gruppo);
    password_->setEchoMode(QLineEdit::Password);
    attivo_ = new QCheckBox(tr("Sincronizza con questo account"), gruppo);
    attivo_->setObjectName(QStringLiteral("attivo"));
    auto* salva = new QPushButton(tr("Salva"), gruppo);
    salva->setObjectName(QStringLiteral("salva"));
    esito_ = etichetta(QStringLiteral("esito"), gruppo);
    modulo->addRow(tr("Server:"), indirizzo_);
    modulo->addRow(tr("Utente:"), utente_);
    modulo->addRow(tr("Password:"), password_);
    modulo->addRow(attivo_);
    modulo->addRow(salva);
    modulo->addRow(esito_);

    auto* stato = new QGroupBox(tr("Sincronizzazione"), this);
    auto* righe = new QFormLayout(stato);
    server_ = etichetta(QStringLiteral("server"), stato);
    fase_ = etichetta(QStringLiteral("fase"), stato);
    ultima_ = etichetta(QStringLiteral("ultima"), stato);
    pendenti_ = etichetta(QStringLiteral("pendenti"), stato);
    problema_ = etichetta(QStringLiteral("problema"), stato);
    righe->addRow(tr("Server:"), server_);
    righe->addRow(tr("Stato:"), fase_);
    righe->addRow(tr("Ultima sincronizzazione:"), ultima_);
    righe->addRow(tr("Modifiche in attesa:"), pendenti_);
    righe->addRow(problema_);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(gruppo);
    colonna->addWidget(stato);
    colonna->addStretch();

    // The fields are filled from the engine only here; later status changes refresh the labels
    // alone, so they never overwrite what the user is typing.
    const ImpostazioniAccount& i = motore_.impostazioni();
    indirizzo_->setText(i.indirizzo);
    utente_->setText(i.utente);
    attivo_->setChecked(i.attivo);
    // The placeholder is the only sign that a password is stored, since the field itself stays
    // empty.
    if (!i.password.isEmpty())
        password_->setPlaceholderText(tr("Salvata: lascia vuoto per tenerla"));
    connect(salva, &QPushButton::clicked, this, &PaginaAccount::salva);
    // Queued, so the labels are refreshed from the event loop once the code that emitted the
    // signal has returned.
    connect(banca_.get(), &Banca::sincroniaCambiata, this, &PaginaAccount::mostraStato, Qt::QueuedConnection);
    // Must come last: it writes to labels created above.
    mostraStato();
}

QString PaginaAccount::testoFase(FaseSincronia fase)
{
    // With no default case, a compiler that checks switches can point out a phase added later. An
    // up-to-date account leaves the switch for the final return.
    switch (fase) {
    case FaseSincronia::inCorso:
        return tr("Sincronizzazione in corso…");
    case FaseSincronia::nonRaggiungibile:
        return tr("Server non raggiungibile");
    case FaseSincronia::credenzialiRifiutate:
        return tr("Nome utente o password rifiutati");
    case FaseSincronia::erroreServer:
        return tr("Il server risponde con un errore");
    case FaseSincronia::aggiornata:
        break;
    }
    return tr("Aggiornato");
}

void PaginaAccount::salva()
{
    // Starts from a copy of the current settings, so whatever the form does not show, and a
    // password left blank, is passed on unchanged.
    ImpostazioniAccount nuove = motore_.impostazioni();
    nuove.indirizzo = indirizzo_->text().trimmed();
    nuove.utente = utente_->text().trimmed();
    // Unlike server and user, the password is not trimmed: a space at either end may belong to it.
    if (!password_->text().isEmpty())
        nuove.password = password_->text();
    nuove.attivo = attivo_->isChecked();
    const auto errore = motore_.impostaAccount(nuove);
    // On refusal the fields keep what was typed, password included, so that it can be corrected
    // and saved again.
    if (errore) {
        esito_->setText(*errore);
        return;
    }
    password_->clear();
    if (!nuove.password.isEmpty())
        password_->setPlaceholderText(tr("Salvata: lascia vuoto per tenerla"));
    esito_->setText(tr("Account salvato."));
    mostraStato();
}

void PaginaAccount::mostraStato()
{
    const ImpostazioniAccount& i = motore_.impostazioni();
    const QString sorgente = QString::fromLatin1(BancaFile::idAccount);
    const StatoSincronia s = banca_->statoSincronia(sorgente);
    // Any user name or password written inside the address is dropped before it reaches the
    // screen.
    server_->setText(i.indirizzo.isEmpty() ? tr("Nessuno") : i.url().adjusted(QUrl::RemoveUserInfo).toDisplayString());
    // An account switched off shows as off whatever phase was last recorded for it.
    fase_->setText(i.attivo ? testoFase(s.fase) : tr("Spento"));
    // Dates and numbers follow Italian habits whatever the system locale: 12345 pending changes
    // read "12.345".
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    ultima_->setText(s.ultima ? italiano.toString(s.ultima->toLocalTime(), QLocale::ShortFormat) : tr("Mai"));
    pendenti_->setText(italiano.toString(s.pendenti));
    // With both texts present they share the label on two lines, the problem first; with one, it
    // stands alone; with none, the label is left empty and hidden below.
    problema_->setText(s.rifiuto.isEmpty()        ? s.problema
                           : s.problema.isEmpty() ? s.rifiuto
                                                  : s.problema + u'\n' + s.rifiuto);
    problema_->setVisible(!problema_->text().isEmpty());
}

} // namespace agenda
