#include "core/host/PlugInManager.h"
#include "core/listview/PositionListCommands.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/position/PositionCodes.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using listtest::Texts;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using Strings = std::vector<std::string>;

class PositionListCommandsTest : public ::testing::Test {
protected:
    PositionListCommandsTest()
    {
        // Number 1 matches the number under which TestPlugIns registers every one of its
        // functions.
        plugIns.CombinationPlugInNr = 1;
        plugIns.TitlePlugInNr = 1;
        plugIns.FreePlugInNr = 1;
        // The text-line plug-in did not load.
    }

    // Appends one free position per text and numbers them from the start, then resets Modified and
    // the refresh count so a test sees only what its command changed.
    void Fill(const Strings& texts)
    {
        for (const std::string& text : texts)
            document.Project.AppendPosition(listtest::Free(text));
        document.Project.Renumber(0, testPlugIns.Registry());
        document.Modified = false;
        document.Refreshes = 0;
    }

    bool ReportedInternalError() const { return listtest::ReportedViewError(messages); }

    // Members are built in declaration order: testPlugIns needs document, and commands needs
    // testPlugIns' registry and plugIns, so each comes after what it uses.
    platform::ScriptedMessages messages;
    listtest::Document document;
    listtest::TestPlugIns testPlugIns{document};
    CPlugInManager plugIns;
    CPositionListCommands commands{document, testPlugIns.Registry(), plugIns};
};

TEST_F(PositionListCommandsTest, MenuCommandsReachTheirPlugInFunctions)
{
    struct Case {
        int command;
        int typ;
        int function;
    };
    const Case cases[] = {
        {ListCommand::NewKombination, 1, 20}, {ListCommand::NewCatalogPart, 1, 21},
        {ListCommand::NewTitel, 2, 20},       {ListCommand::NewTitelsumme, 2, 21},
        {ListCommand::NewFreePosition, 3, 1}, {ListCommand::NewTextLine, 4, 1},
    };
    // Only once a text plug-in number is set does NewTextLine resolve; its target carries 7, every
    // other target carries 1.
    plugIns.TextPlugInNr = 7;
    for (const Case& c : cases) {
        const auto target = NewPositionTargetOf(c.command, plugIns);
        ASSERT_TRUE(target) << c.command;
        EXPECT_EQ(target->PlugInTyp, c.typ);
        EXPECT_EQ(target->PlugInNr, c.typ == 4 ? 7 : 1);
        EXPECT_EQ(target->FunctionNr, c.function);
    }
    // AddButton is not a new-position command and yields no target.
    EXPECT_FALSE(NewPositionTargetOf(ListCommand::AddButton, plugIns));
}

TEST_F(PositionListCommandsTest, AppendGoesAfterTheLastPositionAndIsNumbered)
{
    // Append with no selection calls the free plug-in with mode 1 and index -1; the new position
    // gets number "1", the document is marked modified and the list refreshed.
    ASSERT_TRUE(commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Append, {}));
    ASSERT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_EQ(testPlugIns.Calls[0].A1, 1);
    EXPECT_EQ(testPlugIns.Calls[0].A2, -1);
    EXPECT_FALSE(testPlugIns.Calls[0].Preset);
    EXPECT_EQ(Texts(document.Project), (Strings{"Neu"}));
    EXPECT_EQ(document.Project.GetPosition(0)->NumberText, "1");
    EXPECT_TRUE(document.Modified);
    EXPECT_GE(document.Refreshes, 1);

    // With position 0 selected, the title's call gets A2 0 and sees position 0 marked at that
    // moment.
    ASSERT_TRUE(commands.OnNewPositionCommand(ListCommand::NewTitel, AddMode::Append, {0}));
    EXPECT_EQ(testPlugIns.Calls[1].A2, 0);
    EXPECT_EQ(testPlugIns.Calls[1].MarkedPositions, (std::vector<int>{0}));
    EXPECT_EQ(Texts(document.Project), (Strings{"Neu", "Neuer Titel"}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PositionListCommandsTest, AppendAfterATypedNumberProposesTheNext)
{
    listtest::BlobFields typed;
    typed.Lines = {"getippt"};
    typed.ManualNr = "A-009";
    document.Project.AppendPosition(listtest::Blob(typed));
    document.Project.Renumber(0, testPlugIns.Registry());

    // The proposal is checked both as the preset NewFree received and as the number the new
    // position ends up with.
    commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Append, {});
    ASSERT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_EQ(testPlugIns.Calls[0].Preset, "A-019");
    EXPECT_EQ(document.Project.GetPosition(1)->NumberText, "A-019");
}

