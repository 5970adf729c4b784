#pragma once

#include "platform/QtText.h"
#include "widgets/color/ColorListCtrl.h"

#include <QEvent>
#include <QTreeWidget>

#include <array>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

// A column of one of the plug-in's lists: its caption (a string of the plug-in), starting width in pixels
// and alignment.
struct ListColumn {
    int Caption;
    int Width;
    bool Right = false;
};

Qt::Alignment ColumnAlignment(const ListColumn& column);

// Full-row selection, grid-like rows and the captions, widths and alignments of the columns.
void SetUpListColumns(QTreeWidget& list, const platform::StringTable& strings, const std::vector<ListColumn>& columns);

// Sets the columns' widths to percentages of the list's visible width (a settings section "COLUMNS<n>").
void SizeColumnsInPercent(QTreeView& list, const std::vector<int>& percent);

// A list whose columns keep percentages of its visible width, those of a settings section, as it is resized
// and as its scroll bar comes and goes.
template <typename List>
class CPercentColumns : public List {
public:
    CPercentColumns(const std::vector<int>& percent, QWidget* parent) : List(parent), m_percent(percent) {}

protected:
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            SizeColumnsInPercent(*this, m_percent);
        return List::viewportEvent(event);
    }

private:
    const std::vector<int>& m_percent;
};

// Over items of its own, in the colour scheme.
using CPercentColumnsList = CPercentColumns<CColorListCtrl>;
// Over a model.
using CPercentColumnsView = CPercentColumns<QTreeView>;

// Replaces the list's rows; texts are Windows-1252.
template <std::size_t N>
void FillListRows(QTreeWidget& list, const std::vector<std::array<std::string, N>>& rows,
                  const std::vector<ListColumn>& columns)
{
    list.clear();
    for (const auto& texts : rows) {
        auto* item = new QTreeWidgetItem(&list);
        for (std::size_t i = 0; i < N && i < columns.size(); ++i) {
            item->setText(static_cast<int>(i), platform::FromAnsi(texts[i]));
            item->setTextAlignment(static_cast<int>(i), ColumnAlignment(columns[i]));
        }
    }
}

} // namespace combination
