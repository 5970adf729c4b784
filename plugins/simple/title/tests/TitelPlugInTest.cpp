/*
 * Drives the title plug-in through CTestHost, which calls the registered functions by plug-in
 * type, number and function number and keeps a list of positions. FakeTitelDialogs replaces the Qt
 * dialogs. Positions are compared byte for byte with the titelblobs builders, so each test fixes
 * both the blob layout and how sums follow their titles. Titles are plug-in type 2 kind 1, sums
 * are kind 2, and OtherBlob is a priced position of type 3.
 */
#include "core/host/FunctionRegistry.h"
#include "platform/Messages.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"
#include "plugins/simple/title/TitelPlugIn.h"
#include "plugins/simple/title/tests/TitelBlobBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using title::TitelValues;

using titelblobs::MatchedSumBlob;
using titelblobs::TitleBlob;
using titelblobs::UnmatchedSumBlob;

// A priced position of another plug-in.
std::string OtherBlob(const std::string& text = "Leuchte")
{
    CommonPartBytes common;
    common.Flags = 0x01;
    common.Price = 12.5;
    common.PriceDecimals = 2;
    common.Amount = 1;
    common.AmountDecimals = 2;
    common.Lines = {text};
    // Type 3 makes the title plug-in refuse this blob in edit and refresh.
    return BlobBytes(3, 1, 1, ByteBuilder().Int(1), common.Bytes());
}

class FakeTitelDialogs : public title::ITitelDialogs {
public:
    // Counts every showing, so tests can check that the choice was asked each time.
    int RunTitelAuswahl() override
    {
        ++choicesShown;
        return choice;
    }
    bool RunTitel(TitelValues& values) override
    {
        // Records the values before any edit, so tests see exactly what the plug-in prefilled.
        shown = values;
        // Cancel reports false and leaves the values untouched, like a rejected dialog.
        if (!confirm)
            return false;
        if (edit)
            edit(values);
        return true;
    }

    // Titel and Titelsumme are the choice dialog's two results; any other int makes NewPosition
    // cancel.
    int choice = title::TitelChoice::Titel;
    int choicesShown = 0;
    bool confirm = true;
    // An optional change applied on OK; when it is empty, OK keeps the prefilled values.
    std::function<void(TitelValues&)> edit;
    std::optional<TitelValues> shown;
};

class TitelPlugInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration runs in every SetUp, so the singleton's context then points at this
        // fixture's host table.
        title::LoadPlugIn(host.Table());
        title::CTitelPlugIn::Instance().Dialogs = &dialogs;
    }
    // The singleton outlives the fixture, so its pointer to the fake is cleared before the fake is
    // destroyed.
    void TearDown() override { title::CTitelPlugIn::Instance().Dialogs = nullptr; }

    // This is -1 on an empty host; the tests pass that index to append to an empty list.
    ExeArg LastIndex() const { return static_cast<ExeArg>(host.Positions.size()) - 1; }
    std::vector<std::string> Bytes() const
    {
        std::vector<std::string> bytes;
        for (const CTestHost::Position& position : host.Positions)
            bytes.push_back(position.Bytes);
        return bytes;
    }
    // Function 4 on the bytes; the rebuilt bytes, or nullopt with the result.
    std::pair<int, std::string> Refresh(int index, const std::string& bytes)
    {
        ExeArg data = ToExeArg(bytes.data());
        int size = static_cast<int>(bytes.size());
        // Function 4 gets pointers to the data and size places and writes the rebuilt pointer and
        // size back through them; they are read only on result 0.
        const int result = host.Call(2, 4, index, ToExeArg(&data), ToExeArg(&size));
        return {result, result == 0 ? std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size))
                                    : std::string()};
    }

    platform::ScriptedMessages messages;
    CTestHost host;
    FakeTitelDialogs dialogs;
};

