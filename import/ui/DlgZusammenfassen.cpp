/*
 * Review dialog for joining devices. It lists the rows built from the caller's rooms, and lets the
 * devices of one room be selected and joined into combinations. m_rows and the list's top-level
 * items are kept index for index, since selected items are turned back into row indexes. A join
 * collects the devices, asks CDlgKombinationErstellen for gangs and quantity, and changes the
 * shared rooms through JoinDevices. It then rebuilds both the rows and the list. OK imports
 * whatever the rooms hold at that moment.
 */
#include "import/ui/DlgZusammenfassen.h"

#include "import/roomplan/JoinDevices.h"
#include "import/roomplan/RaumplanerImport.h"
#include "import/ui/DlgKombinationErstellen.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

const std::vector<ListColumn>& ReviewColumns()
{
    // Two columns, quantity and description, matching the two texts set for each row in FillList.
    static const std::vector<ListColumn> columns{{0, "Menge"}, {4017}};
    return columns;
}

// Plain rows keep the default look, bold rows get a bold font in both columns, and blue and red
// rows get that text colour in both columns.
void StyleRow(QTreeWidgetItem& item, ReviewRowStyle style)
{
    QColor colour;
    switch (style) {
    case ReviewRowStyle::Plain:
        return;
    case ReviewRowStyle::Bold:
        for (int column = 0; column < 2; ++column) {
            QFont font = item.font(column);
            font.setBold(true);
            item.setFont(column, font);
        }
        return;
    case ReviewRowStyle::Blue:
        colour = QColor(0, 0, 255);
        break;
    case ReviewRowStyle::Red:
        colour = QColor(255, 0, 0);
        break;
    }
    for (int column = 0; column < 2; ++column)
        item.setForeground(column, colour);
}

} // namespace

CDlgZusammenfassen::CDlgZusammenfassen(std::vector<RaumplanerRoom>& rooms, CRaumplanerImport& engine,
                                       const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_rooms(rooms), m_engine(engine), m_scheme(scheme),
      m_list(MakeColorList(scheme, ReviewColumns(), QStringLiteral("List1035"), this))
{
    setWindowTitle(QString::fromUtf8("Einzelgeräte zu Kombinationen zusammenfassen"));
    // Extended selection lets several rows be marked with Ctrl-click, as the hint text asks.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setRootIsDecorated(false);
    m_list->setColumnWidth(0, 50);
    m_list->setColumnWidth(1, 450);
    m_list->setMinimumSize(520, 360);

    auto* hint = new QLabel(QString::fromUtf8(
                                "Einzelgeräte zu Kombination zusammenfassen: Strg-Taste gedrückt halten und "
                                "zusammenzufassende Geräte eines Raumes markieren (anklicken). Dann "
                                "'Zusammenfassen' betätigen.\nPositionen mit Menge=0 oder negativ (rot) werden "
                                "nicht importiert."),
                            this);
    hint->setWordWrap(true);
    auto* join = MakeColorButton(scheme, QStringLiteral("Zusammen-\nfassen"), QStringLiteral("Button1037"), this);
    connect(join, &QPushButton::clicked, this, &CDlgZusammenfassen::OnJoin);

    auto* layout = new QVBoxLayout(this);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(join);
    side->addStretch();
    listRow->addLayout(side);
    layout->addLayout(listRow, 1);
    layout->addWidget(hint);
    AddOkCancel(*this, scheme, *layout);
    FillList();
}

void CDlgZusammenfassen::FillList()
{
    // Rows and items are rebuilt together from the current rooms, so row i stays top-level item i
    // after every join.
    m_rows = BuildReviewRows(m_rooms, m_engine.Settings());
    m_list->clear();
    for (const ReviewRow& row : m_rows) {
        auto* item = new QTreeWidgetItem(m_list);
        const std::array<std::string, 2> texts{row.Menge, row.Beschreibung};
        SetRowTexts(*item, texts, ReviewColumns());
        StyleRow(*item, row.Style);
    }
}

// selectedItems follows selection order rather than list order; sorting gives ascending row
// indexes, so the collected devices, and the gang indexes chosen later, follow the list.
std::vector<int> CDlgZusammenfassen::SelectedRows() const
{
    std::vector<int> rows;
    for (QTreeWidgetItem* item : m_list->selectedItems())
        rows.push_back(m_list->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CDlgZusammenfassen::OnJoin()
{
    // An empty result means the selection was refused; any message has already been shown at that
    // point.
    const std::vector<ReviewRowKey> collected = CollectJoinableDevices(m_rows, SelectedRows(), m_rooms);
    if (collected.empty())
        return;
    std::vector<std::string> devices;
    // Each gang choice shows the device name from the import settings for the item's type, not the
    // item's own name.
    for (const ReviewRowKey& key : collected)
        devices.push_back(m_engine.DeviceName(
            m_rooms[static_cast<std::size_t>(key.Room)].Items[static_cast<std::size_t>(key.Item)].Type));
    CDlgKombinationErstellen kombination(devices, m_scheme, this);
    if (kombination.exec() != QDialog::Accepted)
        return;
    const KombinationChoice::Answer& answer = kombination.Result();
    // The gang devices are indexes into collected, so the same vector is passed on here.
    JoinDevices(m_rooms, collected, answer.Quantity, answer.GangDevices);
    FillList();
}

void CDlgZusammenfassen::accept()
{
    // The import runs before the dialog closes, using the rooms as changed by any joins.
    m_engine.ImportRooms(m_rooms, true);
    QDialog::accept();
}