TEST_F(PositionListCommandsTest, InsertGoesBeforeTheFirstSelectedPosition)
{
    Fill({"0", "1", "2", "3", "4", "5"});
    // Inserting with positions 3 and 5 selected calls the plug-in with mode 2 and index 3, the
    // first selected position, so "Neu" lands just before "3".
    commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Insert, {3, 5});
    ASSERT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_EQ(testPlugIns.Calls[0].A1, 2);
    EXPECT_EQ(testPlugIns.Calls[0].A2, 3);
    EXPECT_EQ(testPlugIns.Calls[0].MarkedPositions, (std::vector<int>{3, 5}));
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1", "2", "Neu", "3", "4", "5"}));
}

TEST_F(PositionListCommandsTest, InsertWithoutSelectionOnlyAsksForOne)
{
    Fill({"0"});
    // With nothing selected, insert shows one OK message, calls no plug-in and does not refresh
    // the list.
    EXPECT_TRUE(commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Insert, {}));
    EXPECT_TRUE(testPlugIns.Calls.empty());
    EXPECT_EQ(messages.ShownTexts(), (Strings{"Erst Position ausw\xE4hlen vor der eingef\xFCgt werden soll!"}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(document.Refreshes, 0);
}

TEST_F(PositionListCommandsTest, MissingPlugInAddsNothingSilentlyAndFailingOneIsReported)
{
    Fill({"0"});
    // No text plug-in number is set here, so nothing is added and no message appears, yet the list
    // refreshes once.
    EXPECT_TRUE(commands.OnNewPositionCommand(ListCommand::NewTextLine, AddMode::Append, {}));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(document.Project.GetCount(), 1u);
    EXPECT_EQ(document.Refreshes, 1);

    testPlugIns.NewResult = ExeResult::Cancelled;
    commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Append, {});
    EXPECT_TRUE(messages.Shown().empty());

    // An error result makes NewPositionByPlugIn return false and the menu command report an
    // internal error, while a cancelled one stays quiet; no position is added in any of these
    // cases.
    testPlugIns.NewResult = ExeResult::Error;
    EXPECT_FALSE(commands.NewPositionByPlugIn({3, 1, 1}, AddMode::Append, {}));
    commands.OnNewPositionCommand(ListCommand::NewFreePosition, AddMode::Append, {});
    EXPECT_TRUE(ReportedInternalError());
    EXPECT_EQ(document.Project.GetCount(), 1u);
}

TEST_F(PositionListCommandsTest, EditHandsThePositionToItsPlugIn)
{
    Fill({"0", "1"});
    commands.EditPositionAt(1, {1});
    ASSERT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_EQ(testPlugIns.Calls[0].FunctionNr, PlugInFunction::EditPosition);
    EXPECT_EQ(testPlugIns.Calls[0].A1, 1);
    // A2 is the byte size the plug-in received, compared with the stored data's size.
    EXPECT_EQ(static_cast<std::size_t>(testPlugIns.Calls[0].A2), document.Project.GetPosition(0)->Data.GetSize());
    EXPECT_EQ(testPlugIns.Calls[0].MarkedPositions, (std::vector<int>{1}));
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1 bearbeitet"}));

    // An empty row, or a row past the end, edits nothing.
    commands.EditPositionAt(-1, {});
    commands.EditPositionAt(2, {});
    EXPECT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_TRUE(messages.Shown().empty());

    // A position whose plug-in is missing.
    listtest::BlobFields line;
    line.PlugInTyp = PlugInType::TextLine;
    document.Project.AppendPosition(listtest::Blob(line));
    commands.EditPositionAt(2, {});
    EXPECT_TRUE(ReportedInternalError());
}

TEST_F(PositionListCommandsTest, DeleteRemovesExactlyTheConsentedPositions)
{
    Fill({"0", "1", "2", "3", "4", "5"});
    // One Yes/No question with an error icon, then consent is asked for 4 before 2, so removing 4
    // leaves index 2 pointing at the same position; afterwards "5" sits at index 3 and is
    // renumbered "4".
    commands.OnDeletePositions({2, 4});
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Achtung: Alle markierten Positionen werden gel\xF6scht!\nWirklich l\xF6schen?");
    EXPECT_EQ(messages.Shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Error);
    // The plug-ins are asked from the last to the first.
    ASSERT_EQ(testPlugIns.Calls.size(), 2u);
    EXPECT_EQ(testPlugIns.Calls[0].A1, 4);
    EXPECT_EQ(testPlugIns.Calls[1].A1, 2);
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1", "3", "5"}));
    EXPECT_EQ(document.Project.GetPosition(3)->NumberText, "4");
    EXPECT_TRUE(document.Modified);
    // One refresh for the whole delete, not one per position.
    EXPECT_EQ(document.Refreshes, 1);
}

