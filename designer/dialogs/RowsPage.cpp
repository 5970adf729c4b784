/*
 * Edits a working row of texts and lines kept apart from the document's rows, and writes it back
 * only in SaveRowDefinition. Row types are matched to definitions by the pair of plug-in type and
 * position id from RowTypeEntries, and the type list is rebuilt after each save so its "X" marks
 * stay current. Columns are shown and typed from 1 but stored from 0, and distances before and
 * after are typed in whole millimetres but stored in tenths. The number fields are read through
 * ReadControls, which shows its messages and refuses the whole operation when any field is bad.
 */
#include "designer/dialogs/RowsPage.h"

#include "core/strings/FormatText.h"
#include "designer/dialogs/FontLine.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "templates/file/TemplateFileWriter.h"
#include "templates/file/TemplateRowKeys.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TenthsPerMillimetre = 10;
constexpr int MinColumn = 1;
constexpr int MaxColumn = 100;
// The largest millimetre count whose tenths still fit in int: a typed 300000000 is clamped to
// 214748364 mm, which gives 2147483640 tenths.
constexpr int MaxDistanceMillimetres = std::numeric_limits<int>::max() / TenthsPerMillimetre;

// Only 1 shows "rechts"; 0 and any other value show "links".
const char* AdjustName(int adjust)
{
    return adjust == 1 ? "rechts" : "links";
}

} // namespace

// The default font seeds the editor's font before ResetEditor, which leaves WorkingFont and the
// distances alone. The type list is built here, so it is ready before any selection.
RowsPage::RowsPage(std::vector<RowDefinition>& rows, const LogFont& defaultFont) : m_rows(rows)
{
    WorkingFont = defaultFont;
    ResetEditor();
    Before = After = "0";
    BuildRowTypeLines();
}

// Gives one line per entry of RowTypeEntries, in that order, with a linear search of m_rows for
// each entry.
void RowsPage::BuildRowTypeLines()
{
    m_rowTypeLines.clear();
    for (std::size_t i = 0; i < RowTypeEntries().size(); ++i)
        m_rowTypeLines.push_back({std::string(RowTypeEntries()[i].name), FindDefinition(i) ? "X" : ""});
}

// Finds the first definition with the same key. rowType must be a valid index into RowTypeEntries,
// because it is not checked here. The pointer points into m_rows, so any insertion into m_rows or
// erase from it makes the pointer invalid.
RowDefinition* RowsPage::FindDefinition(std::size_t rowType)
{
    const RowTypeEntry& key = RowTypeEntries()[rowType];
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const RowDefinition& row) {
        return row.PlugInTyp == key.PlugInTyp && row.PlugInPositionID == key.PlugInPositionID;
    });
    return found == m_rows.end() ? nullptr : &*found;
}

void RowsPage::SelectRowType(std::optional<std::size_t> index)
{
    // An index past the table counts as no selection.
    m_selectedRowType = index && *index < RowTypeEntries().size() ? index : std::nullopt;
    // With AutoRead off the working row is kept, so it can be saved under the newly selected type.
    if (!AutoRead || !m_selectedRowType)
        return;
    m_texts.clear();
    m_lines.clear();
    m_selectedElement.reset();
    const RowDefinition* definition = FindDefinition(*m_selectedRowType);
    // Stored tenths show as whole millimetres with the remainder cut off, so 125 shows as 12.
    // Without a definition both distances read 0 and the working row stays empty.
    Before = std::to_string(definition ? definition->DistanceBefore / TenthsPerMillimetre : 0);
    After = std::to_string(definition ? definition->DistanceAfter / TenthsPerMillimetre : 0);
    if (definition) {
        m_texts = definition->Texts;
        m_lines = definition->Lines;
    }
}

std::vector<ElementLine> RowsPage::ElementLines() const
{
    std::vector<ElementLine> lines;
    // Texts come first. An element index below the text count is a text, and a higher index minus
    // that count indexes m_lines; SelectElement and RemoveSelectedElement rely on this order.
    for (const RowText& text : m_texts)
        lines.push_back({"Text", std::to_string(text.FromColumn + 1LL), std::to_string(text.ToColumn + 1LL), text.Value,
                         text.Font.lfFaceName + " " + std::to_string(text.Font.lfHeight) + ", " +
                             AdjustName(text.Adjust) + FontMarks(text.Font)});
    for (const RowLine& line : m_lines)
        lines.push_back({"Linie", std::to_string(line.FromColumn + 1LL), std::to_string(line.ToColumn + 1LL),
                         "Linienbreite:" + std::to_string(line.SizePixel) + " Pixel",
                         "Abstand oben:" + platform::FormatFixed(line.PosY / 10.0, 1) + " mm"});
    return lines;
}

void RowsPage::ResetEditor()
{
    Kind = TextElement;
    From = To = "1";
    LineWidth = "1";
    UpperDistance = "0";
    Text.clear();
    Adjust = 0;
}

void RowsPage::SelectElement(std::optional<std::size_t> index)
{
    // Resetting first leaves blank defaults when the index is cleared or invalid. WorkingFont is
    // not reset, so after a line is selected the last text's font stays in the editor.
    ResetEditor();
    m_selectedElement = index && *index < m_texts.size() + m_lines.size() ? index : std::nullopt;
    if (!m_selectedElement)
        return;
    if (*m_selectedElement < m_texts.size()) {
        const RowText& text = m_texts[*m_selectedElement];
        Kind = TextElement;
        From = std::to_string(text.FromColumn + 1LL);
        To = std::to_string(text.ToColumn + 1LL);
        Text = text.Value;
        // A stored Adjust other than 1 loads as 0.
        Adjust = text.Adjust == 1 ? 1 : 0;
        WorkingFont = text.Font;
    } else {
        const RowLine& line = m_lines[*m_selectedElement - m_texts.size()];
        Kind = LineElement;
        From = std::to_string(line.FromColumn + 1LL);
        To = std::to_string(line.ToColumn + 1LL);
        LineWidth = std::to_string(line.SizePixel);
        // Here PosY stays in raw tenths, while the element list shows it in millimetres.
        UpperDistance = std::to_string(line.PosY);
    }
}

