/*
 * Drives the free-position plug-in through a test host's function table, with a fake dialog
 * service in place of the Qt dialog. SetUp loads the plug-in into the host's table and gives the
 * singleton plug-in the fake. Each host.Call to plug-in type 3 then reaches a registered plug-in
 * function, which may open the fake dialog and then store bytes and a number text in
 * host.Positions. The tests check the info record and registration order, new and edited
 * positions, refresh of stored bytes, refusal of foreign blobs, the discount group and deletion.
 */
#include "core/host/FunctionRegistry.h"
#include "platform/Messages.h"
#include "plugins/common/tests/TestHost.h"
#include "plugins/simple/freepos/FreiePositionPlugIn.h"
#include "plugins/simple/freepos/tests/FreiePositionBlobBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using freepos::FreiePositionFields;

using Expected = freeblobs::FreePosition;
using freeblobs::FreeBlob;

// Stands in for the modal dialog: it records the fields the plug-in offered, then either cancels
// or applies the test's edit and confirms.
class FakeFreiePositionDialogs : public freepos::IFreiePositionDialogs {
public:
    bool RunFreiePosition(FreiePositionFields& fields) override
    {
        // Captured before the edit, so tests can check the values the plug-in prefilled.
        shown = fields;
        if (!confirm)
            return false;
        if (edit)
            edit(fields);
        return true;
    }

    bool confirm = true;
    std::function<void(FreiePositionFields&)> edit;
    std::optional<FreiePositionFields> shown;
};

class FreiePositionPlugInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freepos::LoadPlugIn(host.Table());
        freepos::CFreiePositionPlugIn::Instance().Dialogs = &dialogs;
    }
    // The plug-in instance outlives the fixture, so its pointer to this fixture's fake is cleared
    // before the fake is destroyed.
    void TearDown() override { freepos::CFreiePositionPlugIn::Instance().Dialogs = nullptr; }

    // Calls function 4 with data and size passed by address. On result 0 they describe the rebuilt
    // bytes, which are copied out; on any other result an empty string is returned.
    std::pair<int, std::string> Refresh(int index, const std::string& bytes)
    {
        ExeArg data = ToExeArg(bytes.data());
        int size = static_cast<int>(bytes.size());
        const int result = host.Call(3, 4, index, ToExeArg(&data), ToExeArg(&size));
        return {result, result == 0 ? std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size))
                                    : std::string()};
    }
    int Edit(int index)
    {
        // A copy, so the buffer handed to the plug-in stays valid even if the call replaces the
        // stored position.
        const std::string bytes = host.Positions[static_cast<std::size_t>(index)].Bytes;
        return host.Call(3, 2, index, ToExeArg(bytes.data()), static_cast<ExeArg>(bytes.size()));
    }

    platform::ScriptedMessages messages;
    CTestHost host;
    FakeFreiePositionDialogs dialogs;
};

TEST_F(FreiePositionPlugInTest, RecordAndRegistration)
{
    const PlugInInfoRecord* record = freepos::PlugInInfo(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Version, 1);
    EXPECT_EQ(record->PlugInTyp, 3);
    EXPECT_EQ(record->PlugInNr, 1);
    EXPECT_STREQ(record->Name, "Orvex FreiePosition-PlugIn V1.0");
    EXPECT_EQ(record->Flags, 1);
    // Requests 0 and 1 give the same record, and request 2 gives none.
    EXPECT_EQ(freepos::PlugInInfo(0), record);
    EXPECT_EQ(freepos::PlugInInfo(2), nullptr);

    std::vector<int> functions;
    for (const ExeFunctionEntry& entry : ExeRegistry().Entries())
        if (entry.PlugInTyp == 3 && entry.PlugInNr == 1)
            functions.push_back(entry.FunctionNr);
    // This is registration order, not numeric order: function 5 is registered first.
    EXPECT_EQ(functions, (std::vector<int>{5, 1, 2, 3, 4}));
}

TEST_F(FreiePositionPlugInTest, NewPositionConfirmedUnchangedIsOrderable)
{
    // Mode 1 with index -1 adds the first position. Confirming the prefilled dialog unchanged
    // stores the bytes of a default free position with number text "1".
    EXPECT_EQ(host.Call(3, 1, 1, -1, 0), 0);
    ASSERT_TRUE(dialogs.shown);
    EXPECT_EQ(dialogs.shown->Quantity, "1.0");
    EXPECT_EQ(dialogs.shown->Price, "0.00");
    EXPECT_TRUE(dialogs.shown->Orderable);
    ASSERT_EQ(host.Positions.size(), 1u);
    EXPECT_EQ(host.Positions[0].Bytes, FreeBlob({}));
    EXPECT_EQ(host.Positions[0].NumberText, "1");
}

TEST_F(FreiePositionPlugInTest, NewPositionTakesWhatWasTyped)
{
    host.Load({FreeBlob({})});
    dialogs.edit = [](FreiePositionFields& fields) {
        fields.Quantity = "3";
        fields.Unit = "Std.";
        fields.ArticleNr = "MONT";
        fields.Description = "Montage";
        // A comma decimal is still stored as the number 12.5.
        fields.Price = "12,50";
        fields.Orderable = false;
    };
    // Mode 2 at index 0 with a typed position number: the dialog opens with the manual number
    // already set.
    EXPECT_EQ(host.Call(3, 1, 2, 0, ToExeArg("0.5")), 0);
    EXPECT_TRUE(dialogs.shown->ManualNrFlag);
    EXPECT_EQ(dialogs.shown->ManualNr, "0.5");
    Expected expected;
    expected.Quantity = 3;
    expected.Unit = "Std.";
    expected.ArticleNr = "MONT";
    expected.Description = "Montage";
    expected.Price = 12.5;
    expected.Orderable = false;
    expected.ManualNrFlag = 1;
    expected.ManualNr = "0.5";
    EXPECT_EQ(host.Positions[0].Bytes, FreeBlob(expected));
    // The plug-in's last call back into the host was host function 1 with first argument 1.
    EXPECT_EQ(host.Calls.back().Function, 1);
    EXPECT_EQ(host.Calls.back().A1, 1);
}

