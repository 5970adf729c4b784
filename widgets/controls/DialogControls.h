#pragma once

#include "core/dialogs/ListColumns.h"

#include <QString>
#include <Qt>

#include <functional>
#include <span>
#include <string>
#include <vector>

class CColorButton;
class CColorComboBox;
class CColorListCtrl;
class CColorListView;
class CColorScheme;
class QBoxLayout;
class QDialog;
class QLineEdit;
class QTreeView;
class QTreeWidgetItem;
class QWidget;

// The controls that the main program's dialogs share, each given the program's colour scheme. Controls are
// named after their dialog control ids ("Button1019", "Edit1074", "IDOK") so that tests can find them.

CColorButton* MakeColorButton(const CColorScheme& scheme, const QString& text, const QString& name, QWidget* parent);
CColorComboBox* MakeColorComboBox(const CColorScheme& scheme, const QString& name, QWidget* parent);
// A list with grid lines and full-row selection whose columns have these titles and alignments.
CColorListCtrl* MakeColorList(const CColorScheme& scheme, const std::vector<ListColumn>& columns, const QString& name,
                              QWidget* parent);
// The same list over a model, which gives the columns' titles and alignments (ColumnTitleText, AlignmentOf).
CColorListView* MakeColorListView(const CColorScheme& scheme, const QString& name, QWidget* parent);
QString ColumnTitleText(const ListColumn& column);
Qt::Alignment AlignmentOf(const ListColumn& column);
// Sets a row's texts (Windows-1252) with the alignment of their columns.
void SetRowTexts(QTreeWidgetItem& item, std::span<const std::string> texts, const std::vector<ListColumn>& columns);
// Columns whose texts are never cut (numbers), and the column that gives them room.
struct ColumnFit {
    std::vector<int> Fitted;
    int GivingWay = -1;
};

// The width that the rows of a list need in a column.
using ContentWidth = std::function<int(int column)>;

// Gives the list's columns their share in percent of its client width; the fitted columns get at least the
// width their rows (measured by contentWidth, or else every row by the list) and title need, taken from the
// column that gives way.
void ApplyColumnWidths(QTreeView& list, const std::vector<int>& percentages, const ColumnFit& fit = {},
                       const ContentWidth& contentWidth = {});

// Makes the edit wide enough to show that many characters of an average text (a name, a street) at once.
void FitForCharacters(QLineEdit& edit, int characters);

// Adds a row of OK, or another accepting button, and "Abbrechen" (reject) to the dialog's layout.
void AddOkCancel(QDialog& dialog, const CColorScheme& scheme, QBoxLayout& layout,
                 const QString& acceptText = QStringLiteral("OK"));
