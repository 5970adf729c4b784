/*
 * Loads a print template from an INI-style file and answers lookups on it: the row definition for
 * a plug-in type and position id, and the horizontal span of a range of columns. Every read starts
 * from an empty template. After reading, it records whether any row text uses the source position
 * number placeholder.
 */
#include "output/template/PrintTemplate.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "designer/templatefile/TemplateFileReader.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

bool CPrintTemplate::ReadTemplate(const std::filesystem::path& path)
{
    Clear();
    const std::string shownPath = platform::AnsiFromPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        platform::ShowMessage(FormatText(LoadMainString(4023), shownPath));
        return false;
    }
    const platform::IniFile file(path);
    // The header passed in is ignored; only the user's Yes lets reading go on.
    const auto askOnce = [&shownPath](const TemplateHeader&) {
        return platform::ShowMessage(FormatText(LoadMainString(4024), shownPath), platform::MessageButtons::YesNo,
                                     platform::MessageIcon::Error) == platform::MessageAnswer::Yes;
    };
    if (!ReadTemplateFile(file, *this, askOnce))
        return false;
    // The flag becomes true as soon as any text of any row contains the placeholder, and it stays
    // true.
    for (const TemplateRowDef& row : Rows)
        for (const TemplateRowText& text : row.Texts)
            UsesSourcePosNr = UsesSourcePosNr || text.Value.find("#POS_UNITS_SOURCEPOSNR#") != std::string::npos;
    return true;
}

// Looks for an exact match of type and id first. Unless exact is set, it falls back to the general
// row of type 0. Index is written only when a row is found.
bool CPrintTemplate::FindRowDefinition(int plugInTyp, int plugInPositionId, std::size_t& index, bool exact) const
{
    const auto find = [this, &index](int typ, int id) {
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            if (Rows[i].PlugInTyp == typ && Rows[i].PlugInPositionID == id) {
                index = i;
                return true;
            }
        }
        return false;
    };
    if (find(plugInTyp, plugInPositionId))
        return true;
    return !exact && find(0, TemplateRowKey::General);
}

// The rect runs from the left edge of column from to the right edge of column to, with top and
// bottom 0; both indexes must lie within Columns.
bool CPrintTemplate::GetColumnRect(int from, int to, TemplateRect& rect) const
{
    const auto valid = [this](int column) { return column >= 0 && static_cast<std::size_t>(column) < Columns.size(); };
    if (!valid(from) || !valid(to))
        return false;
    rect = {Columns[static_cast<std::size_t>(from)].left, 0, Columns[static_cast<std::size_t>(to)].right, 0};
    return true;
}

void CPrintTemplate::Clear()
{
    Fonts.clear();
    Site1Objects.clear();
    Site2Objects.clear();
    Columns.clear();
    Rows.clear();
    UsesSourcePosNr = false;
}
