// Generated projects are what their plug-ins make of them: opened in the main program with the built plug-ins,
// every position is rebuilt to the bytes it has, and the project saves to the same file.

#include "plugins/tests/ProjectGenerator.h"

#include "core/document/PlavoraExeDoc.h"
#include "core/document/tests/HeadlessProgram.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using projectgen::ProjectMix;

// Two whole rooms of 25 positions.
constexpr int kPositions = 50;

CProjectData ReadProject(const std::string& file)
{
    CMemStream stream;
    stream.LoadFromBytes(file.data(), file.size());
    CProjectData project;
    EXPECT_EQ(ReadProjectFile(std::move(stream), project, {}), 1);
    return project;
}

std::string FileOf(const CProjectData& project)
{
    CMemStream stream;
    WriteProjectFile(project, stream);
    return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
}

struct ReadPosition {
    PositionHeader Header;
    PositionCommon Common;
    CMemStream PrivateData;
    UnitDataArray Units;
};

ReadPosition Read(const PositionEntry& entry)
{
    ReadPosition read;
    CByteReader privateData;
    EXPECT_EQ(CPositionData::ReadPositionBlob(entry.Data, &read.Header, &read.Common, &privateData, &read.Units), 1);
    read.PrivateData.LoadFromBytes(privateData.GetBuffer(), privateData.GetLength());
    return read;
}

// The same project with every position's description lines and parts gone and its price 0, as though the
// catalogue and the texts had changed since it was saved: only the plug-ins' private data is left to
// rebuild from.
std::string WithoutTexts(const std::string& file)
{
    const CProjectData project = ReadProject(file);
    CProjectData stale = project;
    stale.RemoveAllPositions();
    for (const PositionEntry& entry : project.GetPositions()) {
        ReadPosition read = Read(entry);
        const PositionCommon& c = read.Common;
        CPositionData record;
        record.SetHeader(read.Header.PlugInTyp, read.Header.PlugInNr, read.Header.PlugInPositionID);
        record.SetData(c.Flags, c.Status, c.RangeStart, 0.0, c.PriceDecimals, c.Amount, c.AmountDecimals, c.UnitType,
                       &c.UnitText, {}, nullptr, c.ManualNrFlag, c.ManualNr);
        CMemStream blob;
        record.WriteBlob(blob, &read.PrivateData);
        stale.AppendPosition(SharedCopy(blob));
    }
    return FileOf(stale);
}

class ProjectGeneratorTest : public ::testing::TestWithParam<ProjectMix> {
protected:
    // Opens the file in the program and saves it again; the saved bytes.
    std::string OpenAndSave(const std::string& file)
    {
        folder.Write("Projekt.spr", file);
        CPlavoraExeDoc document(program);
        EXPECT_TRUE(document.OnOpenDocument(folder / "Projekt.spr"));
        EXPECT_TRUE(document.OnSaveDocument(folder / "Gespeichert.spr"));
        return platform::ReadWholeFile(folder / "Gespeichert.spr").value_or("");
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    HeadlessProgram program;
};

TEST_P(ProjectGeneratorTest, RoomsOfEveryKindOfPositionWithTheirShareOfCombinations)
{
    const CProjectData project = ReadProject(projectgen::GenerateProjectFile(kPositions, GetParam()));
    ASSERT_EQ(project.GetCount(), static_cast<std::size_t>(kPositions));

    std::map<std::pair<int, int>, int> kinds;
    const auto count = [&kinds](int plugInTyp, int kind) { return kinds[{plugInTyp, kind}]; };
    int combinations = 0;
    for (std::size_t i = 0; i < project.GetCount(); ++i) {
        const ReadPosition read = Read(*project.GetPosition(i));
        ++kinds[{read.Header.PlugInTyp, read.Header.PlugInPositionID}];
        if (read.Header.PlugInTyp == PlugInType::Combination &&
            read.Header.PlugInPositionID != PositionKind::CatalogPart) {
            ++combinations;
            EXPECT_EQ(read.Common.Status, PositionStatus::Correct) << "position " << i;
        }
        if (read.Header.PlugInTyp == PlugInType::Title && read.Header.PlugInPositionID == PositionKind::TitelSumme) {
            // The sum closes the title of its room, which the main program numbers 1, 2, ...
            EXPECT_EQ(read.Common.Flags & PositionFlags::TitleSum, PositionFlags::TitleSum);
            EXPECT_EQ(read.Common.RangeStart, static_cast<int>(i) - 24);
            ASSERT_EQ(read.Common.Lines.size(), 1u);
            EXPECT_EQ(read.Common.Lines[0].Text, "Titelsumme " + std::to_string(i / 25 + 1) + ":");
        }
    }
    EXPECT_EQ(count(PlugInType::Title, PositionKind::Titel), 2);
    EXPECT_EQ(count(PlugInType::Title, PositionKind::TitelSumme), 2);
    EXPECT_GT(count(PlugInType::Combination, PositionKind::CatalogPart), 0);
    EXPECT_GT(count(PlugInType::FreePosition, PositionKind::Single), 0);
    EXPECT_GT(count(PlugInType::TextLine, PositionKind::Single), 0);
    if (GetParam() == ProjectMix::Combinations) {
        EXPECT_EQ(combinations * 100 / kPositions, 68);
        EXPECT_GT(count(PlugInType::Combination, PositionKind::CompleteDevice), 0);
    } else {
        EXPECT_EQ(combinations, 0);
    }
}

TEST_P(ProjectGeneratorTest, OpenedWithEveryPositionRebuiltItSavesByteForByte)
{
    ASSERT_EQ(program.LoadedPlugIns(), 4u);
    const std::string generated = projectgen::GenerateProjectFile(kPositions, GetParam());
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(OpenAndSave(generated), generated);

    // Every position is rebuilt by its plug-in on opening: the texts, parts and prices come back.
    const std::string stale = WithoutTexts(generated);
    ASSERT_NE(stale, generated);
    EXPECT_EQ(OpenAndSave(stale), generated);
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(Mixes, ProjectGeneratorTest, ::testing::Values(ProjectMix::Plain, ProjectMix::Combinations),
                         [](const ::testing::TestParamInfo<ProjectMix>& info) {
                             return info.param == ProjectMix::Plain ? "Plain" : "Combinations";
                         });

} // namespace
