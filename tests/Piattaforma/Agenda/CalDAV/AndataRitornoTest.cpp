#include "Conto.h"

using namespace agenda;
using namespace prova;

namespace {

QDateTime utc(int a, int m, int g, int h, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), Qt::UTC);
}

// The phone writes an object; here it reads as `atteso`; a title edited here goes back with
// every line of `restano` still as the phone wrote it.
struct DalTelefono {
    const char* nome;
    QByteArray componente;
    QByteArray righe;
    std::function<void(const Elemento&)> atteso;
    QList<QByteArray> restano;
};

class DalTelefonoEIndietro : public ContoSincronizzato, public ::testing::WithParamInterface<DalTelefono> { };

TEST_P(DalTelefonoEIndietro, ArrivaComeLHaScrittoETornaConTuttoIlResto)
{
    const DalTelefono& c = GetParam();
    sincronizzaBene();
    const QString collezione = telefono.creaElenco(QStringLiteral("Prove"), QString::fromLatin1(c.componente));
    telefono.metti(collezione, calendario(c.componente, "UID:dal-telefono-1\r\n" + c.righe));
    sincronizzaBene();
    const QString lista = elencoDi(collezione);
    Elemento qui;
    if (c.componente == "VTODO") {
        const QList<Promemoria> v = voci(lista);
        ASSERT_EQ(v.size(), 1);
        qui = v.first();
    } else {
        const QList<Evento> v = deposito->eventi(utc(2020, 1, 1, 0), utc(2030, 1, 1, 0), {lista});
        ASSERT_FALSE(v.isEmpty());
        qui = *deposito->elemento(v.first().id);
    }
    c.atteso(qui);

    std::visit([](auto& x) { x.titolo += QStringLiteral(" (da qui)"); }, qui);
    deposito->salva(qui, true);
    sincronizzaBene();
    const QList<Telefono::Oggetto> lassu = telefono.oggetti(collezione);
    ASSERT_EQ(lassu.size(), 1);
    const auto componente = ComponenteIcal::leggi(lassu.first().dati);
    ASSERT_TRUE(componente);
    const auto* parte = componente->figliDi(c.componente).front();
    EXPECT_TRUE(valoreDi(*parte->prima("SUMMARY")).endsWith(" (da qui)"));
    for (const QByteArray& riga : c.restano)
        EXPECT_TRUE(lassu.first().dati.contains(riga)) << riga.toStdString() << "\n"
                                                       << lassu.first().dati.toStdString();
    const auto riletto = leggiIcal(lassu.first().dati, QTimeZone::systemTimeZone());
    ASSERT_TRUE(riletto);
    Elemento atteso = qui;
    Elemento visto = riletto->elemento;
    impostaId(visto, idDi(atteso));
    std::visit([&](auto& x) { x.elenco = lista; }, visto);
    if (auto* p = std::get_if<Promemoria>(&visto))
        p->creatoIl = std::get<Promemoria>(atteso).creatoIl;
    EXPECT_EQ(visto, atteso);
}

ComponentiData giorno(int a, int m, int g, std::optional<int> h = {}, std::optional<int> min = {})
{
    return {a, m, g, h, min};
}