TEST_F(TitelPlugInTest, RecordAndRegistration)
{
    // Numbers 0 and 1 return the same record; 2 and -1 return nullptr.
    const PlugInInfoRecord* record = title::PlugInInfo(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Version, 1);
    EXPECT_EQ(record->PlugInTyp, 2);
    EXPECT_EQ(record->PlugInNr, 1);
    EXPECT_STREQ(record->Name, "Orvex TitelSumme-PlugIn V1.0");
    EXPECT_EQ(record->Flags, 0);
    EXPECT_EQ(title::PlugInInfo(0), record);
    EXPECT_EQ(title::PlugInInfo(2), nullptr);
    EXPECT_EQ(title::PlugInInfo(-1), nullptr);

    std::vector<int> functions;
    // The registry is filtered to type 2, number 1, which leaves exactly the function numbers this
    // plug-in registered.
    for (const ExeFunctionEntry& entry : ExeRegistry().Entries())
        if (entry.PlugInTyp == 2 && entry.PlugInNr == 1)
            functions.push_back(entry.FunctionNr);
    EXPECT_EQ(functions, (std::vector<int>{1, 2, 3, 4, 20, 21}));
}

TEST_F(TitelPlugInTest, NewTitelAppendsTheTitleOfTheDialog)
{
    host.Load({OtherBlob()});
    dialogs.edit = [](TitelValues& values) {
        values.Text = "Erdgeschoss";
        values.Level = 2;
    };
    // Mode 1 with the last index appends after the other position.
    EXPECT_EQ(host.Call(2, 20, 1, LastIndex(), 0), 0);
    ASSERT_TRUE(dialogs.shown);
    // A new title starts from default TitelValues: empty text, level 1 and no typed-in number.
    EXPECT_EQ(dialogs.shown->Text, "");
    EXPECT_EQ(dialogs.shown->Level, 1);
    EXPECT_EQ(dialogs.shown->ManualNrFlag, 0);
    EXPECT_EQ(Bytes(), (std::vector<std::string>{OtherBlob(), TitleBlob("Erdgeschoss", 2)}));
    // Saving reaches the host in exactly one call, function 1 with first argument 0.
    ASSERT_EQ(host.Calls.size(), 1u);
    EXPECT_EQ(host.Calls[0].Function, 1);
    EXPECT_EQ(host.Calls[0].A1, 0);
}

TEST_F(TitelPlugInTest, NewTitelInsertsWithThePresetNumber)
{
    host.Load({OtherBlob()});
    // Mode 2 with index 0 inserts in front. The preset text becomes a typed-in number, shown in
    // the dialog and used by the host as the title's number.
    EXPECT_EQ(host.Call(2, 20, 2, 0, ToExeArg("5.10")), 0);
    ASSERT_TRUE(dialogs.shown);
    EXPECT_EQ(dialogs.shown->ManualNrFlag, 1);
    EXPECT_EQ(dialogs.shown->ManualNr, "5.10");
    EXPECT_EQ(Bytes(), (std::vector<std::string>{TitleBlob("", 1, 1, "5.10"), OtherBlob()}));
    EXPECT_EQ(host.Positions[0].NumberText, "5.10");
}

