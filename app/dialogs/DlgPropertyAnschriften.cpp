/*
 * Edits the company's and the supplier's address in the program settings. The constructor loads
 * every text with LoadAddressTexts and builds one line edit per entry of AddressFields(). Each
 * edit is named "Edit" plus its control id and is placed in the company or supplier group by its
 * index. accept() reads the edits back in the same order and hands them to StoreAddressTexts.
 * Index i of the texts, AddressFields(), kLabels and m_edits always means the same field, so the
 * four must keep one order.
 */
#include "app/dialogs/DlgPropertyAnschriften.h"

#include "core/dialogs/AddressFields.h"
#include "platform/QtText.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// Names, streets and company names show whole.
constexpr int kEditCharacters = 36;

// The labels of AddressFields(), in its order: six of the company, six of the supplier.
constexpr std::array<const char*, 12> kLabels{
    "Name (Zeile 1)", "Name (Zeile 2)", "Straße, Hausnummer", "PLZ", "Ort", "Steuer-Nr.",
    "Name (Zeile 1)", "Name (Zeile 2)", "Straße, Hausnummer", "PLZ", "Ort", "Kunden-Nr. bei Lieferant"};
// Indices 0 to 5 go to the company group, 6 to 11 to the supplier group.
constexpr std::size_t kCompanyFieldCount = 6;

} // namespace

CDlgPropertyAnschriften::CDlgPropertyAnschriften(CProgramSettings& settings, const CColorScheme& scheme,
                                                 QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("Einstellungen - Anschriften"));
    const AddressTexts texts = LoadAddressTexts(settings);
    auto* company = new QGroupBox(QStringLiteral("Firmendaten"), this);
    auto* supplier = new QGroupBox(QStringLiteral("Lieferant"), this);
    auto* companyFields = new QFormLayout(company);
    auto* supplierFields = new QFormLayout(supplier);
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        // The settings hold ANSI text, so it is converted to QString here and back with ToAnsi in
        // accept().
        m_edits[i] = new QLineEdit(platform::FromAnsi(texts[i]), this);
        // The object name carries the field's control id, for example "Edit1073", which is how
        // tests find the edit.
        m_edits[i]->setObjectName(QStringLiteral("Edit%1").arg(AddressFields()[i].ControlId));
        FitForCharacters(*m_edits[i], kEditCharacters);
        (i < kCompanyFieldCount ? companyFields : supplierFields)->addRow(QString::fromUtf8(kLabels[i]), m_edits[i]);
    }
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(company);
    groups->addWidget(supplier);
    layout->addLayout(groups);
    AddOkCancel(*this, scheme, *layout);
}

void CDlgPropertyAnschriften::accept()
{
    // Every field is taken over as typed: nothing is checked and OK always closes the dialog.
    AddressTexts texts;
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        texts[i] = platform::ToAnsi(m_edits[i]->text());
    StoreAddressTexts(texts, m_settings);
    QDialog::accept();
}
