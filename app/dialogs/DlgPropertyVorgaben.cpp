/*
 * Edits the start-up defaults in the program settings. The constructor fills both combos from
 * string-table ids and sets the four controls from LoadDefaultsForm. accept() builds a fresh
 * DefaultsForm from the controls and hands it to StoreDefaultsForm. A negative result keeps the
 * dialog open.
 */
#include "app/dialogs/DlgPropertyVorgaben.h"

#include "core/dialogs/DefaultsForm.h"
#include "core/strings/MainStrings.h"
#include "platform/QtText.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>

namespace {

// Items are added in the order of the ids, so item index n is the n-th text id.
void AddItems(CColorComboBox& combo, const std::vector<int>& textIds)
{
    for (const int id : textIds)
        combo.addItem(platform::FromAnsi(LoadMainString(id)));
}

} // namespace

CDlgPropertyVorgaben::CDlgPropertyVorgaben(CProgramSettings& settings, const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_price(MakeColorComboBox(scheme, QStringLiteral("Combo1104"), this)),
      m_withVat(new QCheckBox(QStringLiteral("mit Mehrwertsteuer"), this)),
      m_simpleSwitch(new QCheckBox(QStringLiteral("einfache Preisumschaltung"), this)),
      m_windowSize(MakeColorComboBox(scheme, QStringLiteral("Combo1106"), this))
{
    setWindowTitle(QStringLiteral("Einstellungen - Vorgaben"));
    m_withVat->setObjectName(QStringLiteral("Check1111"));
    m_simpleSwitch->setObjectName(QStringLiteral("Check1105"));
    // The items must exist before the loaded indices are applied below, or setCurrentIndex would
    // not find an entry.
    AddItems(*m_price, PriceItemTextIds());
    AddItems(*m_windowSize, WindowSizeItemTextIds());

    const DefaultsForm form = LoadDefaultsForm(settings);
    m_price->setCurrentIndex(form.PriceItem);
    m_withVat->setChecked(form.WithVat);
    m_simpleSwitch->setChecked(form.SimplePriceModeSwitch);
    m_windowSize->setCurrentIndex(form.WindowSizeItem);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Preisanzeige bei Programmstart"), m_price);
    fields->addRow(QString(), m_withVat);
    fields->addRow(QString(), m_simpleSwitch);
    fields->addRow(QStringLiteral("Fenstergröße bei Programmstart:"), m_windowSize);
    layout->addLayout(fields);
    AddOkCancel(*this, scheme, *layout);
}

void CDlgPropertyVorgaben::accept()
{
    // Every field of the form is set from a control, so nothing of the old settings is carried
    // over implicitly.
    DefaultsForm form;
    form.PriceItem = m_price->currentIndex();
    form.WithVat = m_withVat->isChecked();
    form.SimplePriceModeSwitch = m_simpleSwitch->isChecked();
    form.WindowSizeItem = m_windowSize->currentIndex();
    // A negative store result leaves the dialog open instead of accepting it.
    if (StoreDefaultsForm(form, m_settings) < 0)
        return;
    QDialog::accept();
}
