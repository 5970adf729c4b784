#pragma once

#include "output/columns/ColumnFormats.h"

#include <QDialog>

#include <array>
#include <vector>

class CColorComboBox;
class CColorScheme;
class QCheckBox;
class QLabel;
class QLineEdit;

// Dialog 175 "Spaltentypen definieren": a name and an export format for each export column (at most ten), and
// in text mode the text qualifier; the column names can be written as the first line. OK writes the names
// and formats into the caller's columns.
class CDlgSpaltentypen : public QDialog {
public:
    // The columns are edited in place and must outlive the dialog.
    CDlgSpaltentypen(ColumnTypesMode mode, std::vector<ExportColumn>& columns, const CColorScheme& scheme,
                     QWidget* parent);

    // Valid after OK.
    const ColumnTypesChoice& Choice() const { return m_choice; }

    void accept() override;

private:
    struct Row {
        QLineEdit* name;
        CColorComboBox* format;
    };

    ColumnTypesMode m_mode;
    std::vector<ExportColumn>& m_columns;
    ColumnTypesChoice m_choice;
    std::array<Row, ColumnTypeRowCount> m_rows{};
    CColorComboBox* m_qualifier;
    QLabel* m_qualifierLabel;
    QCheckBox* m_namesAsFirstLine;
};

// Shows dialog 175 over the active window with the program's colour scheme.
class DlgColumnTypesAsker : public ColumnTypesAsker {
public:
    explicit DlgColumnTypesAsker(const CColorScheme& scheme) : m_scheme(scheme) {}
    bool AskColumnTypes(ColumnTypesMode mode, std::vector<ExportColumn>& columns, ColumnTypesChoice& choice) override;

private:
    const CColorScheme& m_scheme;
};
