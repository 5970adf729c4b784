/*
 * Tests WriteGaebFile end to end on a project whose middle position blob does not read. FixedFile
 * answers the file request with a fixed path so no one is asked, ScriptedMessages collects the
 * messages shown, and the written file is then searched for the expected records.
 */
#include "output/gaeb/GaebExport.h"

#include "core/prices/DiscountSettings.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/formexport/ExportJob.h"
#include "output/forms/TemplateEntry.h"
#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"
#include "templates/model/PrintTemplate.h"

#include <gtest/gtest.h>

namespace {

class FixedFile : public ExportFileAsker {
public:
    explicit FixedFile(std::filesystem::path path) : m_path(std::move(path)) {}
    std::optional<std::filesystem::path> AskExportFile(const ExportFileRequest&) override { return m_path; }

private:
    std::filesystem::path m_path;
};

// A project whose second position does not read (a blob of version 2) is exported with every other position:
// the position is reported, and the file is written with the numbers and totals that the list shows.
TEST(GaebExport, APositionThatDoesNotReadIsReportedAndTheFileWrittenWithEveryOther)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    // The form below names this template file, written into the source folder as a small INI
    // header.
    WriteTestFile(folder / "Angebot.tp1", "[GENERAL]\r\nID=Template280404\r\nVersion=1\r\n");

    CProjectData project;
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    project.AppendPosition(testpositions::Blob(testpositions::FreePosition(13.0, 1.0, "Freie Pos Eins")));
    CSharedBytes unreadable;
    // A blob holding only a version field of 2, which does not read as a position.
    const unsigned char newerVersion[] = {2, 0, 0, 0};
    ASSERT_TRUE(unreadable.CopyFrom(newerVersion, sizeof newerVersion));
    project.AppendPosition(unreadable);
    project.AppendPosition(testpositions::Blob(testpositions::FreePosition(5.0, 2.0, "Freie Pos Drei")));

    const CDiscountSettings discounts;
    const CProgramSettings settings;
    CPrintTemplate printTemplate;
    const ExportSource source{project, discounts, settings, printTemplate, folder.Path()};
    TemplateEntry form;
    form.TemplateIniPath = "Angebot.tp1";
    FixedFile file(folder / "Projekt.d82");

    // The cost estimate phase makes the writer add the "22" price records checked below.
    ASSERT_TRUE(WriteGaebFile(source, {&form, GaebPhase::CostEstimate, false}, file));

    const std::vector<std::string> shown = messages.ShownTexts();
    ASSERT_EQ(shown.size(), 2u);
    // The first message reports the unreadable position; only its fixed start is compared, since
    // the rest names a place in the program.
    EXPECT_EQ(shown[0].rfind("Programmfehler: Datei:PlavoraExeDoc, Zeile:", 0), 0u);
    EXPECT_EQ(shown[1], "Export erfolgreich durchgef\xfchrt.");
    const std::string written = ReadTestFile(folder / "Projekt.d82");
    EXPECT_NE(written.find("Freie Pos Eins"), std::string::npos);
    EXPECT_NE(written.find("Freie Pos Drei"), std::string::npos);
    // "Freie Pos Drei" is position 3, as the list numbers it, 2 x 5.00.
    EXPECT_NE(written.find("\r\n213        NNN         00000002000 "), std::string::npos);
    // The "22" record of that position: unit price 5.00 as 0000000500 and total 10.00 as
    // 000000001000, both in cents.
    EXPECT_NE(written.find("\r\n223         0000000500  000000001000 "), std::string::npos);
}

} // namespace
