/*
 * Builds the choice dialog: two stacked buttons whose clicks end it through done(), so exec()
 * returns TitelChoice::Titel or TitelChoice::Titelsumme. The object names let tests find the
 * buttons.
 */
#include "plugins/simple/title/ui/TitelAuswahlDlg.h"

#include "plugins/simple/title/TitelDialogs.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace title {

CTitelAuswahlDlg::CTitelAuswahlDlg(const CColorScheme& scheme, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Bitte auswählen"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* titel = new QPushButton(QStringLiteral("Titel"), this);
    auto* summe = new QPushButton(QStringLiteral("Titelsumme"), this);
    titel->setObjectName(QStringLiteral("Button11001"));
    summe->setObjectName(QStringLiteral("Button11002"));
    // done() both closes the dialog and sets the result that RunTitelAuswahl returns.
    connect(titel, &QPushButton::clicked, this, [this] { done(TitelChoice::Titel); });
    connect(summe, &QPushButton::clicked, this, [this] { done(TitelChoice::Titelsumme); });
    layout->addWidget(titel);
    layout->addWidget(summe);
}

} // namespace title
