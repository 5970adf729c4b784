/*
 * Lets the user pick a print form from the template list read at construction, then adjust this
 * print's document title, date, price choice and VAT flag. Choosing a form in the combo runs
 * ShowForm, which copies that form's title and price settings into the controls. accept copies the
 * chosen entry and replaces its title and price mode with the control values. It keeps the date as
 * unparsed text for ChosenForm and DateText.
 */
#include "output/ui/DlgFormularAuswahl.h"

#include "core/strings/MainStrings.h"
#include "output/forms/FormPriceChoice.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>

CDlgFormularAuswahl::CDlgFormularAuswahl(const std::filesystem::path& templatesIni, const CColorScheme& scheme,
                                         QWidget* parent)
    : QDialog(parent), m_forms(templatesIni), m_form(MakeColorComboBox(scheme, QStringLiteral("Combo1129"), this)),
      m_docTitle(new QLineEdit(this)), m_date(new QLineEdit(this)),
      m_price(MakeColorComboBox(scheme, QStringLiteral("Combo1104"), this)),
      m_withVat(new QCheckBox(QString::fromUtf8("Einzelpreise inkl. MwSt. ausgeben"), this))
{
    setWindowTitle(QString::fromUtf8("Formular auswählen"));
    m_docTitle->setObjectName(QStringLiteral("Edit1007"));
    m_docTitle->setMinimumWidth(280);
    m_date->setObjectName(QStringLiteral("Edit1082"));
    m_withVat->setObjectName(QStringLiteral("Check1075"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Formular:"), m_form);
    fields->addRow(QString::fromUtf8("Dokument-Überschrift:"), m_docTitle);
    fields->addRow(QStringLiteral("Datum:"), m_date);
    fields->addRow(QStringLiteral("Preis:"), m_price);
    layout->addLayout(fields);
    layout->addWidget(m_withVat);

    auto* buttons = new QHBoxLayout;
    auto* print = MakeColorButton(scheme, QStringLiteral("Drucken"), QStringLiteral("IDOK"), this);
    auto* cancel = MakeColorButton(scheme, QStringLiteral("Abbrechen"), QStringLiteral("IDCANCEL"), this);
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The date is only a prefilled text in day.month.year form; accept passes on whatever the
    // field then holds without parsing it.
    m_date->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The price combo gets FormSelectionPriceCount entries in order, so the index
    // FormSelectionPriceOf returns in ShowForm selects a row directly.
    for (int entry = 0; entry < FormSelectionPriceCount; ++entry)
        m_price->addItem(platform::FromAnsi(LoadMainString(FormSelectionPriceStringId(entry))));
    m_forms.Load();
    for (const TemplateEntry& form : m_forms.Entries)
        m_form->addItem(platform::FromAnsi(form.Name));
    // Connected only after the combo is filled. Adding the first item moves the index from -1 to 0
    // before the connection exists, and setCurrentIndex(0) emits nothing when the index is already
    // 0, so ShowForm is called by hand below.
    connect(m_form, &QComboBox::currentIndexChanged, this, &CDlgFormularAuswahl::ShowForm);
    if (!m_forms.Entries.empty())
        m_form->setCurrentIndex(0);
    // With an empty form list the index is -1 and ShowForm returns at once, leaving the title
    // empty and the price combo on its first entry.
    ShowForm(m_form->currentIndex());
}

void CDlgFormularAuswahl::ShowForm(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_forms.Entries.size())
        return;
    const TemplateEntry& form = m_forms.Entries[static_cast<std::size_t>(index)];
    m_docTitle->setText(platform::FromAnsi(form.DocTitle));
    m_price->setCurrentIndex(FormSelectionPriceOf(form.PriceMode));
    // The bit with value 8 in the price mode drives the VAT box: a mode of 9 checks it, a mode of
    // 1 clears it.
    m_withVat->setChecked((form.PriceMode & 8) != 0);
}

void CDlgFormularAuswahl::accept()
{
    const int index = m_form->currentIndex();
    // Without a valid form or price the dialog just stays open, with no message.
    if (index < 0 || static_cast<std::size_t>(index) >= m_forms.Entries.size() || m_price->currentIndex() < 0)
        return;
    // The list entry is copied, so edits here never reach m_forms; only the title and the price
    // mode are replaced, and all other fields keep the stored values.
    m_chosen = m_forms.Entries[static_cast<std::size_t>(index)];
    m_chosen.DocTitle = platform::ToAnsi(m_docTitle->text());
    m_chosen.PriceMode = PriceModeOfSelection(m_price->currentIndex(), m_withVat->isChecked());
    m_dateText = platform::ToAnsi(m_date->text());
    QDialog::accept();
}
