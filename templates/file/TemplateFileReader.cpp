/*
 * Reads a print template file into a TemplateFileContent through an INI file reader; any missing
 * key reads as its default. ReadTemplateFile checks the GENERAL header and reads the sheet size.
 * It then has FindTemplateSections list which numbered sections exist, and CountElements decides
 * how many elements each list gets within the defaults budget. Each list is read index by index
 * through a SectionReader. Rows whose section exists get their counted texts and lines; the other
 * rows get neither.
 */
#include "templates/file/TemplateFileReader.h"

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "templates/file/TemplateFileFormat.h"
#include "templates/file/TemplateSections.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

using namespace templatefile;

namespace {

// How many elements of one list to read: the list's count and the ascending indexes of its sections that the
// file holds.
struct ElementCount {
    // A negative count means an empty list. present is held by reference, so the vector it names
    // must outlive this object.
    ElementCount(int count, const std::vector<int>& present)
        : wanted(static_cast<std::size_t>(std::max(count, 0))), present(present)
    {
    }

    std::size_t wanted;
    const std::vector<int>& present;
    // How many elements the list will hold. It only grows, and the two budget passes keep it at or
    // below wanted.
    std::size_t read = 0;
};

// Present sections cost nothing: the file's size bounds them. Missing ones read as defaults and cost the file
// nothing, so they share a budget, in two passes over the file's lists: first the missing sections that lie
// before a present one, which that one needs for its index; then the defaults beyond a list's last present
// section, with what the first pass left.
class DefaultsBudget {
public:
    // First pass: the list up to its last present section below the count, unless the missing sections
    // before one no longer fit; the list then ends before that one.
    void TakeUpToLastPresent(ElementCount& list)
    {
        // present is ascending, so at is never below read. Example with wanted 5, present {1,3}
        // and a full budget: index 1 charges 1 and read becomes 2; index 3 charges 1 and read
        // becomes 4. The default at index 4 is left to the second pass.
        for (const int index : list.present) {
            const auto at = static_cast<std::size_t>(index);
            // A section at or beyond the count is never read. A gap that no longer fits ends the
            // list before that section, since its index needs every element before it.
            if (at >= list.wanted || at - list.read > m_left)
                break;
            m_left -= at - list.read;
            list.read = at + 1;
        }
    }

    // Second pass: defaults up to the count. None of them can reach a present section that the first pass
    // left out, since the gap before it did not fit then.
    void TakeDefaultsBeyond(ElementCount& list)
    {
        // Cannot underflow, because the first pass sets read to at + 1 only for at below wanted.
        const std::size_t more = std::min(list.wanted - list.read, m_left);
        m_left -= more;
        list.read += more;
    }

private:
    // Each instance starts full. CountElements gives the font table one budget and all other lists
    // a second one.
    std::size_t m_left = MaxTemplateDefaultElements;
};

const std::vector<int>& SectionsOfRow(const std::unordered_map<int, std::vector<int>>& elements, int row)
{
    // A static empty vector, so the reference that ElementCount keeps stays valid after return.
    static const std::vector<int> none;
    const auto found = elements.find(row);
    return found == elements.end() ? none : found->second;
}

class SectionReader {
public:
    SectionReader(const platform::IniFile& file, std::string section) : m_file(file), m_section(std::move(section)) {}