TEST_F(PositionListCommandsTest, DeleteNeedsASelectionAndAYes)
{
    Fill({"0", "1"});
    // With no selection only "Keine Positionen markiert!" appears; a queued No then stops the
    // delete before any plug-in is asked.
    commands.OnDeletePositions({});
    EXPECT_EQ(messages.ShownTexts(), (Strings{"Keine Positionen markiert!"}));

    messages.QueueAnswer(MessageAnswer::No);
    commands.OnDeletePositions({0});
    EXPECT_TRUE(testPlugIns.Calls.empty());
    EXPECT_EQ(document.Project.GetCount(), 2u);
    EXPECT_FALSE(document.Modified);
}

TEST_F(PositionListCommandsTest, RefusedConsentKeepsThePositionAndFailuresAreReported)
{
    Fill({"0", "1"});
    // Consent 0 keeps the position without any report, while an error answer is reported and
    // DeletePositionAt returns 0.
    testPlugIns.ConsentAnswer = 0;
    commands.OnDeletePositions({1});
    EXPECT_EQ(document.Project.GetCount(), 2u);
    EXPECT_FALSE(document.Modified);
    EXPECT_FALSE(ReportedInternalError());

    testPlugIns.ConsentAnswer = ExeResult::Error;
    EXPECT_EQ(commands.DeletePositionAt(1), 0);
    EXPECT_TRUE(ReportedInternalError());
    // Cleared so the next check sees only the text line's report.
    messages.Clear();

    listtest::BlobFields line;
    line.PlugInTyp = PlugInType::TextLine;
    document.Project.AppendPosition(listtest::Blob(line));
    // The text-line position has no plug-in and reports an error; index 3 lies past the end and
    // removes nothing.
    EXPECT_EQ(commands.DeletePositionAt(2), 0);
    EXPECT_TRUE(ReportedInternalError());
    EXPECT_EQ(commands.DeletePositionAt(3), 0);
    EXPECT_EQ(document.Project.GetCount(), 3u);
}

TEST_F(PositionListCommandsTest, DeletingInsideATitleRebuildsItsSum)
{
    document.Project.AppendPosition(listtest::Title("Titel"));
    document.Project.AppendPosition(listtest::Free("A"));
    document.Project.AppendPosition(listtest::Free("B"));
    document.Project.AppendPosition(listtest::TitleSum());
    document.Project.Renumber(1, testPlugIns.Registry());
    // Clearing after renumbering leaves only the rebuilds caused by the delete.
    testPlugIns.RebuiltTitleSums.clear();

    // Removing A moves the sum to index 2; RefreshTitle finds the title at 0 and rewrites the
    // sum's line to "Summe ab 0".
    commands.OnDeletePositions({1});
    EXPECT_EQ(testPlugIns.RebuiltTitleSums, (std::vector<int>{2}));
    EXPECT_EQ(Texts(document.Project), (Strings{"Titel", "B", "Summe ab 0"}));
}

TEST_F(PositionListCommandsTest, BulkChangesGoToTheCombinationPlugIn)
{
    Fill({"0", "1", "2"});
    // The combination plug-in is called once for the whole selection, with positions 0 and 2
    // marked at the call.
    commands.OnBulkChange(PlugInFunction::ChangeProgramColor, {0, 2});
    ASSERT_EQ(testPlugIns.Calls.size(), 1u);
    EXPECT_EQ(testPlugIns.Calls[0].PlugInTyp, PlugInType::Combination);
    EXPECT_EQ(testPlugIns.Calls[0].FunctionNr, PlugInFunction::ChangeProgramColor);
    EXPECT_EQ(testPlugIns.Calls[0].MarkedPositions, (std::vector<int>{0, 2}));
    EXPECT_TRUE(messages.Shown().empty());

    // AcknowledgeChanges has no registration in TestPlugIns, so the call fails and an internal
    // error is reported.
    commands.OnBulkChange(PlugInFunction::AcknowledgeChanges, {});
    EXPECT_TRUE(ReportedInternalError());
}

} // namespace
