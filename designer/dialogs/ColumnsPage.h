#pragma once

#include "designer/document/DesignerRecords.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One line of the column list: number, type and width texts (Windows-1252).
struct ColumnLine {
    std::string number;
    std::string type;
    std::string width;
};

// The columns page of the work-area dialog: it edits the document's columns in place and lays them out from
// the work area's left edge without gaps after every change. Row texts and lines keep naming the columns they
// were placed on when columns are inserted or deleted.
class ColumnsPage {
public:
    static constexpr int FixedWidth = 0;
    static constexpr int RemainingWidth = 1;

    ColumnsPage(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth);

    // A column of the type chosen (FixedWidth or RemainingWidth) and the width typed in whole millimetres
    // (a text that is no number gives 0) ...
    void Add(int type, const std::string& widthText);
    // ... inserted before the selected column, replacing it, or the selected column removed; nothing without
    // a selection.
    void Insert(std::optional<std::size_t> selected, int type, const std::string& widthText);
    void Replace(std::optional<std::size_t> selected, int type, const std::string& widthText);
    void Delete(std::optional<std::size_t> selected);

    // Rebuilds the list lines and the text of the remaining width; warns when more than one column takes the
    // remaining width.
    void FillColumnList();
    const std::vector<ColumnLine>& Lines() const { return m_lines; }
    // "Restbreite: %.1d mm".
    const std::string& RestText() const { return m_restText; }

    // The widths of the fixed columns from the work width, the remaining width to its columns (warning when
    // none is left), then every column placed after the one before it.
    void LayoutColumns();

private:
    long long Rest() const;
    TemplateColumn NewColumn(int type, const std::string& widthText) const;
    void Changed();

    std::vector<TemplateColumn>& m_columns;
    std::vector<RowDefinition>& m_rows;
    int m_workWidth;
    std::vector<ColumnLine> m_lines;
    std::string m_restText;
};