TEST_F(TitelPlugInTest, NewTitelRefusesOtherModesAndHonoursCancel)
{
    // Mode 3 for titles and mode 0 for sums are refused with 1 before any dialog opens.
    EXPECT_EQ(host.Call(2, 20, 3, 0, 0), 1);
    EXPECT_EQ(host.Call(2, 21, 0, 0, 0), 1);
    EXPECT_FALSE(dialogs.shown);
    dialogs.confirm = false;
    // Cancel gives 2 and leaves no position and no message.
    EXPECT_EQ(host.Call(2, 20, 1, -1, 0), 2);
    EXPECT_TRUE(host.Positions.empty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TitelPlugInTest, NewPositionAsksWhichKind)
{
    dialogs.choice = title::TitelChoice::Titel;
    EXPECT_EQ(host.Call(2, 1, 1, -1, 0), 0);
    dialogs.choice = title::TitelChoice::Titelsumme;
    EXPECT_EQ(host.Call(2, 1, 1, LastIndex(), 0), 0);
    // 2 is neither choice, so the third call shows the choice and then cancels.
    dialogs.choice = 2;
    EXPECT_EQ(host.Call(2, 1, 1, LastIndex(), 0), 2);
    EXPECT_EQ(dialogs.choicesShown, 3);
    // The sum right after its title covers the range 0 to 0 and is labelled with the title's
    // number 1.
    EXPECT_EQ(Bytes(), (std::vector<std::string>{TitleBlob("", 1), MatchedSumBlob("Titelsumme 1:", 0, 0)}));
}

TEST_F(TitelPlugInTest, NestedTitlesAreClosedInnerFirst)
{
    // Both titles have level 0 in their blobs, yet the host numbers the second one 1.2.
    host.Load({TitleBlob("Haus", 0), OtherBlob(), TitleBlob("Keller", 0), OtherBlob()});
    EXPECT_EQ(host.Positions[2].NumberText, "1.2");
    // Each sum closes the nearest open title. The first covers Keller from 2 to 3; the second
    // covers Haus from 0 through the first sum at 4.
    EXPECT_EQ(host.Call(2, 21, 1, LastIndex(), 0), 0);
    EXPECT_EQ(host.Call(2, 21, 1, LastIndex(), 0), 0);
    ASSERT_EQ(host.Positions.size(), 6u);
    EXPECT_EQ(host.Positions[4].Bytes, MatchedSumBlob("Titelsumme 1.2:", 2, 3));
    EXPECT_EQ(host.Positions[5].Bytes, MatchedSumBlob("Titelsumme 1:", 0, 4));
    // A third sum finds no open title.
    EXPECT_EQ(host.Call(2, 21, 1, LastIndex(), 0), 0);
    // The third sum finds no open title and is written with the unmatched message and its own
    // flags.
    EXPECT_EQ(host.Positions[6].Bytes, UnmatchedSumBlob());
}

TEST_F(TitelPlugInTest, UnmatchedSums)
{
    host.Load({TitleBlob("Haus", 0), MatchedSumBlob("Titelsumme 1:", 0, 0), OtherBlob()});
    EXPECT_EQ(host.Call(2, 21, 1, LastIndex(), 0), 0);
    // Haus is already closed by the stored sum, so the new sum at the end is unmatched.
    EXPECT_EQ(host.Positions[3].Bytes, UnmatchedSumBlob());
    // A sum inserted at index 0 comes before every title and is unmatched too; neither case shows
    // a message box.
    EXPECT_EQ(host.Call(2, 21, 2, 0, 0), 0);
    EXPECT_EQ(host.Positions[0].Bytes, UnmatchedSumBlob());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TitelPlugInTest, TitleWithoutNumberGivesSumWithoutNumber)
{
    // A typed-in number left empty: the host has no number text for the title.
    host.Load({TitleBlob("Anhang", 0, 1, ""), OtherBlob()});
    EXPECT_EQ(host.Call(2, 21, 1, LastIndex(), 0), 0);
    // With no number text, the label drops both the number and the space.
    EXPECT_EQ(host.Positions[2].Bytes, MatchedSumBlob("Titelsumme:", 0, 1));
}

TEST_F(TitelPlugInTest, SumFollowsItsTitleThroughRenumbering)
{
    host.Load({TitleBlob("Keller", 0), OtherBlob(), MatchedSumBlob("Titelsumme 1:", 0, 1)});
    dialogs.edit = [](TitelValues& values) { values.Text = "Haus"; };
    // A title inserted in front: the sum is rebuilt with the final number of its title.
    EXPECT_EQ(host.Call(2, 20, 2, 0, 0), 0);
    // Keller moves to index 1 and becomes 1.1, so the sum at 3 now reads 1.1 and spans 1 to 2.
    EXPECT_EQ(host.Positions[1].NumberText, "1.1");
    EXPECT_EQ(host.Positions[3].Bytes, MatchedSumBlob("Titelsumme 1.1:", 1, 2));
    // A position inserted inside the range widens it.
    EXPECT_EQ(host.Add(1, 2, OtherBlob("Schalter")), 0);
    // Adding after index 2 puts the new position inside the range, so the end grows from 2 to 3.
    EXPECT_EQ(host.Positions[4].Bytes, MatchedSumBlob("Titelsumme 1.1:", 1, 3));
    // Removing the first title moves everything up.
    host.Remove(0);
    // After the removal, Keller is back at 0 with number 1, and the range becomes 0 to 2.
    EXPECT_EQ(host.Positions[3].Bytes, MatchedSumBlob("Titelsumme 1:", 0, 2));
}

TEST_F(TitelPlugInTest, OpeningAProjectRebuildsEveryPositionUnchanged)
{
    const std::vector<std::string> stored = {TitleBlob("Haus", 0), TitleBlob("Keller", 0), OtherBlob(),
                                             MatchedSumBlob("Titelsumme 1.1:", 1, 2),
                                             MatchedSumBlob("Titelsumme 1:", 0, 3)};
    host.Load(stored);
    // Loading refreshes every position and each comes back byte for byte, so rebuilding what the
    // plug-in wrote changes nothing.
    EXPECT_EQ(Bytes(), stored);
}

TEST_F(TitelPlugInTest, SumShowsTheTypedInNumberOfItsTitle)
{
    const std::vector<std::string> stored = {TitleBlob("Haus", 0, 1, "A1"), OtherBlob(),
                                             MatchedSumBlob("Titelsumme A1:", 0, 1)};
    host.Load(stored);
    // The sum's label uses the title's typed-in number A1 rather than a computed number.
    EXPECT_EQ(Bytes(), stored);
}

TEST_F(TitelPlugInTest, EditTitleReplacesItWithTheDialogsValues)
{
    host.Load({OtherBlob(), TitleBlob("Keller", 3, 1, "K")});
    dialogs.edit = [](TitelValues& values) {
        values.Text = "Dach";
        values.Level = 0;
        values.ManualNrFlag = 0;
    };
    const std::string stored = host.Positions[1].Bytes;
    // Function 2 takes the index, a pointer to the stored bytes and their size.
    EXPECT_EQ(host.Call(2, 2, 1, ToExeArg(stored.data()), static_cast<ExeArg>(stored.size())), 0);
    ASSERT_TRUE(dialogs.shown);
    // The dialog is prefilled from the private data (text and level) and from the common part (the
    // typed-in number).
    EXPECT_EQ(dialogs.shown->Text, "Keller");
    EXPECT_EQ(dialogs.shown->Level, 3);
    EXPECT_EQ(dialogs.shown->ManualNrFlag, 1);
    EXPECT_EQ(dialogs.shown->ManualNr, "K");
    // The flag is cleared but the number text K is kept, because the dialog leaves that field as
    // it was.
    EXPECT_EQ(host.Positions[1].Bytes, TitleBlob("Dach", 0, 0, "K"));
    ASSERT_EQ(host.Calls.size(), 1u);
    EXPECT_EQ(host.Calls[0].Function, 2);
    EXPECT_EQ(host.Calls[0].A1, 1);
    EXPECT_EQ(host.Calls[0].A4, 0);
}

// Builds a version 1 title by hand, whose private data has no level.
TEST_F(TitelPlugInTest, EditReadsAVersionOneTitleAndSavesVersionTwo)
{
    CommonPartBytes common;
    common.Flags = 0x100;
    common.Lines = {"Alt"};
    const std::string old = BlobBytes(2, 1, 1, ByteBuilder().Int(1).String("Alt"), common.Bytes());
    host.Load({old});
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(old.data()), static_cast<ExeArg>(old.size())), 0);
    ASSERT_TRUE(dialogs.shown);
    EXPECT_EQ(dialogs.shown->Level, 0);
    // The replacement is written as a version 2 title at level 0.
    EXPECT_EQ(host.Positions[0].Bytes, TitleBlob("Alt", 0));
}

