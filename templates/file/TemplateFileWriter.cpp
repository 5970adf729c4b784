/*
 * Writes a template's content as INI sections and keys, in the order the writer test expects byte
 * for byte. Section GENERAL comes first with the identity and one count per list, then fonts, the
 * two work areas, the fields of both pages, columns and rows. SectionWriter binds one section name
 * to the open IniFile so the element writers only name keys. WriteList walks a vector and derives
 * each section's name from the element's index. Nothing reaches the disk until the final Save.
 */
#include "templates/file/TemplateFileWriter.h"

#include "platform/IniFile.h"
#include "templates/file/TemplateFileFormat.h"

using namespace templatefile;

namespace {

// Only ever lives for one element: the file is held by reference, so it must outlive the writer.
class SectionWriter {
public:
    SectionWriter(platform::IniFile& file, std::string section) : m_file(file), m_section(std::move(section)) {}

    void Int(const char* key, int value) { m_file.WriteInt(m_section, key, value); }
    void Text(const char* key, std::string_view value) { m_file.WriteString(m_section, key, value); }
    // Keys go in the order PosX, PosY, Height, Width. Height and Width are extents from the edges,
    // not the right and bottom edges themselves. The writer test expects Width 2000 to come back
    // even when PosX 2147483000 plus that width wrapped past the int range on reading.
    void Rect(const TemplateRect& rect)
    {
        Int("PosX", rect.left);
        Int("PosY", rect.top);
        Int("Height", Extent(rect.top, rect.bottom));
        Int("Width", Extent(rect.left, rect.right));
    }

private:
    platform::IniFile& m_file;
    std::string m_section;
};

// Keys follow the file's font order, with the face name last. The font's lfHeight is stored under
// the key "lfHeightPoints".
void WriteFont(SectionWriter section, const LogFont& font)
{
    section.Int("lfHeightPoints", font.lfHeight);
    section.Int("lfWidth", font.lfWidth);
    section.Int("lfEscapement", font.lfEscapement);
    section.Int("lfOrientation", font.lfOrientation);
    section.Int("lfWeight", font.lfWeight);
    section.Int("lfItalic", font.lfItalic);
    section.Int("lfUnderline", font.lfUnderline);
    section.Int("lfStrikeOut", font.lfStrikeOut);
    section.Int("lfCharSet", font.lfCharSet);
    section.Int("lfOutPrecision", font.lfOutPrecision);
    section.Int("lfClipPrecision", font.lfClipPrecision);
    section.Int("lfQuality", font.lfQuality);
    section.Int("lfPitchAndFamily", font.lfPitchAndFamily);
    section.Text("lfFaceName", font.lfFaceName);
}

// A picture field's Value is its image path, as the tests hold it, and it goes through the same
// line folding as text.
void WriteField(SectionWriter section, const TemplateField& field)
{
    section.Rect(field.rect);
    section.Int("FontNr", field.FontNr);
    section.Int("TextAdjust", field.TextAdjust);
    // Any nonzero IsPicture, such as 2 read from a hand-edited file, is stored as "1".
    section.Text("IsPicture", field.IsPicture ? "1" : "0");
    section.Text("Value", TemplateValueLine(field.Value));
}

void WriteColumn(SectionWriter section, const TemplateColumn& column)
{
    section.Int("Typ", column.Typ);
    section.Int("PosX", column.left);
    section.Int("Width", Extent(column.left, column.right));
}

// The row's counts come from the sizes of its vectors, so the element sections written below are
// exactly the ones those counts name. Texts go to the row's text sections (ROW0COLUMN0 in the
// tests) and lines to its line sections.
void WriteRow(platform::IniFile& file, int row, const TemplateRowDef& definition)
{
    SectionWriter section(file, RowSection(row));
    section.Int("PlugInTyp", definition.PlugInTyp);
    section.Int("PlugInPositionID", definition.PlugInPositionID);
    section.Int("DistanceBefore", definition.DistanceBefore);
    section.Int("DistanceAfter", definition.DistanceAfter);
    section.Int("NrOfColumns", static_cast<int>(definition.Texts.size()));
    section.Int("NrOfLines", static_cast<int>(definition.Lines.size()));
    for (int i = 0; i < static_cast<int>(definition.Texts.size()); ++i) {
        const TemplateRowText& text = definition.Texts[static_cast<std::size_t>(i)];
        SectionWriter element(file, RowTextSection(row, i));
        element.Int("FromColumn", text.FromColumn);
        element.Int("ToColumn", text.ToColumn);
        element.Int("Adjust", text.Adjust);
        element.Int("FontNr", text.FontNr);
        element.Text("Value", TemplateValueLine(text.Value));
    }
    for (int i = 0; i < static_cast<int>(definition.Lines.size()); ++i) {
        const TemplateRowLine& line = definition.Lines[static_cast<std::size_t>(i)];
        SectionWriter element(file, RowLineSection(row, i));
        element.Int("FromColumn", line.FromColumn);
        element.Int("ToColumn", line.ToColumn);
        element.Int("PosY", line.PosY);
        element.Int("SizePixel", line.SizePixel);
    }
}

// The section name of element i is sectionName(i), for example FontSection(0) for the first font.
// Elements are written in index order.
template <typename Element, typename WriteElement, typename SectionName>
void WriteList(platform::IniFile& file, const std::vector<Element>& list, SectionName sectionName,
               WriteElement writeElement)
{
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        writeElement(SectionWriter(file, sectionName(i)), list[static_cast<std::size_t>(i)]);
}

// Narrows a list size to the int the count keys hold, with no check against the int range.
int Count(std::size_t size)
{
    return static_cast<int>(size);
}

} // namespace

