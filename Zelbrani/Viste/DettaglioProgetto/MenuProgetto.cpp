/*
 * A tool button whose menu is thrown away and filled again each time it is about to show, from the
 * entries its callback returns at that moment. The static riempi turns entries into actions and
 * calls itself for submenus.
 */
#include "Zelbrani/Viste/DettaglioProgetto/MenuProgetto.h"

#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"

#include <QActionGroup>
#include <QMenu>

MenuProgetto::MenuProgetto(Voci voci, QWidget* genitore) : QToolButton(genitore), voci_(std::move(voci))
{
    setObjectName(QStringLiteral("menuProgetto"));
    setText(ModelloDettaglioProgetto::etichettaMenu());
    setIcon(Icone::icona(QString::fromLatin1(ModelloDettaglioProgetto::simboloMenu), RuoloColore::primario, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setToolTip(ModelloDettaglioProgetto::suggerimentoMenu());
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("vociProgetto"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // Without this the entries of earlier openings would pile up above the new ones.
        menu->clear();
        riempi(*menu, voci_());
    });
    setMenu(menu);
}

void MenuProgetto::riempi(QMenu& menu, const std::vector<VoceMenu>& voci)
{
    // One group for each call, so marks exclude each other within one menu level and not across
    // submenus. It is made at the first marked entry.
    QActionGroup* gruppo = nullptr;
    for (const VoceMenu& voce : voci) {
        switch (voce.tipo) {
        case VoceMenu::Tipo::separatore:
            menu.addSeparator();
            break;
        case VoceMenu::Tipo::testo:
            menu.addAction(TestoSemplice::perPulsante(voce.titolo))->setEnabled(false);
            break;
        case VoceMenu::Tipo::sottomenu: {
            QMenu* sotto = menu.addMenu(TestoSemplice::perPulsante(voce.titolo));
            riempi(*sotto, voce.voci);
            break;
        }
        case VoceMenu::Tipo::pulsante: {
            QAction* a = menu.addAction(TestoSemplice::perPulsante(voce.titolo));
            a->setEnabled(voce.abilitata);
            // An entry with no mark value stays a plain action; one marked false is still
            // checkable, shown unchecked.
            if (voce.segnata) {
                if (!gruppo)
                    gruppo = new QActionGroup(&menu);
                a->setCheckable(true);
                a->setChecked(*voce.segnata);
                gruppo->addAction(a);
            }
            // With the menu as context, the connection ends when the menu is destroyed.
            QObject::connect(a, &QAction::triggered, &menu, voce.azione);
            break;
        }
        }
    }
}
