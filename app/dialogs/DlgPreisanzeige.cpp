/*
 * Offers one button per price kind and a VAT check box. Pressing a price button stores that choice
 * and closes the dialog with OK, while Abbrechen rejects it and keeps the initial choice.
 */
#include "app/dialogs/DlgPreisanzeige.h"

#include "widgets/color/ColorButton.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace {

struct PriceButton {
    PriceDisplayButton button;
    const char* text;
};

// The buttons in their display order; each button's object name is "Button" followed by the enum
// value.
constexpr PriceButton kPriceButtons[] = {
    {PriceDisplayButton::PurchasePrice, "Einkaufspreis"},
    {PriceDisplayButton::SellingPrice, "Verkaufspreis"},
    {PriceDisplayButton::ListPrice, "Listenpreis"},
    {PriceDisplayButton::NoPrice, "ohne Preis"},
};

} // namespace

// The choice starts as price 0 with the given VAT flag, and that is what a cancelled dialog
// leaves.
CDlgPreisanzeige::CDlgPreisanzeige(bool withVat, const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_choice{0, withVat}, m_withVat(new QCheckBox(QStringLiteral("inkl. Mehrwertsteuer"), this))
{
    setWindowTitle(QStringLiteral("Preisanzeige"));
    m_withVat->setObjectName(QStringLiteral("Check1111"));
    m_withVat->setChecked(withVat);

    auto* layout = new QVBoxLayout(this);
    for (const PriceButton& price : kPriceButtons) {
        auto* button = MakeColorButton(scheme, QString::fromUtf8(price.text),
                                       QStringLiteral("Button%1").arg(static_cast<int>(price.button)), this);
        // The price kind is captured by value, so each button reports its own kind.
        connect(button, &QPushButton::clicked, this, [this, choice = price.button] { Choose(choice); });
        layout->addWidget(button);
    }
    layout->addWidget(m_withVat);
    auto* cancel = MakeColorButton(scheme, QStringLiteral("Abbrechen"), QStringLiteral("IDCANCEL"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
}

void CDlgPreisanzeige::Choose(PriceDisplayButton button)
{
    // ChoiceOfButton receives both the check box state and the VAT flag the dialog started with;
    // accept then ends the dialog with OK.
    m_choice = ChoiceOfButton(button, m_withVat->isChecked(), m_choice.WithVat);
    accept();
}
