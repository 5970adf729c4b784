/*
 * Edits the discount-group factors, VAT and currency of a CDiscountSettings through a
 * PriceSettingsForm copy held in m_form. FillList shows one list row per form entry, in entry
 * order, so a row's top-level index is its entry index. Each "Setze" button calls SetFactor for
 * its column. SetFactor checks that column's edit, applies the value to the selected rows in
 * m_form and redraws only those rows. accept() checks the VAT edit, and the conversion factor when
 * conversion is on, then writes the edits into m_form and stores it. m_discounts is written only
 * by Store in accept(), so Cancel leaves it untouched.
 */
#include "app/dialogs/DlgPropertyPreise.h"

#include "core/strings/MainStrings.h"
#include "platform/QtNumberField.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// One row of the factor group: its label, the name of its edit in messages, the ids of its edit, basis combo
// and "Setze" button.
struct FactorRow {
    // SetFactor uses the column's value as the index into kFactorRows, m_factors and m_bases + 1,
    // so each row must sit at the index its column casts to.
    FactorColumn column;
    const char* label;
    const char* fieldName;
    int editId;
    int comboId; // 0: the basis is fixed
    int buttonId;
};

// Only the purchase row has comboId 0. The constructor maps rows 1 to 3 onto m_bases[0] to
// m_bases[2].
constexpr std::array<FactorRow, 4> kFactorRows{{
    {FactorColumn::Purchase, "Einkaufspreis    =", "Einkaufspreis", 1090, 0, 1019},
    {FactorColumn::Selling1, "Verkaufspreis 1 =", "Verkaufspreis 1", 1095, 1100, 1020},
    {FactorColumn::Selling2, "Verkaufspreis 2 =", "Verkaufspreis 2", 1105, 1101, 1021},
    {FactorColumn::Selling3, "Verkaufspreis 3 =", "Verkaufspreis 3", 1109, 1102, 1022},
}};

// Gives object names such as "Edit1074" for an edit's control id.
QString EditName(int id)
{
    return QStringLiteral("Edit%1").arg(id);
}

} // namespace

