/*
 * Builds a yes/no confirmation dialog: two word-wrapped labels stacked in a vertical layout,
 * followed by the accept and reject buttons that the base class adds with the labels "Ja" and
 * "Nein".
 */
#include "plugins/combination/ui/DlgAckChanges.h"

#include <QLabel>
#include <QVBoxLayout>

namespace combination {

CDlgAckChanges::CDlgAckChanges(const CColorScheme& scheme, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Änderungen bestätigen"), parent)
{
    auto* explanation = new QLabel(
        QStringLiteral("Durch einen Wechsel von Programm, Farbe oder Katalog konnten bei Geräten Eigenschaften "
                       "nicht übernommen werden oder wurden neu gesetzt. Solche Positionen zeigen den gelben "
                       "Status 'Geändert'."),
        this);
    explanation->setWordWrap(true);
    auto* question = new QLabel(
        QStringLiteral("Sollen die  Änderungen  bestätigt und der Status 'Geändert' zurückgesetzt werden ?"), this);
    question->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(question);
    AddAcceptReject(*layout, QStringLiteral("Ja"), QStringLiteral("Nein"));
    // Keeps the wrapped labels from being squeezed into many short lines when the dialog first
    // sizes itself.
    setMinimumWidth(420);
}

} // namespace combination