auto scadenza(ComponentiData d)
{
    return [d](const Elemento& e) { EXPECT_EQ(std::get<Promemoria>(e).scadenza, d); };
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DalTelefonoEIndietro,
    ::testing::Values(
        DalTelefono{"scadenza_di_un_giorno",
                    "VTODO",
                    "SUMMARY:latte\r\nDUE;VALUE=DATE:20260310\r\n",
                    scadenza(giorno(2026, 3, 10)),
                    {"DUE;VALUE=DATE:20260310"}},
        DalTelefono{"scadenza_fluttuante",
                    "VTODO",
                    "SUMMARY:latte\r\nDUE:20260310T093000\r\n",
                    scadenza(giorno(2026, 3, 10, 9, 30)),
                    {"DUE:20260310T093000"}},
        DalTelefono{"scadenza_utc",
                    "VTODO",
                    "SUMMARY:latte\r\nDUE:20260310T083000Z\r\n",
                    scadenza(giorno(2026, 3, 10, 9, 30)),
                    {"DUE:20260310T083000Z"}},
        DalTelefono{"scadenza_con_fuso_dopo_il_cambio_d_ora",
                    "VTODO",
                    "SUMMARY:latte\r\nDUE;TZID=America/New_York:20260308T030000\r\n",
                    scadenza(giorno(2026, 3, 8, 8, 0)),
                    {"DUE;TZID=America/New_York:20260308T030000"}},
        DalTelefono{"proprieta_estranee",
                    "VTODO",
                    "SUMMARY;LANGUAGE=it:latte\r\nX-APPLE-SORT-ORDER:5\r\nPRIORITY:1\r\nCATEGORIES:casa,spesa\r\n"
                    "ATTENDEE;CN=\"Rossi, Anna\";X-NUM-GUESTS=0:mailto:anna@example.com\r\nSTATUS:NEEDS-ACTION\r\n",
                    [](const Elemento& e) { EXPECT_FALSE(std::get<Promemoria>(e).completata); },
                    {"X-APPLE-SORT-ORDER:5", "PRIORITY:1", "CATEGORIES:casa,spesa", "X-NUM-GUESTS=0", "LANGUAGE=it"}},
        DalTelefono{"evento_di_giorni_interi",
                    "VEVENT",
                    "SUMMARY:ferie\r\nDTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270102\r\n",
                    [](const Elemento& e) {
                        const Evento& ev = std::get<Evento>(e);
                        EXPECT_TRUE(ev.tuttoIlGiorno);
                        EXPECT_EQ(ev.giornoInizio, QDate(2026, 12, 31));
                        EXPECT_EQ(ev.giornoFine, QDate(2027, 1, 2));
                    },
                    {"DTSTART;VALUE=DATE:20261231", "DTEND;VALUE=DATE:20270102"}},
        DalTelefono{
            "evento_con_fuso_e_avvisi",
            "VEVENT",
            "SUMMARY:visita\r\nDTSTART;TZID=Europe/Rome:20260329T013000\r\nDTEND;TZID=Europe/Rome:20260329T033000\r\n"
            "LOCATION:Studio\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nX-WR-ALARMUID:A-"
            "1\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:y\r\nTRIGGER;RELATED=END:PT0S\r\nEND:VALARM\r\n",
            [](const Elemento& e) {
                const Evento& ev = std::get<Evento>(e);
                EXPECT_EQ(ev.inizio, utc(2026, 3, 29, 0, 30));
                EXPECT_EQ(ev.fine, utc(2026, 3, 29, 1, 30));
                EXPECT_EQ(ev.avvisi, (QList<double>{-900, 3600}));
            },
            {"DTSTART;TZID=Europe/Rome:20260329T013000", "LOCATION:Studio", "X-WR-ALARMUID:A-1",
             "TRIGGER;RELATED=END:PT0S"}},
        DalTelefono{
            "evento_utc_che_si_ripete",
            "VEVENT",
            "SUMMARY:corso\r\nDTSTART:20260105T170000Z\r\nDTEND:20260105T180000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n",
            [](const Elemento& e) {
                const Evento& ev = std::get<Evento>(e);
                ASSERT_TRUE(ev.ripetizione);
                EXPECT_EQ(ev.ripetizione->volte, 3);
                EXPECT_EQ(ev.ripetizione->frequenza, Ripetizione::Frequenza::settimanale);
            },
            {"RRULE:FREQ=WEEKLY;COUNT=3", "DTSTART:20260105T170000Z"}},
        DalTelefono{
            "serie_a_scadenza_con_eccezioni",
            "VEVENT",
            "SUMMARY:corso\r\nDTSTART;TZID=Europe/Rome:20260105T180000\r\nDTEND;TZID=Europe/Rome:20260105T190000\r\n"
            "RRULE:FREQ=WEEKLY;UNTIL=20260126T170000Z;BYDAY=MO\r\nEXDATE;TZID=Europe/Rome:20260112T180000\r\n",
            [](const Elemento& e) {
                const Evento& ev = std::get<Evento>(e);
                ASSERT_TRUE(ev.ripetizione);
                EXPECT_EQ(ev.ripetizione->volte, 4);
                EXPECT_EQ(ev.ripetizione->fuso, "Europe/Rome");
            },
            {"UNTIL=20260126T170000Z", "BYDAY=MO", "EXDATE;TZID=Europe/Rome:20260112T180000"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Written here, read by the phone: each kind of date takes its own form there.
TEST_F(ContoSincronizzato, OgniGenereDiDataScrittoQuiHaLaSuaFormaSulTelefono)
{
    sincronizzaBene();
    const QString lista = listaAccount(QStringLiteral("Cose"));
    const QString agenda = listaAccount(QStringLiteral("Agenda"), TipoEntita::evento);
    Promemoria giornoSolo;
    giornoSolo.elenco = lista;
    giornoSolo.titolo = QStringLiteral("giorno");
    giornoSolo.scadenza = giorno(2026, 3, 29);
    giornoSolo.id = salva(giornoSolo);
    Promemoria conOra = giornoSolo;
    conOra.id.clear();
    conOra.titolo = QStringLiteral("ora");
    conOra.scadenza = giorno(2026, 3, 29, 2, 30);
    conOra.id = salva(conOra);
    Evento ferie;
    ferie.elenco = agenda;
    ferie.titolo = QStringLiteral("ferie");
    ferie.tuttoIlGiorno = true;
    ferie.giornoInizio = QDate(2026, 8, 10);
    ferie.giornoFine = QDate(2026, 8, 15);
    ferie.id = salva(ferie);
    Evento riunione;
    riunione.elenco = agenda;
    riunione.titolo = QStringLiteral("riunione");
    riunione.inizio = utc(2026, 10, 25, 0, 30);
    riunione.fine = utc(2026, 10, 25, 2, 30);
    riunione.avvisi = {-600, -86400};
    riunione.id = salva(riunione);
    sincronizzaBene();

    QHash<QString, QByteArray> testi;
    for (const QString& l : {lista, agenda}) {
        for (const Telefono::Oggetto& o : telefono.oggetti(collezioneDi(l))) {
            const auto letto = leggiIcal(o.dati, QTimeZone::systemTimeZone());
            ASSERT_TRUE(letto);
            testi.insert(letto->uid, o.dati);
            Elemento atteso = *deposito->elemento(letto->uid);
            Elemento visto = letto->elemento;
            impostaId(visto, letto->uid);
            std::visit([&](auto& x) { x.elenco = agenda::elencoDi(atteso); }, visto);
            if (auto* p = std::get_if<Promemoria>(&visto))
                p->creatoIl = std::get<Promemoria>(atteso).creatoIl;
            EXPECT_EQ(visto, atteso) << o.dati.toStdString();
        }
    }
    ASSERT_EQ(testi.size(), 4);
    EXPECT_TRUE(testi.value(giornoSolo.id).contains("DUE;VALUE=DATE:20260329"));
    EXPECT_TRUE(testi.value(conOra.id).contains("DUE:20260329T023000"));
    EXPECT_TRUE(testi.value(ferie.id).contains("DTSTART;VALUE=DATE:20260810"));
    EXPECT_TRUE(testi.value(ferie.id).contains("DTEND;VALUE=DATE:20260815"));
    EXPECT_TRUE(testi.value(riunione.id).contains("DTSTART:20261025T003000Z"));
    EXPECT_TRUE(testi.value(riunione.id).contains("TRIGGER:-PT10M"));
}

} // namespace
