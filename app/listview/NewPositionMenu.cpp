/*
 * Builds the popup of the kinds of new position, where each action carries its command id in its
 * data, and shows it at a point. Without scheme menu colours the plain QMenu is shown; with them,
 * a CIconMenu is loaded from the same QMenu and drawn in the scheme's background and text colours.
 * Either way the caller gets the chosen action's id, or 0.
 */
#include "app/listview/NewPositionMenu.h"

#include "core/colors/ColorScheme.h"
#include "core/listview/ListCommandIds.h"
#include "widgets/color/IconMenu.h"
#include "widgets/color/QtColors.h"

#include <QAction>
#include <QMenu>

namespace {

// Menu 137: one popup with the kinds of position.
void FillMenu(QMenu& menu)
{
    QMenu* popup = menu.addMenu(QStringLiteral("Neu"));
    const auto add = [popup](const char* text, int command) {
        popup->addAction(QString::fromUtf8(text))->setData(command);
    };
    add("Kombination + Komplettgerät", ListCommand::NewKombination);
    add("Katalog-Einzelteil", ListCommand::NewCatalogPart);
    popup->addSeparator();
    add("Titel", ListCommand::NewTitel);
    add("Titelsumme", ListCommand::NewTitelsumme);
    popup->addSeparator();
    add("Freie Position", ListCommand::NewFreePosition);
    add("Textzeile", ListCommand::NewTextLine);
}

// exec returns null when the menu closes without a choice, which this turns into 0.
int CommandOf(const QAction* chosen)
{
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace

int ChooseNewPositionKind(QWidget& owner, const CColorScheme& scheme, const QPoint& at)
{
    QMenu source(&owner);
    source.setObjectName(QStringLiteral("Menu137"));
    FillMenu(source);
    // The "Neu" popup is the source menu's only action, so front()->menu() shows that submenu by
    // itself.
    if (!scheme.HasMenuColours)
        return CommandOf(source.actions().front()->menu()->exec(at));

    CIconMenu menu(&owner);
    menu.LoadMenu(source);
    // Settings() hands back a reference, so these colours are written before the submenu is shown;
    // the icon column takes the background colour as well.
    IconMenuSettings& settings = CIconMenu::Settings();
    settings.MenuBackground = ToQColor(scheme.MenuBackground);
    settings.IconColumnColour = ToQColor(scheme.MenuBackground);
    settings.TextColour = ToQColor(scheme.MenuText);
    return CommandOf(menu.SubMenu(0)->exec(at));
}