// m_form is declared before the edits, so it already holds the copied settings when m_tax,
// m_currency and m_conversionFactor read its texts here.
CDlgPropertyPreise::CDlgPropertyPreise(CDiscountSettings& discounts, std::vector<int> columnWidths,
                                       const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_discounts(discounts), m_form(discounts), m_columnWidths(std::move(columnWidths)),
      m_list(MakeColorList(scheme, DiscountListColumns(), QStringLiteral("List1008"), this)),
      m_tax(new QLineEdit(platform::FromAnsi(m_form.TaxText), this)),
      m_currency(new QLineEdit(platform::FromAnsi(m_form.Currency), this)),
      m_conversion(new QCheckBox(QStringLiteral("Währungsumrechnung"), this)),
      m_conversionFactor(new QLineEdit(platform::FromAnsi(m_form.FactorText), this))
{
    setWindowTitle(QStringLiteral("Einstellungen - Globale Kalkulationsfaktoren"));
    resize(760, 560);
    // Extended selection lets one "Setze" click change several discount groups at once.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tax->setObjectName(EditName(1074));
    m_currency->setObjectName(EditName(1075));
    m_conversion->setObjectName(QStringLiteral("Check1030"));
    m_conversionFactor->setObjectName(EditName(1096));
    // The factor edit follows the checkbox. The toggled handler below keeps the two in step
    // afterwards.
    m_conversion->setChecked(m_form.Conversion());
    m_conversionFactor->setEnabled(m_form.Conversion());
    FillList();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(new QLabel(QStringLiteral("Mehrfachauswahl: Strg-Taste drücken und Zeilen anklicken"), this));

    auto* factors = new QGroupBox(QStringLiteral("Faktoren für markierte Rabattgruppen ändern"), this);
    auto* grid = new QGridLayout(factors);
    for (std::size_t i = 0; i < kFactorRows.size(); ++i) {
        const FactorRow& row = kFactorRows[i];
        const int line = static_cast<int>(i);
        m_factors[i] = new QLineEdit(factors);
        m_factors[i]->setObjectName(EditName(row.editId));
        grid->addWidget(new QLabel(QString::fromUtf8(row.label), factors), line, 0);
        grid->addWidget(m_factors[i], line, 1);
        grid->addWidget(new QLabel(QStringLiteral("x"), factors), line, 2);
        // The purchase price always has the list price as its basis, so it gets a label instead of
        // a combo.
        if (row.comboId == 0) {
            grid->addWidget(new QLabel(QStringLiteral("Listenpreis (ohne MwSt.)"), factors), line, 3);
        } else {
            CColorComboBox* basis = MakeColorComboBox(scheme, QStringLiteral("Combo%1").arg(row.comboId), factors);
            basis->addItem(QStringLiteral("Einkaufspreis"));
            basis->addItem(QStringLiteral("Listenpreis"));
            // Every basis combo starts on the purchase-price item.
            basis->setCurrentIndex(kPurchaseBasisItem);
            // Row i fills m_bases[i - 1]. This holds because only row 0 has no combo.
            m_bases[i - 1] = basis;
            grid->addWidget(basis, line, 3);
        }
        auto* set = MakeColorButton(scheme, QStringLiteral("Setze"), QStringLiteral("Button%1").arg(row.buttonId),
                                    factors);
        // The column is captured by value, so each button keeps its own row.
        connect(set, &QPushButton::clicked, this, [this, column = row.column] { SetFactor(column); });
        grid->addWidget(set, line, 4);
    }
    grid->addWidget(new QLabel(QStringLiteral("Punkt anstatt Komma verwenden!"), factors),
                    static_cast<int>(kFactorRows.size()), 0, 1, 5);
    layout->addWidget(factors);

    auto* general = new QGridLayout;
    general->addWidget(new QLabel(QStringLiteral("MwSt."), this), 0, 0);
    general->addWidget(m_tax, 0, 1);
    general->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    general->addWidget(new QLabel(QStringLiteral("Währung"), this), 1, 0);
    general->addWidget(m_currency, 1, 1);
    general->addWidget(m_conversion, 2, 0);
    general->addWidget(new QLabel(QStringLiteral("Preis ="), this), 3, 0);
    general->addWidget(m_conversionFactor, 3, 1);
    general->addWidget(new QLabel(QStringLiteral("x EUR"), this), 3, 2);
    layout->addLayout(general);
    // SetConversion runs first. When conversion is switched off, the edit is then reloaded from
    // m_form.FactorText, dropping what was typed.
    connect(m_conversion, &QCheckBox::toggled, this, [this](bool on) {
        m_form.SetConversion(on);
        m_conversionFactor->setEnabled(on);
        if (!on)
            m_conversionFactor->setText(platform::FromAnsi(m_form.FactorText));
    });
    AddOkCancel(*this, scheme, *layout);
}

// Rebuilds every row from scratch, one item per entry in the order of m_form.Entries().
void CDlgPropertyPreise::FillList()
{
    m_list->clear();
    for (const DiscountEntry& entry : m_form.Entries()) {
        auto* item = new QTreeWidgetItem(m_list);
        SetRowTexts(*item, DiscountRowTexts(entry), DiscountListColumns());
    }
}

// Selection order depends on how rows were clicked. Sorting gives ascending entry indices, for
// example clicks on rows 3 then 1 give {1, 3}.
std::vector<std::size_t> CDlgPropertyPreise::SelectedRows() const
{
    std::vector<std::size_t> rows;
    for (QTreeWidgetItem* item : m_list->selectedItems())
        rows.push_back(static_cast<std::size_t>(m_list->indexOfTopLevelItem(item)));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A failed number check, or a refused m_form.SetFactor, returns before any row is redrawn.
// Purchase always uses kPurchaseBasisItem; the other columns take their combo's current item.
void CDlgPropertyPreise::SetFactor(FactorColumn column)
{
    const auto index = static_cast<std::size_t>(column);
    if (!platform::ReadNumberField(*m_factors[index], QString::fromUtf8(kFactorRows[index].fieldName)))
        return;
    const int basisItem = column == FactorColumn::Purchase ? kPurchaseBasisItem : m_bases[index - 1]->currentIndex();
    const std::vector<std::size_t> rows = SelectedRows();
    if (!m_form.SetFactor(column, rows, platform::ToAnsi(m_factors[index]->text()), basisItem))
        return;
    for (const std::size_t row : rows)
        SetRowTexts(*m_list->topLevelItem(static_cast<int>(row)), DiscountRowTexts(m_form.Entries()[row]),
                    DiscountListColumns());
}

// The widths are applied after the base showEvent, on every show, with the list as laid out at
// that moment.
void CDlgPropertyPreise::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ApplyColumnWidths(*m_list, m_columnWidths);
}

// The conversion factor is checked only while conversion is on. A failed check returns and the
// dialog stays open. After that the factor text is copied even when conversion is off.
void CDlgPropertyPreise::accept()
{
    if (!platform::ReadNumberField(*m_tax, QStringLiteral("MwSt.")) ||
        (m_conversion->isChecked() &&
         !platform::ReadNumberField(*m_conversionFactor, QStringLiteral("Währungsumrechnung"))))
        return;
    m_form.TaxText = platform::ToAnsi(m_tax->text());
    m_form.Currency = platform::ToAnsi(m_currency->text());
    m_form.FactorText = platform::ToAnsi(m_conversionFactor->text());
    m_form.Store(m_discounts);
    QDialog::accept();
}