    int Int(const char* key, int defaultValue = 0) const { return m_file.GetInt(m_section, key, defaultValue); }
    // The cast keeps the low 8 bits, so 300 in a file reads as 44.
    std::uint8_t Byte(const char* key, int defaultValue) const { return static_cast<std::uint8_t>(Int(key, defaultValue)); }
    std::string Text(const char* key, std::string_view defaultValue = {},
                     std::size_t bufferSize = ValueBufferSize) const
    {
        return m_file.GetString(m_section, key, defaultValue, bufferSize);
    }
    TemplateRect Rect() const
    {
        const int x = Int("PosX");
        const int y = Int("PosY");
        // The far edges wrap like FarEdge, so the writer's Extent gives back the width and height
        // read.
        return {x, y, FarEdge(x, Int("Width")), FarEdge(y, Int("Height"))};
    }

private:
    const platform::IniFile& m_file;
    std::string m_section;
};

LogFont ReadFont(const SectionReader& section)
{
    const LogFont defaults;
    LogFont font;
    // The file stores the height in points under this key, not under lfHeight.
    font.lfHeight = section.Int("lfHeightPoints", defaults.lfHeight);
    font.lfWidth = section.Int("lfWidth", defaults.lfWidth);
    font.lfEscapement = section.Int("lfEscapement", defaults.lfEscapement);
    font.lfOrientation = section.Int("lfOrientation", defaults.lfOrientation);
    font.lfWeight = section.Int("lfWeight", defaults.lfWeight);
    font.lfItalic = section.Byte("lfItalic", defaults.lfItalic);
    font.lfUnderline = section.Byte("lfUnderline", defaults.lfUnderline);
    font.lfStrikeOut = section.Byte("lfStrikeOut", defaults.lfStrikeOut);
    font.lfCharSet = section.Byte("lfCharSet", defaults.lfCharSet);
    font.lfOutPrecision = section.Byte("lfOutPrecision", defaults.lfOutPrecision);
    font.lfClipPrecision = section.Byte("lfClipPrecision", defaults.lfClipPrecision);
    font.lfQuality = section.Byte("lfQuality", defaults.lfQuality);
    font.lfPitchAndFamily = section.Byte("lfPitchAndFamily", defaults.lfPitchAndFamily);
    // A buffer of 32 gives at most the 31 characters that LogFont allows; a longer name comes back
    // cut.
    font.lfFaceName = section.Text("lfFaceName", defaults.lfFaceName, LogFont::MaxFaceNameLength + 1);
    return font;
}

TemplateField ReadField(const SectionReader& section)
{
    TemplateField field;
    field.rect = section.Rect();
    field.FontNr = section.Int("FontNr");
    field.TextAdjust = section.Int("TextAdjust");
    field.IsPicture = section.Int("IsPicture");
    field.Value = section.Text("Value");
    return field;
}

TemplateColumn ReadColumn(const SectionReader& section)
{
    TemplateColumn column;
    column.Typ = section.Int("Typ");
    column.left = section.Int("PosX");
    column.right = FarEdge(column.left, section.Int("Width"));
    return column;
}

TemplateRowText ReadRowText(const SectionReader& section)
{
    return {section.Int("FromColumn"), section.Int("ToColumn"), section.Int("Adjust"), section.Int("FontNr"),
            section.Text("Value")};
}

TemplateRowLine ReadRowLine(const SectionReader& section)
{
    return {section.Int("FromColumn"), section.Int("ToColumn"), section.Int("PosY"), section.Int("SizePixel")};
}

// A row's own keys and as many of its elements as counted.
TemplateRowDef ReadRow(const platform::IniFile& file, int row, std::size_t texts, std::size_t lines)
{
    const SectionReader section(file, RowSection(row));
    TemplateRowDef definition;
    definition.PlugInTyp = section.Int("PlugInTyp");
    definition.PlugInPositionID = section.Int("PlugInPositionID");
    definition.DistanceBefore = section.Int("DistanceBefore");
    definition.DistanceAfter = section.Int("DistanceAfter");
    for (std::size_t i = 0; i < texts; ++i)
        definition.Texts.push_back(ReadRowText(SectionReader(file, RowTextSection(row, static_cast<int>(i)))));
    for (std::size_t i = 0; i < lines; ++i)
        definition.Lines.push_back(ReadRowLine(SectionReader(file, RowLineSection(row, static_cast<int>(i)))));
    return definition;
}

template <typename Element, typename ReadElement, typename SectionName>
void ReadList(std::vector<Element>& list, std::size_t count, SectionName sectionName, ReadElement readElement,
              const platform::IniFile& file)
{
    // count is already bounded by the budget, so a huge count in the file cannot reserve unbounded
    // memory.
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(readElement(SectionReader(file, sectionName(static_cast<int>(i)))));
}

// A row whose section the file holds, with the counts of its elements. Rows made of defaults have none.
struct RowElementCounts {
    int row;
    ElementCount texts;
    ElementCount lines;
};

struct ElementCounts {
    ElementCount fonts;
    ElementCount site1;
    ElementCount site2;
    ElementCount columns;
    ElementCount rows;
    std::vector<RowElementCounts> presentRows; // ascending, those below the rows read
};

// The order of calls matters. It charges every gap before a present section in every list first,
// and only then the trailing defaults. That way an early list's trailing defaults cannot starve a
// later list's present sections.
ElementCounts CountElements(const platform::IniFile& file, const SectionReader& general,
                            const TemplateSections& sections)
{
    ElementCounts counts{{general.Int("NrOfFonts"), sections.Fonts},
                         {general.Int("NrOfSiteObjects1"), sections.Site1Objects},
                         {general.Int("NrOfSiteObjects2"), sections.Site2Objects},
                         {general.Int("NrOfWorkAreaColumns"), sections.Columns},
                         {general.Int("NrOfRows"), sections.Rows},
                         {}};
    DefaultsBudget fontBudget;
    fontBudget.TakeUpToLastPresent(counts.fonts);
    fontBudget.TakeDefaultsBeyond(counts.fonts);

    DefaultsBudget budget;
    ElementCount* const lists[] = {&counts.site1, &counts.site2, &counts.columns, &counts.rows};
    for (ElementCount* list : lists)
        budget.TakeUpToLastPresent(*list);
    for (const int row : sections.Rows) {
        // sections.Rows is ascending, so every later row also lies beyond the rows that will be
        // read. Their element counts are never looked at and cost nothing.
        if (static_cast<std::size_t>(row) >= counts.rows.read)
            break;
        const SectionReader section(file, RowSection(row));
        counts.presentRows.push_back({row,
                                      {section.Int("NrOfColumns"), SectionsOfRow(sections.RowTexts, row)},
                                      {section.Int("NrOfLines"), SectionsOfRow(sections.RowLines, row)}});
    }
    // Row elements are charged after all top-level gaps, in row order, texts before lines, as the
    // header's comment describes.
    for (RowElementCounts& row : counts.presentRows) {
        budget.TakeUpToLastPresent(row.texts);
        budget.TakeUpToLastPresent(row.lines);
    }
    for (ElementCount* list : lists)
        budget.TakeDefaultsBeyond(*list);
    for (RowElementCounts& row : counts.presentRows) {
        budget.TakeDefaultsBeyond(row.texts);
        budget.TakeDefaultsBeyond(row.lines);
    }
    return counts;
}

} // namespace

