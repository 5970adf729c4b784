#pragma once

#include "core/dialogs/PriceSettingsForm.h"

#include <QDialog>

#include <array>
#include <vector>

class CColorComboBox;
class CColorListCtrl;
class CColorScheme;
class QCheckBox;
class QLineEdit;

// Dialog 153 "Einstellungen - Globale Kalkulationsfaktoren": the factors of every discount group, set for the
// selected rows by the "Setze" buttons, and VAT, currency and currency conversion. It works on a copy of the
// table; OK puts the copy and the edits into the settings and writes Discounts.ini, Cancel changes nothing.
class CDlgPropertyPreise : public QDialog {
public:
    CDlgPropertyPreise(CDiscountSettings& discounts, std::vector<int> columnWidths, const CColorScheme& scheme,
                       QWidget* parent);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void SetFactor(FactorColumn column);
    std::vector<std::size_t> SelectedRows() const;

    CDiscountSettings& m_discounts;
    PriceSettingsForm m_form;
    std::vector<int> m_columnWidths;
    CColorListCtrl* m_list;
    std::array<QLineEdit*, 4> m_factors;   // purchase, selling prices 1 to 3
    std::array<CColorComboBox*, 3> m_bases; // selling prices 1 to 3
    QLineEdit* m_tax;
    QLineEdit* m_currency;
    QCheckBox* m_conversion;
    QLineEdit* m_conversionFactor;
};
