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

// Of the elements below a count, those whose sections the file holds cost nothing: the file's size bounds
// them. The others read as defaults and cost the file nothing, so all of them together are cut to a budget;
// a present section is read when the defaults before it fit.
class DefaultsBudget {
public:
    // How many of count elements to read, given the ascending indexes of the sections present; a negative
    // count counts as 0.
    int Take(int count, const std::vector<int>& present)
    {
        const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
        std::size_t granted = std::min(wanted, m_left);
        std::size_t held = 0;
        // A present section below the end frees the default counted for it; one right at the end adds itself.
        for (const int index : present) {
            const auto at = static_cast<std::size_t>(index);
            if (at > granted || at >= wanted)
                break;
            ++held;
            granted = std::min(wanted, granted + 1);
        }
        m_left -= granted - held;
        return static_cast<int>(granted);
    }

private:
    std::size_t m_left = MaxTemplateDefaultElements;
};

const std::vector<int>& SectionsOfRow(const std::unordered_map<int, std::vector<int>>& elements, int row)
{
    static const std::vector<int> none;
    const auto found = elements.find(row);
    return found == elements.end() ? none : found->second;
}

class SectionReader {
public:
    SectionReader(const platform::IniFile& file, std::string section) : m_file(file), m_section(std::move(section)) {}

    int Int(const char* key, int defaultValue = 0) const { return m_file.GetInt(m_section, key, defaultValue); }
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

TemplateRowDef ReadRow(const platform::IniFile& file, int row, const TemplateSections& sections,
                       DefaultsBudget& budget)
{
    const SectionReader section(file, RowSection(row));
    TemplateRowDef definition;
    definition.PlugInTyp = section.Int("PlugInTyp");
    definition.PlugInPositionID = section.Int("PlugInPositionID");
    definition.DistanceBefore = section.Int("DistanceBefore");
    definition.DistanceAfter = section.Int("DistanceAfter");
    const int texts = budget.Take(section.Int("NrOfColumns"), SectionsOfRow(sections.RowTexts, row));
    const int lines = budget.Take(section.Int("NrOfLines"), SectionsOfRow(sections.RowLines, row));
    for (int i = 0; i < texts; ++i)
        definition.Texts.push_back(ReadRowText(SectionReader(file, RowTextSection(row, i))));
    for (int i = 0; i < lines; ++i)
        definition.Lines.push_back(ReadRowLine(SectionReader(file, RowLineSection(row, i))));
    return definition;
}

template <typename Element, typename ReadElement, typename SectionName>
void ReadList(std::vector<Element>& list, int count, SectionName sectionName, ReadElement readElement,
              const platform::IniFile& file)
{
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        list.push_back(readElement(SectionReader(file, sectionName(i))));
}

} // namespace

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
    if ((!header.idMatches || !header.versionMatches) && !(acceptHeader && acceptHeader(header)))
        return false;

    const TemplateFileContent defaults;
    content.Height = general.Int("Height", defaults.Height);
    content.Width = general.Int("Width", defaults.Width);
    const TemplateSections sections = FindTemplateSections(file);
    DefaultsBudget fontBudget;
    const int fonts = fontBudget.Take(general.Int("NrOfFonts"), sections.Fonts);
    DefaultsBudget budget;
    const int site1 = budget.Take(general.Int("NrOfSiteObjects1"), sections.Site1Objects);
    const int site2 = budget.Take(general.Int("NrOfSiteObjects2"), sections.Site2Objects);
    const int columns = budget.Take(general.Int("NrOfWorkAreaColumns"), sections.Columns);
    const int rows = budget.Take(general.Int("NrOfRows"), sections.Rows);

    ReadList(content.Fonts, fonts, FontSection, ReadFont, file);
    content.WorkAreaSite1 = SectionReader(file, WorkAreaSite1).Rect();
    content.WorkAreaSite2 = SectionReader(file, WorkAreaSite2).Rect();
    ReadList(content.Site1Objects, site1, [](int i) { return SiteObjectSection(1, i); }, ReadField, file);
    ReadList(content.Site2Objects, site2, [](int i) { return SiteObjectSection(2, i); }, ReadField, file);
    ReadList(content.Columns, columns, ColumnSection, ReadColumn, file);
    content.Rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        content.Rows.push_back(ReadRow(file, row, sections, budget));
    return true;
}