TEST_F(FreiePositionPlugInTest, BadModeAndCancel)
{
    // Mode 0 is refused with 1 before any dialog opens. A cancelled dialog returns 2 and adds
    // nothing.
    EXPECT_EQ(host.Call(3, 1, 0, 0, 0), 1);
    EXPECT_FALSE(dialogs.shown);
    dialogs.confirm = false;
    EXPECT_EQ(host.Call(3, 1, 1, -1, 0), 2);
    EXPECT_TRUE(host.Positions.empty());
}

TEST_F(FreiePositionPlugInTest, UnitComesBackOnEditAndSurvivesRefresh)
{
    Expected stored;
    stored.Quantity = 2;
    stored.Unit = "Rolle";
    stored.ArticleNr = "K-3";
    stored.Description = "Kabel";
    stored.Price = 45.9;
    stored.ManualNrFlag = 1;
    stored.ManualNr = "B7";
    host.Load({FreeBlob(stored)});
    EXPECT_EQ(host.Positions[0].Bytes, FreeBlob(stored));

    // Refreshing unchanged stored bytes returns them byte for byte.
    const auto [result, rebuilt] = Refresh(0, FreeBlob(stored));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rebuilt, FreeBlob(stored));

    dialogs.edit = [](FreiePositionFields& fields) { fields.Quantity = "4"; };
    EXPECT_EQ(Edit(0), 0);
    ASSERT_TRUE(dialogs.shown);
    // Edit shows stored numbers with two decimals: quantity 2 as "2.00" and price 45.9 as "45.90".
    // A new position shows "1.0" instead.
    EXPECT_EQ(dialogs.shown->Quantity, "2.00");
    EXPECT_EQ(dialogs.shown->Unit, "Rolle");
    EXPECT_EQ(dialogs.shown->Price, "45.90");
    EXPECT_TRUE(dialogs.shown->ManualNrFlag);
    EXPECT_EQ(dialogs.shown->ManualNr, "B7");
    stored.Quantity = 4;
    EXPECT_EQ(host.Positions[0].Bytes, FreeBlob(stored));
    // The manual number "B7" becomes the position's number text.
    EXPECT_EQ(host.Positions[0].NumberText, "B7");
    EXPECT_EQ(host.Calls.back().Function, 2);
    EXPECT_EQ(host.Calls.back().A1, 0);
}

TEST_F(FreiePositionPlugInTest, OtherBytesAreRefused)
{
    CommonPartBytes common;
    common.Flags = 0x400;
    const std::string textLine = BlobBytes(4, 1, 1, ByteBuilder().Int(1).String("x"), common.Bytes());
    const std::string wrongKind = BlobBytes(3, 1, 2, "", common.Bytes());
    const std::string badPrivate = BlobBytes(3, 1, 1, ByteBuilder().Int(2), common.Bytes());
    // Each of the three blobs is refused with 1 by both edit and refresh, as is a null pointer
    // with size 0. No dialog is ever shown.
    for (const std::string& bytes : {textLine, wrongKind, badPrivate}) {
        EXPECT_EQ(host.Call(3, 2, 0, ToExeArg(bytes.data()), static_cast<ExeArg>(bytes.size())), 1);
        EXPECT_EQ(Refresh(0, bytes).first, 1);
    }
    EXPECT_EQ(host.Call(3, 2, 0, 0, 0), 1);
    EXPECT_FALSE(dialogs.shown);
}

TEST_F(FreiePositionPlugInTest, DiscountGroupIsZeroOfFreiePosition)
{
    // Seeded values prove that the refused mode 2 writes nothing back.
    ExeArg data = 77;
    int size = 88;
    EXPECT_EQ(host.Call(3, 5, 2, ToExeArg(&data), ToExeArg(&size)), 4);
    EXPECT_EQ(data, 77);
    EXPECT_EQ(size, 88);
    EXPECT_EQ(host.Call(3, 5, 1, ToExeArg(&data), ToExeArg(&size)), 0);
    EXPECT_EQ(std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size)),
              ByteBuilder().Int(1).String("0").String("FreiePosition").Bytes());
    // A null data address is refused with 1.
    EXPECT_EQ(host.Call(3, 5, 1, 0, ToExeArg(&size)), 1);
}

TEST_F(FreiePositionPlugInTest, RefusedPositionIsReported)
{
    host.RefuseChanges = true;
    // When the host refuses to store the position, the call returns 1 and exactly one message is
    // shown.
    EXPECT_EQ(host.Call(3, 1, 1, -1, 0), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Stream speichern fehlgeschlagen");
}

TEST_F(FreiePositionPlugInTest, FreePositionsMayAlwaysBeDeleted)
{
    // Function 3 answers 3 even with no positions and no data.
    EXPECT_EQ(host.Call(3, 3, 0, 0, 0), 3);
}

} // namespace
