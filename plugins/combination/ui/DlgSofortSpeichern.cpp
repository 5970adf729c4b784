/*
 * Asks for an amount and whether to keep the current choice; the amount field starts at "1" with
 * its text selected, so typing replaces it. Only an accept whose field reads as a whole number
 * stores the amount and closes, so Amount stays 1 after "Nein".
 */
#include "plugins/combination/ui/DlgSofortSpeichern.h"

#include "platform/QtNumberField.h"
#include "widgets/color/ColorButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace combination {

CDlgSofortSpeichern::CDlgSofortSpeichern(const CColorScheme& scheme, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Sofort als Position speichern ?"), parent),
      m_amount(new QLineEdit(QStringLiteral("1"), this)),
      m_keep(new QCheckBox(QStringLiteral("Auswahl beibehalten"), this))
{
    m_amount->setObjectName(QStringLiteral("Edit1046"));
    m_keep->setObjectName(QStringLiteral("Check9031"));
    // Keeping the choice is the preset answer.
    m_keep->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Anzahl:"), m_amount);
    form->addRow(m_keep);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddAcceptReject(*layout, QStringLiteral("Ja"), QStringLiteral("Nein"));
    m_amount->setFocus();
    m_amount->selectAll();
}

bool CDlgSofortSpeichern::KeepChoice() const
{
    return m_keep->isChecked();
}

void CDlgSofortSpeichern::accept()
{
    const std::optional<int> amount = platform::ReadWholeNumberField(*m_amount, QStringLiteral("Anzahl"));
    // Invalid input leaves the dialog open and m_amountValue unchanged.
    if (!amount)
        return;
    m_amountValue = *amount;
    QDialog::accept();
}

} // namespace combination