std::optional<RowsPage::EditorValues> RowsPage::ReadControls() const
{
    // Each refusal ends with the general error message. An optional specific warning comes first,
    // and an empty message skips it.
    const auto refuse = [](const std::string& message) -> std::optional<EditorValues> {
        if (!message.empty())
            platform::ShowMessage(message, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        platform::ShowMessage("Fehler", platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return std::nullopt;
    };
    // All six fields are parsed for either kind, so a bad line width or distance also blocks
    // adding a text or saving the row.
    const std::optional<int> numbers[] = {platform::ParseTypedWholeNumber(From),
                                          platform::ParseTypedWholeNumber(To),
                                          platform::ParseTypedWholeNumber(LineWidth),
                                          platform::ParseTypedWholeNumber(UpperDistance),
                                          platform::ParseTypedWholeNumber(Before),
                                          platform::ParseTypedWholeNumber(After)};
    // The dialog has named a field without a number already.
    if (std::ranges::any_of(numbers, [](const std::optional<int>& number) { return !number; }))
        return refuse({});
    // Only the columns are range-checked; line width and upper distance are taken as typed,
    // including negative values.
    for (const int column : {*numbers[0], *numbers[1]})
        if (column < MinColumn || column > MaxColumn)
            return refuse(FormatText("Geben Sie eine ganze Zahl zwischen %d und %d ein.", MinColumn, MaxColumn));
    // Typed millimetres become tenths after clamping, so -5 becomes -50.
    const auto distance = [](int millimetres) {
        return std::clamp(millimetres, -MaxDistanceMillimetres, MaxDistanceMillimetres) * TenthsPerMillimetre;
    };
    return EditorValues{*numbers[0], *numbers[1], *numbers[2], *numbers[3], distance(*numbers[4]),
                        distance(*numbers[5])};
}

void RowsPage::AppendElement(const EditorValues& values)
{
    if (Kind == TextElement) {
        RowText text;
        text.FromColumn = values.from - 1;
        text.ToColumn = values.to - 1;
        text.Adjust = Adjust;
        text.Value = TemplateValueLine(Text);
        text.Font = WorkingFont;
        m_texts.push_back(std::move(text));
    } else {
        m_lines.push_back({values.from - 1, values.to - 1, values.upperDistance, values.lineWidth});
    }
}

void RowsPage::AddElement()
{
    if (const auto values = ReadControls()) {
        AppendElement(*values);
        m_selectedElement.reset(); // the list is refilled without a selection
    }
}

void RowsPage::ReplaceElement()
{
    if (!m_selectedElement)
        return;
    const auto values = ReadControls();
    if (!values)
        return;
    // Kind is the editor's current choice and can differ from the selected element's kind.
    const bool selectedIsText = *m_selectedElement < m_texts.size();
    if (selectedIsText && Kind == TextElement) {
        RowText& text = m_texts[*m_selectedElement];
        text.FromColumn = values->from - 1;
        text.ToColumn = values->to - 1;
        text.Adjust = Adjust;
        text.Value = TemplateValueLine(Text);
        text.Font = WorkingFont;
    } else if (!selectedIsText && Kind == LineElement) {
        m_lines[*m_selectedElement - m_texts.size()] = {values->from - 1, values->to - 1, values->upperDistance,
                                                       values->lineWidth};
    } else {
        // When the kind changes, the new element goes to the end of its own list instead of taking
        // the old element's place.
        RemoveSelectedElement();
        AppendElement(*values);
    }
    m_selectedElement.reset();
}

void RowsPage::RemoveSelectedElement()
{
    // The caller must ensure there is a selection. The index is split at the text count, as in
    // ElementLines.
    const std::size_t index = *m_selectedElement;
    if (index < m_texts.size())
        m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(index));
    else
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index - m_texts.size()));
    m_selectedElement.reset();
}

void RowsPage::DeleteElement()
{
    if (m_selectedElement)
        RemoveSelectedElement();
}

void RowsPage::SaveRowDefinition()
{
    // ReadControls runs before the row-type check, so field messages show even when no row type is
    // selected.
    const auto values = ReadControls();
    if (!values || !m_selectedRowType)
        return;
    const RowTypeEntry& key = RowTypeEntries()[*m_selectedRowType];
    if (RowDefinition* definition = FindDefinition(*m_selectedRowType)) {
        // The pointer's offset from data() gives the index of the definition to erase.
        if (NotDefined) {
            m_rows.erase(m_rows.begin() + (definition - m_rows.data()));
        } else {
            definition->Texts = m_texts;
            definition->Lines = m_lines;
            definition->DistanceBefore = values->before;
            definition->DistanceAfter = values->after;
        }
    } else if (!NotDefined) {
        // A new definition is appended at the end of m_rows. With NotDefined set and no definition
        // present, nothing changes.
        m_rows.push_back({key.PlugInTyp, key.PlugInPositionID, values->before, values->after, m_texts, m_lines});
    }
    // The marks are rebuilt after every save, since a definition may have been added or removed;
    // the working row is kept.
    BuildRowTypeLines();
}