// The lists are cleared first, so a refused file leaves them empty. Sheet size and work areas stay
// untouched until they are read.
bool ReadTemplateFile(const platform::IniFile& file, TemplateFileContent& content,
                      const AcceptTemplateHeader& acceptHeader)
{
    content.Fonts.clear();
    content.Site1Objects.clear();
    content.Site2Objects.clear();
    content.Columns.clear();
    content.Rows.clear();

    const SectionReader general(file, General);
    const TemplateHeader header{platform::EqualsNoCase(general.Text("ID"), FileId),
                                general.Int("Version") == FileVersion};
    // acceptHeader is asked only on a mismatch. An empty std::function tests false, so without one
    // any mismatch refuses the file.
    if ((!header.idMatches || !header.versionMatches) && !(acceptHeader && acceptHeader(header)))
        return false;

    const TemplateFileContent defaults;
    // A file without these keys gets A4, 2100 by 2970 tenths of a millimetre.
    content.Height = general.Int("Height", defaults.Height);
    content.Width = general.Int("Width", defaults.Width);
    const TemplateSections sections = FindTemplateSections(file);
    const ElementCounts counts = CountElements(file, general, sections);

    ReadList(content.Fonts, counts.fonts.read, FontSection, ReadFont, file);
    // A missing work area section reads as a rectangle of zeros.
    content.WorkAreaSite1 = SectionReader(file, WorkAreaSite1).Rect();
    content.WorkAreaSite2 = SectionReader(file, WorkAreaSite2).Rect();
    ReadList(content.Site1Objects, counts.site1.read, [](int i) { return SiteObjectSection(1, i); }, ReadField,
             file);
    ReadList(content.Site2Objects, counts.site2.read, [](int i) { return SiteObjectSection(2, i); }, ReadField,
             file);
    ReadList(content.Columns, counts.columns.read, ColumnSection, ReadColumn, file);
    content.Rows.reserve(counts.rows.read);
    // presentRows is ascending and holds only rows below counts.rows.read, so this iterator
    // advances in step with row and meets each entry once.
    auto present = counts.presentRows.begin();
    for (int row = 0; static_cast<std::size_t>(row) < counts.rows.read; ++row) {
        if (present != counts.presentRows.end() && present->row == row) {
            content.Rows.push_back(ReadRow(file, row, present->texts.read, present->lines.read));
            ++present;
        } else {
            // A row without its own section has no element counts, so it reads with defaults and
            // no texts or lines.
            content.Rows.push_back(ReadRow(file, row, 0, 0));
        }
    }
    return true;
}
