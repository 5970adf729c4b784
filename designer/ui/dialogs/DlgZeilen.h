#pragma once

#include "designer/dialogs/RowsPage.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

// Page 135 of the work-area dialog: the row definition of each row type, built from text and line elements.
class CDlgZeilen : public QWidget {
public:
    CDlgZeilen(std::vector<RowDefinition>& rows, const LogFont& defaultFont, QWidget* parent);

private:
    // The controls into the page before an operation, and the page back into the controls after it.
    void TakeControls();
    void ShowControls();
    void ShowRowTypes();
    void ShowElements();
    // Every number field holds a whole number; else the field is named, "Fehler" follows and false.
    bool NumbersTyped();
    // Runs a page operation between taking and showing the controls.
    template <typename Operation>
    void Run(Operation operation);

    RowsPage m_page;
    QTreeWidget* m_rowTypes;
    QCheckBox* m_autoRead;
    QTreeWidget* m_elements;
    QRadioButton* m_textKind;
    QRadioButton* m_lineKind;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QPlainTextEdit* m_text;
    QComboBox* m_adjust;
    QLineEdit* m_lineWidth;
    QLineEdit* m_upperDistance;
    QLineEdit* m_before;
    QLineEdit* m_after;
    QCheckBox* m_notDefined;
};
