/*
 * Drives the plug-in's position functions through the test host after a successful Load. It covers
 * new positions through functions 1, 20 and 21, editing through function 2, the delete answer of
 * function 3, rebuilding through function 4, and the bulk dialogs 22 to 24. Expected blobs are
 * built with BlobBytes and CommonPartBytes. For combinations, app.ReadKombination is pointed at a
 * local reader whose record rebuilds to fixed texts and a fixed price.
 */
#include "plugins/combination/app/tests/PlavoraTestCatalog.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/common/tests/ByteBuilder.h"

namespace {

using namespace combination;

// The single part of article B-200, stored under the given number.
std::string SinglePart(const std::string& storedNumber, double amount, int manualNrFlag, const std::string& manualNr)
{
    // The stored number is passed separately from the article, so a test can store a number that
    // the catalogue must look up.
    return SinglePartBlob(TestArticleB200(), amount, manualNrFlag, manualNr, storedNumber);
}

// A stored combination: its private data and a common part that the rebuild replaces.
std::string StoredKombination(int kind, const std::string& privateData)
{
    // Only the flags, the amount and the manual number are set. A rebuild keeps the amount and the
    // number and fills in the rest, as RebuiltKombination expects.
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Amount = 2;
    common.ManualNrFlag = 1;
    common.ManualNr = "K1";
    return BlobBytes(1, 1, kind, privateData, common.Bytes());
}

// The combination model as the rebuild sees it: whatever was stored, evaluated as complete.
class StoredKombinationRecord : public IKombinationRecord {
public:
    explicit StoredKombinationRecord(std::string data) : m_data(std::move(data)) {}
    // True only for data starting with 'K', so "Kdaten" counts as a combination and "Gerät" does
    // not.
    bool IsKombination() const override { return m_data.front() == 'K'; }
    int GetStateBits() const override { return 0; }
    // Gives price 5, one line made of "aus " plus the data, and no units; RebuiltKombination
    // expects exactly these in the common part.
    void BuildTexts(double& price, DescriptionLineArray& lines, UnitDataArray& units) override
    {
        price = 5;
        lines = {{"aus " + m_data, {}, {}}};
        units.clear();
    }
    // Empties the stream first and then writes the stored bytes, so the private data of a rebuilt
    // blob equals what was stored.
    bool WriteData(CMemStream& stream) const override
    {
        stream.SetLength(0);
        stream.Write(m_data.data(), m_data.size());
        return true;
    }

private:
    std::string m_data;
};

// Like the model's reader, it keeps the record it read until the next read.
IKombinationRecord* ReadStoredKombination(CByteReader privateData)
{
    // Each read overwrites this one static record, so the returned pointer stays valid only until
    // the next call.
    static StoredKombinationRecord read{""};
    std::string data(reinterpret_cast<const char*>(privateData.GetBuffer()), privateData.GetLength());
    // Empty data and "refused" give nullptr, which function 4 reports as failure.
    if (data.empty() || data == "refused")
        return nullptr;
    read = StoredKombinationRecord(data);
    return &read;
}

std::string RebuiltKombination(int kind, const std::string& privateData)
{
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = 1;
    common.RangeStart = 1;
    // Price 5 and the text line come from BuildTexts; amount 2 and K1 are carried over from
    // StoredKombination.
    common.Price = 5;
    common.PriceDecimals = 2;
    common.Amount = 2;
    common.UnitType = 1;
    common.Lines = {"aus " + privateData};
    common.ManualNrFlag = 1;
    common.ManualNr = "K1";
    return BlobBytes(1, 1, kind, privateData, common.Bytes());
}

class PlavoraFunctionsTest : public PlavoraTest {
protected:
    void SetUp() override
    {
        PlavoraTest::SetUp();
        // Every test here needs the functions registered, so a failed Load stops the test.
        ASSERT_EQ(Load(), 0);
    }

    // The single-part page's save of article B-200.
    void SaveB200(double amount)
    {
        // Sets what the dialog does, so that opening the page saves B-200 with the preset flag and
        // number that the calling function left in the context. amount is captured by value.
        dialogs.onMainDialog = [this, amount] {
            const CSaveContext& context = app.Exe.Context;
            saved = app.Exe.SaveCatalogPosition(1, amount, nullptr, context.PresetFlag, context.PresetNumber);
        };
    }

