#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

class QTreeWidget;
class QWidget;

// A list with columns of these titles and widths (pixels), full-row selection, no tree decoration.
QTreeWidget* MakeList(std::initializer_list<std::pair<const char*, int>> columns, const QString& name,
                      QWidget* parent);
// Refills the list with rows of Windows-1252 texts; no row stays selected.
void FillList(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows);
// The selected row, -1 for none.
int SelectedRow(const QTreeWidget& list);
