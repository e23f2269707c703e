/*
 * Checks the two lists the archive returns as CompitoVista copies: open tasks from vista and
 * waiting tasks from vistaInAttesa. The test stores projects in several states with tasks in each,
 * saves, and compares titles and whole copies. Open tasks come as light copies, waiting ones with
 * their details filled in, and a failed read gives an empty list.
 */
#include "Supporto/ArchivioProva.h"

namespace {

class VistaTest : public ArchivioProva {
protected:
    // Fills in the details that tell a light copy from a full one. One of the two checklist rows
    // is done, which becomes the final pair 1, 2 in the full copy.
    std::shared_ptr<Compito> ricco(const QString& titolo, const std::shared_ptr<Progetto>& p)
    {
        auto c = compito(titolo, p);
        c->nota = "una nota";
        c->coloreRaw = "rosso";
        c->mailURL = "message:%3Cid%3E";
        c->sollecitoGiorni = 9;
        c->impostaChecklist({RigaChecklist {QUuid::createUuid(), "uno", true, {}},
                             RigaChecklist {QUuid::createUuid(), "due", false, {}}});
        return c;
    }

    static QStringList titoli(const std::vector<CompitoVista>& viste)
    {
        QStringList t;
        for (const auto& v : viste)
            t << v.titolo;
        // Sorted so that the comparison does not depend on the order in which vista returns its
        // tasks.
        t.sort();
        return t;
    }
};

TEST_F(VistaTest, apertiEInAttesa)
{
    const auto attivo = progetto("Studio", 3);
    // An unknown state counts as active: tasks of this project appear in both lists, unlike those
    // of paused or archived projects.
    const auto strano = progetto("Strano", 4, "boh");
    const auto pausa = progetto("Pausa", 5, "inPausa");
    const auto archiviato = progetto("Archivio", 6, "archiviato");
    const auto aperto = ricco("Aperto", attivo);
    aperto->scadenza = adesso.addDays(1);
    aperto->haOra = true;
    compito("Strano aperto", strano);
    compito("In pausa", pausa);
    compito("Archiviato", archiviato);
    compito("Senza progetto");
    compito("Fatto", attivo)->fatto = true;
    const auto attende = ricco("banca", attivo);
    // A start of waiting takes the task out of the open list and puts it in the waiting one.
    attende->aspettoDal = adesso.addDays(-1);
    attende->aspettoDa = "Rossi";
    compito("Banca", attivo)->aspettoDal = adesso.addDays(-1);
    compito("Prima", strano)->aspettoDal = adesso.addDays(-2);
    compito("Attesa in pausa", pausa)->aspettoDal = adesso.addDays(-3);
    salva();

    const auto viste = archivio.vista(adesso);
    EXPECT_EQ(titoli(viste), (QStringList {"Aperto", "Strano aperto"}));
    const CompitoVista leggera = viste[0].titolo == "Aperto" ? viste[0] : viste[1];
    EXPECT_EQ(leggera, CompitoVista(aperto->id, "Aperto", attivo->id, 3, aperto->scadenza, true, aperto->creatoIl,
                                    aperto->ordineManuale, {}, std::nullopt, std::nullopt, {}, {}, std::nullopt, 0,
                                    {}, 0, 0))
        << "a light copy leaves out what ordering does not read";

    const auto inAttesa = archivio.vistaInAttesa();
    QStringList ordine;
    for (const auto& v : inAttesa)
        ordine << v.titolo;
    EXPECT_EQ(ordine, (QStringList {"Prima", "Banca", "banca"})) << "by start, then by title, capitals first";
    EXPECT_EQ(inAttesa[2], CompitoVista(attende->id, "banca", attivo->id, 3, std::nullopt, false, attende->creatoIl,
                                        attende->ordineManuale, "una nota", ColoreEtichetta::rosso, adesso.addDays(-1),
                                        "Rossi", {}, std::nullopt, 9, "message:%3Cid%3E", 1, 2));

    contesto().fallisciLetture();
    EXPECT_TRUE(archivio.vista(adesso).empty());
    // The failure is requested again before the second read, so each list is tested against its
    // own failed read.
    contesto().fallisciLetture();
    EXPECT_TRUE(archivio.vistaInAttesa().empty());
}

} // namespace