TEST_F(TitelPlugInTest, EditOfOtherBytes)
{
    const std::string sum = MatchedSumBlob("Titelsumme 1:", 0, 0);
    const std::string other = OtherBlob();
    const std::string wrongKind = BlobBytes(2, 1, 3, "", CommonPartBytes().Bytes());
    const std::string broken = TitleBlob("x", 1).substr(0, 30);
    // A sum needs no edit and returns 0 without a dialog.
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(sum.data()), static_cast<ExeArg>(sum.size())), 0);
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(other.data()), static_cast<ExeArg>(other.size())), 1);
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(wrongKind.data()), static_cast<ExeArg>(wrongKind.size())), 1);
    // A blob cut to 30 bytes fails to parse.
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(broken.data()), static_cast<ExeArg>(broken.size())), 1);
    // A null pointer and a negative size both fail, and none of these cases reaches the dialog or
    // the host.
    EXPECT_EQ(host.Call(2, 2, 0, 0, 10), 1);
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(sum.data()), -1), 1);
    EXPECT_FALSE(dialogs.shown);
    EXPECT_TRUE(host.Calls.empty());
    dialogs.confirm = false;
    const std::string titel = TitleBlob("Keller", 1);
    // Cancel on a valid title returns 2.
    EXPECT_EQ(host.Call(2, 2, 0, ToExeArg(titel.data()), static_cast<ExeArg>(titel.size())), 2);
}

