/*
 * Lists the parts of a project in a colour list, one row for each entry that MakePartsListRows
 * returns, and applies the saved column widths once the dialog is shown. Its only button,
 * Schließen, rejects the dialog.
 */
#include "app/dialogs/DlgProjektEinzelteile.h"

#include "core/dialogs/PartsListRows.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>

CDlgProjektEinzelteile::CDlgProjektEinzelteile(const UnitDataArray& parts, bool hidePrices,
                                               std::vector<int> columnWidths, const CColorScheme& scheme,
                                               QWidget* parent)
    : QDialog(parent), m_list(MakeColorList(scheme, PartsListColumns(), QStringLiteral("List1001"), this)),
      m_columnWidths(std::move(columnWidths))
{
    setWindowTitle(QStringLiteral("Einzelteile des Projektes"));
    resize(640, 400);
    // With hidePrices, MakePartsListRows builds the rows without prices; the columns stay the same
    // either way.
    for (const PartsListRow& row : MakePartsListRows(parts, hidePrices)) {
        auto* item = new QTreeWidgetItem(m_list);
        SetRowTexts(*item, row, PartsListColumns());
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* close = MakeColorButton(scheme, QStringLiteral("Schließen"), QStringLiteral("IDCANCEL"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void CDlgProjektEinzelteile::showEvent(QShowEvent* event)
{
    // The widths are applied after the base show event, when the list has its real width to share
    // out.
    QDialog::showEvent(event);
    // Amounts, groups and prices are never cut; the description gives way.
    ApplyColumnWidths(*m_list, m_columnWidths,
                      {{PartsListColumn::Amount, PartsListColumn::Group, PartsListColumn::Price},
                       PartsListColumn::Description});
}
