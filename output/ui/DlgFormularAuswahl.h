#pragma once

#include "output/forms/TemplateList.h"

#include <QDialog>

#include <string>

class CColorComboBox;
class CColorScheme;
class QCheckBox;
class QLineEdit;

// Dialog 150 "Formular auswählen", shown before printing: the form, the document title and date of this print,
// the price and whether unit prices include VAT. "Drucken" (OK) needs a form and a price.
class CDlgFormularAuswahl : public QDialog {
public:
    // The form list is loaded from the file when the dialog opens; today's date is offered.
    CDlgFormularAuswahl(const std::filesystem::path& templatesIni, const CColorScheme& scheme, QWidget* parent);

    // Valid after OK: the chosen form with the edited document title and price mode, and the date text.
    const TemplateEntry& ChosenForm() const { return m_chosen; }
    const std::string& DateText() const { return m_dateText; }

    void accept() override;

private:
    void ShowForm(int index);

    CTemplateList m_forms;
    TemplateEntry m_chosen;
    std::string m_dateText;
    CColorComboBox* m_form;
    QLineEdit* m_docTitle;
    QLineEdit* m_date;
    CColorComboBox* m_price;
    QCheckBox* m_withVat;
};
