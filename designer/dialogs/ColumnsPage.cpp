/*
 * Edits a template's column list for a dialog page. Each column either has a fixed width in tenths
 * of a millimetre or takes the remaining width. Add, Insert, Replace and Delete change the
 * columns; Insert and Delete also reindex the row definitions so texts stay on their columns.
 * Every edit ends in Changed, which runs LayoutColumns, which places the columns side by side from
 * x = 0. Changed then runs FillColumnList, which rebuilds the number, type and width text of each
 * list line plus a summary of the rest.
 */
#include "designer/dialogs/ColumnsPage.h"

#include "designer/dialogs/ColumnIndexes.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "templates/file/TemplateFileFormat.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TenthsPerMillimetre = 10;

bool IsRemaining(const TemplateColumn& column)
{
    return column.Typ == ColumnsPage::RemainingWidth;
}

int ClampToInt(long long value)
{
    // Clamping keeps long sums from wrapping when stored in the int column fields.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Millimetres(long long tenths)
{
    return std::to_string(tenths / TenthsPerMillimetre) + " mm";
}

void Warn(std::string_view utf8Text)
{
    // The UTF-8 text is converted to the ANSI code page before the message box shows it.
    platform::ShowMessage(platform::AnsiFromUtf8(utf8Text), platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
}

} // namespace

ColumnsPage::ColumnsPage(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth)
    : m_columns(columns), m_rows(rows), m_workWidth(workWidth)
{
    LayoutColumns();
    FillColumnList();
}

TemplateColumn ColumnsPage::NewColumn(int type, const std::string& widthText) const
{
    // The text is in whole millimetres and is stored in tenths: "12" gives 120. The column spans 0
    // to its width until LayoutColumns places it.
    const long long width = static_cast<long long>(platform::ParseInt(widthText)) * TenthsPerMillimetre;
    return {type, 0, ClampToInt(width)};
}

void ColumnsPage::Add(int type, const std::string& widthText)
{
    m_columns.push_back(NewColumn(type, widthText));
    Changed();
}

void ColumnsPage::Insert(std::optional<std::size_t> selected, int type, const std::string& widthText)
{
    // An edit with no selection, or a selection past the end, is ignored.
    if (!selected || *selected >= m_columns.size())
        return;
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(*selected), NewColumn(type, widthText));
    // The rows must shift in the same step, or their texts would land on the newly inserted
    // column.
    ShiftColumnsFrom(m_rows, static_cast<int>(*selected));
    Changed();
}

void ColumnsPage::Replace(std::optional<std::size_t> selected, int type, const std::string& widthText)
{
    if (!selected || *selected >= m_columns.size())
        return;
    m_columns[*selected] = NewColumn(type, widthText);
    Changed();
}

void ColumnsPage::Delete(std::optional<std::size_t> selected)
{
    if (!selected || *selected >= m_columns.size())
        return;
    m_columns.erase(m_columns.begin() + static_cast<std::ptrdiff_t>(*selected));
    RemoveColumn(m_rows, static_cast<int>(*selected));
    Changed();
}

void ColumnsPage::Changed()
{
    LayoutColumns();
    FillColumnList();
}

long long ColumnsPage::Rest() const
{
    // Rest is the work width minus the fixed widths: 1800 minus 600 and 400 gives 800. It goes
    // negative when the fixed columns are wider than the work width.
    long long rest = m_workWidth;
    for (const TemplateColumn& column : m_columns)
        if (!IsRemaining(column))
            rest -= templatefile::Extent(column.left, column.right);
    return rest;
}

void ColumnsPage::LayoutColumns()
{
    const long long rest = Rest();
    long long x = 0;
    for (TemplateColumn& column : m_columns) {
        long long width = templatefile::Extent(column.left, column.right);
        if (IsRemaining(column)) {
            if (rest <= 0)
                Warn("Variable Spalte hat Breite 0");
            // The remaining column takes the rest even when it is zero or negative. A second
            // remaining column would also get the whole rest.
            width = rest;
        }
        column.left = ClampToInt(x);
        column.right = ClampToInt(x + width);
        // Each column starts at the previous one's clamped right edge, so columns abut without
        // gaps.
        x = column.right;
    }
}

void ColumnsPage::FillColumnList()
{
    m_lines.clear();
    std::optional<std::size_t> remaining;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const TemplateColumn& column = m_columns[i];
        ColumnLine& line = m_lines.emplace_back();
        line.number = std::to_string(i + 1);
        if (IsRemaining(column)) {
            // The warning repeats on every rebuild, and the last remaining column found is the one
            // that gets the auto width.
            if (remaining)
                Warn("Es darf nur eine Restbreite-Spalte vorkommen!");
            remaining = i;
            line.type = "Restbreite";
        } else {
            line.type = "Fest";
            line.width = Millimetres(templatefile::Extent(column.left, column.right));
        }
    }
    const long long rest = Rest();
    // A remaining column absorbs the rest, so the summary shows 0 mm. Millimetres truncates: 125
    // tenths shows as "12 mm".
    if (remaining) {
        m_lines[*remaining].width = "auto: " + Millimetres(rest);
        m_restText = "Restbreite: " + Millimetres(0);
    } else {
        m_restText = "Restbreite: " + Millimetres(rest);
    }
}
