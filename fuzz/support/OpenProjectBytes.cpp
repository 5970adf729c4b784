/*
 * Opens input bytes as a project file in a fresh document, with every question answered as given.
 * A project that opens is refreshed and its stored numbers are checked against the print rows. It
 * is then saved, reopened, compared field by field with the first document and saved again, and
 * both saved files must match byte for byte. The documents are closed in every case.
 */
#include "fuzz/support/OpenProjectBytes.h"

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/Files.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

bool SameContent(const CProjectData& saved, const CProjectData& reopened)
{
    const auto texts = [](const CProjectData& project) {
        return std::tie(project.ProjectNr, project.ProjectInfo, project.Salutation, project.Name1, project.Name2,
                        project.Street, project.Zipcode, project.City, project.SellingLevel,
                        project.NumberingScheme.ManualStep);
    };
    // std::tie compares the texts and the manual step in one equality test.
    if (texts(saved) != texts(reopened) || saved.GetCount() != reopened.GetCount())
        return false;
    const auto& rules = saved.NumberingScheme.Rules;
    const auto& reopenedRules = reopened.NumberingScheme.Rules;
    // Because the sizes match and each saved level is found with equal fields, the two rule sets
    // hold the same levels.
    if (rules.size() != reopenedRules.size())
        return false;
    for (const auto& [level, rule] : rules) {
        const auto found = reopenedRules.find(level);
        if (found == reopenedRules.end() ||
            std::tie(rule.Format, rule.Start, rule.Step, rule.Separator) !=
                std::tie(found->second.Format, found->second.Start, found->second.Step, found->second.Separator))
            return false;
    }
    return true;
}

// Whether every position holds the number that its print row counts for it: renumbering has walked every
// position, also those after one that does not read.
bool NumbersAsPrinted(const CProjectData& project, const std::vector<PrintRow>& rows)
{
    const auto& positions = project.GetPositions();
    const auto sameNumber = [](const PrintRow& row, const PositionEntry& entry) {
        return row.NumberText == entry.NumberText;
    };
    // The size test must come first, because std::equal with three iterators reads as many
    // positions as there are rows.
    return rows.size() == positions.size() && std::equal(rows.begin(), rows.end(), positions.begin(), sameNumber);
}

} // namespace

void OpenProjectBytes(const std::uint8_t* data, std::size_t size, platform::MessageAnswer answer)
{
    FuzzApplication& application = FuzzApplication::Instance();
    // Installed on every call, this replaces the Yes that the application's constructor set.
    AnswerMessagesWith(answer);
    const std::filesystem::path file =
        WriteScratchFile("opened.spr", std::string_view(reinterpret_cast<const char*>(data), size));
    CPlavoraExeDoc& document = application.NewDocument();
    // A file that does not open gets no further checks, but its document is still closed below.
    if (document.OnOpenDocument(file)) {
        document.RefreshAllViews();
        Require(NumbersAsPrinted(document.ProjectData(), application.PrintData(document)),
                "every stored number is the one its print row counts");
        // The save goes to a separate file, so the input file stays as written.
        const std::filesystem::path saved = ScratchFolder() / "saved.spr";
        Require(document.OnSaveDocument(saved), "an opened project is saved");
        CPlavoraExeDoc& reopened = application.NewDocument();
        Require(reopened.OnOpenDocument(saved), "a saved project opens again");
        Require(SameContent(document.ProjectData(), reopened.ProjectData()), "a saved project reads back the same");
        // Opening brings every number and every text built from numbers up to date, so nothing is left to change.
        const std::filesystem::path resaved = ScratchFolder() / "resaved.spr";
        Require(reopened.OnSaveDocument(resaved), "a reopened project is saved");
        // Saving the reopened project must give the same bytes as the first save.
        Require(platform::ReadWholeFile(saved) == platform::ReadWholeFile(resaved),
                "a reopened project saves the same bytes");
    }
    application.CloseDocuments();
}