TEST_F(TitelPlugInTest, RefreshKeepsATypedInNumber)
{
    const std::string titel = TitleBlob("Keller", 2, 1, "K-1");
    const auto [result, rebuilt] = Refresh(0, titel);
    EXPECT_EQ(result, 0);
    // The rebuilt bytes equal the input, typed-in number included, and no host call is made.
    EXPECT_EQ(rebuilt, titel);
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(TitelPlugInTest, RefreshRefusesWhatItCannotRebuild)
{
    EXPECT_EQ(Refresh(0, OtherBlob()).first, 1);
    EXPECT_EQ(Refresh(0, BlobBytes(2, 1, 7, "", CommonPartBytes().Bytes())).first, 1);
    // Title private data of version 3 cannot be read, so it fails like the wrong type and the
    // unknown kind 7.
    EXPECT_EQ(Refresh(0, BlobBytes(2, 1, 1, ByteBuilder().Int(3), CommonPartBytes().Bytes())).first, 1);

    ExeArg data = 0;
    int size = 10;
    // A null data pointer, a size of 0 and a null data place all fail.
    EXPECT_EQ(host.Call(2, 4, 0, ToExeArg(&data), ToExeArg(&size)), 1);
    const std::string titel = TitleBlob("x", 1);
    data = ToExeArg(titel.data());
    size = 0;
    EXPECT_EQ(host.Call(2, 4, 0, ToExeArg(&data), ToExeArg(&size)), 1);
    EXPECT_EQ(host.Call(2, 4, 0, 0, ToExeArg(&size)), 1);
    // After these failures the data place still points at the caller's bytes.
    EXPECT_EQ(data, ToExeArg(titel.data()));
}

TEST_F(TitelPlugInTest, RefusedPositionIsReported)
{
    // The host refuses every change, so both saves fail with 1.
    host.RefuseChanges = true;
    EXPECT_EQ(host.Call(2, 20, 1, -1, 0), 1);
    EXPECT_EQ(host.Call(2, 21, 1, -1, 0), 1);
    // Each failed save shows one message, and no position is stored.
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "Stream speichern fehlgeschlagen");
    EXPECT_EQ(messages.Shown()[1].text, "Stream speichern fehlgeschlagen");
    EXPECT_TRUE(host.Positions.empty());
}

TEST_F(TitelPlugInTest, TitlesMayAlwaysBeDeleted)
{
    // Function 3 answers 3 whatever its arguments, so the host may delete any title or sum.
    EXPECT_EQ(host.Call(2, 3, 0, 0, 0), 3);
}

} // namespace
