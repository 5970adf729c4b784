/*
 * Builds the scheme-coloured controls the dialogs share and sets up their lists. Each factory
 * creates its widget under the parent, gives it an object name and hands it the scheme. MakeList
 * gives both kinds of list the same row selection, grid lines and header behaviour. MakeColorList
 * and SetRowTexts fill titles and rows from ListColumn records, and ApplyColumnWidths sizes the
 * columns from the viewport's width, so it needs a laid-out list.
 */
#include "widgets/controls/DialogControls.h"

#include "platform/ColumnWidths.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/color/ColorListView.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>

namespace {

// What the lists of the dialogs share, whichever kind of list.
template <typename List>
List* MakeList(const CColorScheme& scheme, const QString& name, QWidget* parent)
{
    auto* list = new List(parent);
    list->setObjectName(name);
    list->SetColorScheme(&scheme);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    // Grid lines. A style sheet that draws the items also has to draw their selection, or the selected rows
    // show the selection's text colour on the plain background.
    list->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid);"
                                       " border-bottom: 1px solid palette(mid); }"
                                       "QTreeView::item:selected { background: palette(highlight);"
                                       " color: palette(highlighted-text); }"));
    // A QTreeView header stretches its last section by default; turning that off keeps exactly the
    // widths that ApplyColumnWidths sets.
    list->header()->setStretchLastSection(false);
    return list;
}

} // namespace

QString ColumnTitleText(const ListColumn& column)
{
    // The title is converted with FromAnsi, the same conversion SetRowTexts uses for row texts.
    return platform::FromAnsi(ColumnTitle(column));
}

Qt::Alignment AlignmentOf(const ListColumn& column)
{
    return (column.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

CColorButton* MakeColorButton(const CColorScheme& scheme, const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new CColorButton(text, parent);
    button->setObjectName(name);
    button->SetColorScheme(&scheme);
    // A focused auto-default button in a dialog becomes the default one, which would take Enter
    // away from the OK button.
    button->setAutoDefault(false);
    return button;
}

CColorComboBox* MakeColorComboBox(const CColorScheme& scheme, const QString& name, QWidget* parent)
{
    auto* combo = new CColorComboBox(parent);
    combo->setObjectName(name);
    combo->SetColorScheme(&scheme);
    return combo;
}

CColorListCtrl* MakeColorList(const CColorScheme& scheme, const std::vector<ListColumn>& columns, const QString& name,
                              QWidget* parent)
{
    auto* list = MakeList<CColorListCtrl>(scheme, name, parent);
    // Column i of the header item holds the title and alignment of columns[i]; setHeaderItem gives
    // the item to the list.
    list->setColumnCount(static_cast<int>(columns.size()));
    auto* header = new QTreeWidgetItem;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        header->setText(static_cast<int>(i), ColumnTitleText(columns[i]));
        header->setTextAlignment(static_cast<int>(i), AlignmentOf(columns[i]));
    }
    list->setHeaderItem(header);
    return list;
}

CColorListView* MakeColorListView(const CColorScheme& scheme, const QString& name, QWidget* parent)
{
    return MakeList<CColorListView>(scheme, name, parent);
}

void SetRowTexts(QTreeWidgetItem& item, std::span<const std::string> texts, const std::vector<ListColumn>& columns)
{
    // Stops at the shorter of texts and columns, so extra texts are dropped and columns without a
    // text keep what they had.
    for (std::size_t i = 0; i < texts.size() && i < columns.size(); ++i) {
        item.setText(static_cast<int>(i), platform::FromAnsi(texts[i]));
        item.setTextAlignment(static_cast<int>(i), AlignmentOf(columns[i]));
    }
}

void ApplyColumnWidths(QTreeView& list, const std::vector<int>& percentages, const ColumnFit& fit,
                       const ContentWidth& contentWidth)
{
    // Percent shares become pixels of the viewport's width, which excludes the frame.
    std::vector<int> widths = platform::ColumnPixelWidths(percentages, list.viewport()->width());
    // GivingWay -1, the default, skips fitting and keeps the plain percentage widths.
    if (fit.GivingWay >= 0) {
        // The tree measures its rows through the public view interface.
        const QAbstractItemView& view = list;
        std::vector<int> needed(widths.size(), 0);
        // Each fitted column needs the wider of its rows' width and its title; out-of-range ids
        // are skipped, and other columns keep a need of 0.
        for (const int column : fit.Fitted)
            if (column >= 0 && static_cast<std::size_t>(column) < needed.size())
                needed[static_cast<std::size_t>(column)] =
                    std::max(contentWidth ? contentWidth(column) : view.sizeHintForColumn(column),
                             list.header()->sectionSizeHint(column));
        widths = platform::FitColumnWidths(std::move(widths), needed, static_cast<std::size_t>(fit.GivingWay));
    }
    // Widths beyond the header's section count are not applied.
    for (std::size_t i = 0; i < widths.size() && static_cast<int>(i) < list.header()->count(); ++i)
        list.setColumnWidth(static_cast<int>(i), widths[i]);
}

void FitForCharacters(QLineEdit& edit, int characters)
{
    // The frame and the text margins come on top of the characters.
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    // For example, 30 characters at an average width of 7 with 2-pixel margins on each side give
    // 210 + 4 + 8 = 222 pixels at least.
    edit.setMinimumWidth(edit.fontMetrics().averageCharWidth() * characters + margins.left() + margins.right() + 8);
}

void AddOkCancel(QDialog& dialog, const CColorScheme& scheme, QBoxLayout& layout, const QString& acceptText)
{
    auto* row = new QHBoxLayout;
    auto* ok = MakeColorButton(scheme, acceptText, QStringLiteral("IDOK"), &dialog);
    auto* cancel = MakeColorButton(scheme, QStringLiteral("Abbrechen"), QStringLiteral("IDCANCEL"), &dialog);
    // OK is the default button, so Enter accepts; clicked maps straight to accept and reject.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The stretch pushes both buttons to the right end of the row.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout.addLayout(row);
}