    int saved = -1;
};

TEST_F(PlavoraFunctionsTest, NewSinglePartArrivesWithItsPartPriceAndNumber)
{
    SaveB200(3);
    // Mode 1, index -1 and the number proposal "7.1" set the preset flag, so the part is stored
    // with manual number 7.1 and the host shows that text.
    EXPECT_EQ(host.Call(1, 21, 1, -1, ToExeArg("7.1")), 0);
    EXPECT_EQ(saved, 1);
    ASSERT_TRUE(dialogs.shown);
    EXPECT_EQ(dialogs.shown->InitialPage, MainDialogPage::Einzelteile);
    EXPECT_FALSE(dialogs.shown->Editing);
    ASSERT_EQ(host.Positions.size(), 1u);
    EXPECT_EQ(host.Positions[0].Bytes, SinglePart("B-200", 3, 1, "7.1"));
    EXPECT_EQ(host.Positions[0].NumberText, "7.1");

    // Inserted before the first without a number proposal.
    SaveB200(1);
    // Mode 2 at index 0 without a proposal puts the new part first, with flag 0 and no number.
    EXPECT_EQ(host.Call(1, 21, 2, 0, 0), 0);
    ASSERT_EQ(host.Positions.size(), 2u);
    EXPECT_EQ(host.Positions[0].Bytes, SinglePart("B-200", 1, 0, ""));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlavoraFunctionsTest, NewPositionFunctionsCheckTheirModeOnly)
{
    dialogs.accept = false; // the user cancels
    for (const int function : {1, 20, 21}) {
        dialogs.shown.reset();
        // Mode 3 is refused with 1 before any dialog opens.
        EXPECT_EQ(host.Call(1, function, 3, 0, 0), 1) << function;
        EXPECT_FALSE(dialogs.shown) << function;
        // Mode 1 returns 0 even though the dialog is cancelled. The context keeps the mode, the
        // index and no preset.
        EXPECT_EQ(host.Call(1, function, 1, 4, 0), 0) << function;
        ASSERT_TRUE(dialogs.shown);
        // Function 21 opens on page 1, and functions 1 and 20 open on page 0.
        EXPECT_EQ(dialogs.shown->InitialPage, function == 21 ? 1 : 0);
        EXPECT_EQ(app.Exe.Context.SaveMode, 1);
        EXPECT_EQ(app.Exe.Context.SaveIndex, 4);
        EXPECT_EQ(app.Exe.Context.PresetFlag, 0);
    }
    EXPECT_TRUE(host.Positions.empty());
    app.Dialogs = nullptr;
    EXPECT_EQ(host.Call(1, 20, 1, 0, 0), 1) << "no dialogs to open";
}

TEST_F(PlavoraFunctionsTest, EditOpensThePageOfTheStoredKind)
{
    const std::string part = SinglePart("B-200", 4, 1, "3.2");
    SaveB200(5);
    // The stored part's article, amount and number fill the request. The page then saves with
    // amount 5 in replace mode, which reaches the host as a call of function 2.
    EXPECT_EQ(Edit(0, part), 0);
    ASSERT_TRUE(dialogs.shown);
    EXPECT_EQ(dialogs.shown->InitialPage, MainDialogPage::Einzelteile);
    EXPECT_TRUE(dialogs.shown->Editing);
    EXPECT_EQ(dialogs.shown->ArticleNr, "B-200");
    EXPECT_EQ(dialogs.shown->Amount, 4);
    EXPECT_EQ(dialogs.shown->ManualNrFlag, 1);
    EXPECT_EQ(dialogs.shown->ManualNr, "3.2");
    EXPECT_EQ(app.Exe.Context.SaveMode, SaveMode::Replace);
    ASSERT_EQ(host.Calls.size(), 1u);
    EXPECT_EQ(host.Calls[0].Function, 2) << "the page replaces the position";

    // From here on the page saves nothing, so no further host calls are made.
    dialogs.onMainDialog = nullptr;
    for (const int kind : {1, 2}) {
        dialogs.shown.reset();
        // Both kinds open the combination page with the private data and the stored manual number.
        EXPECT_EQ(Edit(2, StoredKombination(kind, "Kdaten")), 0);
        ASSERT_TRUE(dialogs.shown);
        EXPECT_EQ(dialogs.shown->InitialPage, MainDialogPage::Kombination);
        EXPECT_EQ(dialogs.kombinationData, "Kdaten");
        EXPECT_EQ(dialogs.shown->ManualNr, "K1");
    }
    dialogs.accept = false;
    EXPECT_EQ(Edit(2, StoredKombination(1, "refused")), 1) << "the page cannot load the combination";
}

TEST_F(PlavoraFunctionsTest, EditRefusesWhatIsNotItsOwn)
{
    CommonPartBytes common;
    // Plug-in type 2 in the first field marks a blob that belongs to another plug-in.
    const std::string title = BlobBytes(2, 1, 1, ByteBuilder().Int(1).String("T").Int(0), common.Bytes());
    const std::string unknownKind = BlobBytes(1, 1, 4, "", common.Bytes());
    // The first 40 bytes of a valid part, cut short.
    const std::string cut = SinglePart("B-200", 1, 0, "").substr(0, 40);
    for (const std::string& bytes : {title, unknownKind, cut})
        EXPECT_EQ(Edit(0, bytes), 1);
    EXPECT_EQ(host.Call(1, 2, 0, 0, 10), 1) << "no bytes";
    EXPECT_FALSE(dialogs.shown);
    EXPECT_EQ(host.Call(1, 3, 0, 0, 0), 3) << "every position may be deleted";
}

TEST_F(PlavoraFunctionsTest, RefreshRebuildsSinglePartsFromTheCatalogue)
{
    const std::string stored = SinglePart("B-200", 2, 1, "9");
    // A part that is already current comes back unchanged.
    EXPECT_EQ(Refresh(0, stored), std::make_pair(0, stored));
    // Found by its second key when the number is gone; texts and prices come anew.
    EXPECT_EQ(Refresh(0, SinglePart("4012345000024", 2, 0, "")).first, 0);
    // Lower case and trailing spaces still find B-200, and the rebuilt part stores the catalogue's
    // spelling.
    EXPECT_EQ(Refresh(0, SinglePart("b-200  ", 2, 0, "")), std::make_pair(0, SinglePart("B-200", 2, 0, "")));
    EXPECT_EQ(Refresh(0, SinglePart("C-300", 2, 0, "")).first, 1) << "no longer in the catalogue";

    // A project opened through the host is rebuilt byte for byte.
    host.Load({stored, SinglePart("B-200", 1, 0, "")});
    EXPECT_EQ(host.Positions[0].Bytes, stored);
    EXPECT_EQ(host.Positions[1].Bytes, SinglePart("B-200", 1, 0, ""));
}

TEST_F(PlavoraFunctionsTest, RefreshOfCombinationsGoesThroughTheModel)
{
    EXPECT_EQ(Refresh(0, StoredKombination(1, "Kdaten")).first, 1) << "refused by the combination model";
    // Points the model reader at the local one; TearDown restores the original.
    app.ReadKombination = &ReadStoredKombination;
    EXPECT_EQ(Refresh(0, StoredKombination(1, "Kdaten")), std::make_pair(0, RebuiltKombination(1, "Kdaten")));
    // Kind 2 is rebuilt as well, although IsKombination is false for this data.
    EXPECT_EQ(Refresh(0, StoredKombination(2, "Gerät")), std::make_pair(0, RebuiltKombination(2, "Gerät")));
    EXPECT_EQ(Refresh(0, StoredKombination(1, "refused")).first, 1);
    // Kind 5 is refused even though the reader would accept the data.
    EXPECT_EQ(Refresh(0, StoredKombination(5, "Kdaten")).first, 1);
    int size = 0;
    ExeArg data = 0;
    EXPECT_EQ(host.Call(1, 4, 0, ToExeArg(&data), ToExeArg(&size)), 1) << "no bytes";
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlavoraFunctionsTest, BulkChangesRunTheirDialogs)
{
    EXPECT_EQ(host.Call(1, 22), 0);
    EXPECT_EQ(host.Call(1, 23), 0);
    EXPECT_EQ(host.Call(1, 24), 0);
    // Each call records its number, in the order of the calls.
    EXPECT_EQ(dialogs.bulk, (std::vector<int>{22, 23, 24}));
    app.Dialogs = nullptr;
    // Without dialogs, the bulk functions fail with 1.
    EXPECT_EQ(host.Call(1, 22), 1);
}

} // namespace
