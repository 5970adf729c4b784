/*
 * Reads a print template and answers lookups on it. Read clears the template, fills it and notes
 * whether any row text uses the source position number. FindRowDefinition searches the rows by key
 * and can fall back to the general row. GetColumnRect spans a range of columns.
 */
#include "templates/model/PrintTemplate.h"

bool CPrintTemplate::Read(const platform::IniFile& file, const AcceptTemplateHeader& acceptHeader)
{
    // Clearing first means a refused file leaves no fonts, fields, columns or rows from an earlier
    // read.
    Clear();
    if (!ReadTemplateFile(file, *this, acceptHeader))
        return false;
    for (const TemplateRowDef& row : Rows)
        for (const TemplateRowText& text : row.Texts)
            UsesSourcePosNr = UsesSourcePosNr || text.Value.find("#POS_UNITS_SOURCEPOSNR#") != std::string::npos;
    return true;
}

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
    // The fallback is the first row with key (0, General), and it is tried only when exact is
    // false.
    return !exact && find(0, TemplateRowKey::General);
}

bool CPrintTemplate::GetColumnRect(int from, int to, TemplateRect& rect) const
{
    const auto valid = [this](int column) { return column >= 0 && static_cast<std::size_t>(column) < Columns.size(); };
    if (!valid(from) || !valid(to))
        return false;
    // With columns 300 wide starting at 0, from 2 and to 4 give {600, 0, 1500, 0}. On false, rect
    // is left untouched because the check returns first.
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