// Each CR, LF or CRLF pair becomes one "#BR#". For example "a\n\nb\r\n" gives "a#BR##BR#b#BR#":
// the two LFs give two placeholders, and the CR plus the LF after it give one.
std::string TemplateValueLine(std::string_view text)
{
    std::string line;
    // Only a lower bound: every break grows the line by three characters over the input.
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            line += "#BR#";
            // Skipping the LF after a CR keeps a CRLF from printing two breaks.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

// The counts of GENERAL are written before the elements they count. The readers trust them to know
// how many numbered sections to look up.
bool WriteTemplateFile(const std::filesystem::path& path, const TemplateFileContent& content)
{
    platform::IniFile file(path);
    SectionWriter general(file, General);
    general.Text("ID", FileId);
    general.Int("Version", FileVersion);
    general.Int("Height", content.Height);
    general.Int("Width", content.Width);
    general.Int("NrOfFonts", Count(content.Fonts.size()));
    general.Int("NrOfSiteObjects1", Count(content.Site1Objects.size()));
    general.Int("NrOfSiteObjects2", Count(content.Site2Objects.size()));
    general.Int("NrOfWorkAreaColumns", Count(content.Columns.size()));
    general.Int("NrOfRows", Count(content.Rows.size()));

    WriteList(file, content.Fonts, FontSection, WriteFont);
    // The two work areas are unnumbered sections of their own and are written whether or not any
    // element uses them.
    SectionWriter(file, WorkAreaSite1).Rect(content.WorkAreaSite1);
    SectionWriter(file, WorkAreaSite2).Rect(content.WorkAreaSite2);
    WriteList(file, content.Site1Objects, [](int i) { return SiteObjectSection(1, i); }, WriteField);
    WriteList(file, content.Site2Objects, [](int i) { return SiteObjectSection(2, i); }, WriteField);
    WriteList(file, content.Columns, ColumnSection, WriteColumn);
    for (int row = 0; row < Count(content.Rows.size()); ++row)
        WriteRow(file, row, content.Rows[static_cast<std::size_t>(row)]);
    // The result of Save is the only failure reported; the WriteInt and WriteString calls above
    // return nothing that is checked.
    return file.Save();
}
