#pragma once

#include "designer/dialogs/ColumnsPage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

// Page 134 of the work-area dialog: the columns of the position table, changed at once.
class CDlgSpalten : public QWidget {
public:
    CDlgSpalten(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                QWidget* parent);

private:
    std::optional<std::size_t> Selected() const;
    void Refill();

    ColumnsPage m_page;
    QTreeWidget* m_list;
    QComboBox* m_type;
    QLineEdit* m_width;
    QLabel* m_rest;
};
