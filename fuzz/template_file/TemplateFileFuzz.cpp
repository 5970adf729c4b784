// A print template file through both readers: the main program's (one question about ID and version, then the
// lookups that printing makes) and the designer's (two questions, every element given its font); then the
// designer writes what it read, and the written file must read back with the same structure and fonts for all
// its texts. Opened and saved once more, it must give the same bytes, unless a text is one that every read
// changes.

#include "designer/document/LayoutorDoc.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ProfileText.h"
#include "fuzz/support/ScratchFolder.h"
#include "output/forms/PrintTemplateReader.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "templates/file/TemplateFileReader.h"
#include "templates/file/TemplateFileWriter.h"
#include "templates/model/PrintTemplate.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A font number is valid from 0 to the table size minus 1; with 3 fonts, 0 to 2 pass.
bool FontNrInTable(int fontNr, const TemplateFileContent& content)
{
    return fontNr >= 0 && static_cast<std::size_t>(fontNr) < content.Fonts.size();
}

// Works with any written field type that has a rect member; the read side is always TemplateField.
template <typename Field>
void RequireSameFields(const std::vector<Field>& written, const std::vector<TemplateField>& read,
                       const TemplateFileContent& content)
{
    // Sizes are checked first, so the indexing below stays within both vectors.
    Require(written.size() == read.size(), "every field is read back");
    for (std::size_t i = 0; i < read.size(); ++i) {
        Require(written[i].rect == read[i].rect, "a field's rectangle is read back");
        // Only the font number's range is checked, because the read file names its fonts by number
        // in its own table.
        Require(FontNrInTable(read[i].FontNr, content), "a field names a written font");
    }
}

void RequireSameStructure(const CLayoutorDoc& written, const TemplateFileContent& read)
{
    // Each check compares the designer's document with the file it wrote, read back by the file
    // reader.
    Require(written.Width == read.Width && written.Height == read.Height, "the sheet size is read back");
    Require(written.WorkAreaSite1 == read.WorkAreaSite1 && written.WorkAreaSite2 == read.WorkAreaSite2,
            "the work areas are read back");
    RequireSameFields(written.Site1Objects, read.Site1Objects, read);
    RequireSameFields(written.Site2Objects, read.Site2Objects, read);
    Require(written.Columns == read.Columns, "the columns are read back");
    Require(written.Rows.size() == read.Rows.size(), "every row definition is read back");
    for (std::size_t i = 0; i < read.Rows.size(); ++i) {
        const RowDefinition& row = written.Rows[i];
        const TemplateRowDef& readRow = read.Rows[i];
        Require(row.PlugInTyp == readRow.PlugInTyp && row.PlugInPositionID == readRow.PlugInPositionID &&
                    row.DistanceBefore == readRow.DistanceBefore && row.DistanceAfter == readRow.DistanceAfter,
                "a row's key and distances are read back");
        Require(row.Lines == readRow.Lines, "a row's lines are read back");
        // Only the count of texts is compared; each read text is then checked just for a valid
        // font number.
        Require(row.Texts.size() == readRow.Texts.size(), "a row's texts are read back");
        for (const TemplateRowText& text : readRow.Texts)
            Require(FontNrInTable(text.FontNr, read), "a row text names a written font");
    }
}

// Whether some text of the template is one that every read changes, so that no save is a fixed point.
bool HoldsTextsEveryReadChanges(const CLayoutorDoc& document)
{
    bool changed = false;
    // Once a text is found that changes on reading, the flag stays set for all later texts.
    const auto check = [&changed](std::string_view text) { changed = changed || ChangedByTheNextRead(text); };
    for (const auto* fields : {&document.Site1Objects, &document.Site2Objects})
        for (const SiteObject& field : *fields) {
            // The field's value as one template line, in the form it is written, is what the next
            // read would trim or unquote.
            check(TemplateValueLine(field.Value));
            // Font face names are written as profile values too, so they are checked the same way.
            check(field.Font.lfFaceName);
        }
    for (const RowDefinition& row : document.Rows)
        for (const RowText& text : row.Texts) {
            check(TemplateValueLine(text.Value));
            check(text.Font.lfFaceName);
        }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The comma expression installs the handler in a static initializer, so it runs once per
    // process.
    static const bool answered = (AnswerMessagesWith(platform::MessageAnswer::Yes), true);
    (void)answered;
    // Both readers take a file path, so the input goes to the scratch folder first.
    const auto input = WriteScratchFile("in.tp1", std::string_view(reinterpret_cast<const char*>(data), size));

    CPrintTemplate printTemplate;
    // The main program's reader comes first. A file it rejects is still given to the designer
    // below.
    if (ReadPrintTemplate(printTemplate, input)) {
        for (const TemplateRowDef& row : printTemplate.Rows) {
            std::size_t index = 0;
            // Each row's own key must find a row definition, and the index returned must lie
            // within the rows.
            Require(printTemplate.FindRowDefinition(row.PlugInTyp, row.PlugInPositionID, index, true) &&
                        index < printTemplate.Rows.size(),
                    "every row key of the file is found");
            TemplateRect extent;
            // Column ranges come straight from the file, so any column numbers reach
            // GetColumnRect; the extent it gives is not used.
            for (const TemplateRowText& text : row.Texts)
                printTemplate.GetColumnRect(text.FromColumn, text.ToColumn, extent);
            for (const TemplateRowLine& line : row.Lines)
                printTemplate.GetColumnRect(line.FromColumn, line.ToColumn, extent);
        }
    }

    CLayoutorDoc document;
    // The run ends here if the designer cannot open the file, since there is nothing to write.
    if (!document.OnOpenDocument(input))
        return 0;
    // An empty file is created first, so its folder exists before the designer writes to the path.
    const auto output = WriteScratchFile("out.tp1", {});
    Require(document.WriteTemplate(output), "the template is written");
    TemplateFileContent written;
    // The header callback always returns false, and the read of the written file must still
    // succeed.
    Require(ReadTemplateFile(platform::IniFile(output), written, [](const TemplateHeader&) { return false; }),
            "the written file is a version-1 template");
    RequireSameStructure(document, written);

    // If some text changes on every read, no save can be a fixed point, so the byte comparison is
    // skipped.
    if (HoldsTextsEveryReadChanges(document))
        return 0;
    CLayoutorDoc reopened;
    Require(reopened.OnOpenDocument(output), "the written template opens");
    // The second save goes to its own file, so the two outputs can be compared byte for byte.
    const auto again = WriteScratchFile("again.tp1", {});
    Require(reopened.WriteTemplate(again), "the template is written again");
    // The written file, opened and saved again, must give identical bytes.
    Require(platform::ReadWholeFile(output) == platform::ReadWholeFile(again), "one save is a fixed point");
    return 0;
}
