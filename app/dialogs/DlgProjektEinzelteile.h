#pragma once

#include "core/position/UnitData.h"

#include <QDialog>

#include <vector>

class CColorListCtrl;
class CColorScheme;

// Dialog 138 "Einzelteile des Projektes": the single parts of the whole project with their amounts and
// prices (held in each part's ListPrice), the prices left out when hidden. The columns take their widths
// from the given percentages when the dialog is shown.
class CDlgProjektEinzelteile : public QDialog {
public:
    CDlgProjektEinzelteile(const UnitDataArray& parts, bool hidePrices, std::vector<int> columnWidths,
                           const CColorScheme& scheme, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CColorListCtrl* m_list;
    std::vector<int> m_columnWidths;
};
