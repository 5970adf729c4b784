/*
 * Checks that CExeFunctions::SaveKombination turns a combination record into a position blob and
 * hands it to the host or writes it into a given stream. FakeKombination supplies fixed texts, one
 * part and private data, and KombinationBlob builds the expected bytes from the same values, so
 * each test compares whole blobs. SetUp puts the test host's table into the function context. Each
 * test then picks a save mode with SetTarget, calls SaveKombination, and checks its result of 1 or
 * 0, the host's positions and calls, and whether exactly one error message appeared.
 */
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/Messages.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

// An evaluated combination as the model would give it: a frame and one insert of the same article.
class FakeKombination : public IKombinationRecord {
public:
    bool IsKombination() const override { return kombination; }
    int GetStateBits() const override { return stateBits; }
    // The values here must match KombinationBlob: the first text of each line becomes a blob line,
    // the two other texts of the first line become its one detail pair, and the unit becomes its
    // one part.
    void BuildTexts(double& price, DescriptionLineArray& lines, UnitDataArray& units) override
    {
        price = 21.3;
        lines = {{"Kombination 1-fach senkrecht", "Lemra", "reinwei\xDF"}, {"1) Schalter", "", ""}};
        UnitData part;
        part.Amount = 2.0;
        part.Producer = "Orvex";
        part.ArticleNr = "R-1";
        part.Description = "Rahmen";
        part.EAN = "4001";
        part.ExtraValue = 1;
        part.ListPrice = 10.65;
        part.DiscountGroup = "RG1";
        part.UnitType = 1;
        units = {part};
    }
    bool WriteData(CMemStream& stream) const override
    {
        // The stream is emptied first so that it holds only data; the result is what the failure
        // test turns off through writable.
        stream.SetLength(0);
        stream.Write(data.data(), data.size());
        return writable;
    }

    bool kombination = true;
    int stateBits = 0;
    bool writable = true;
    // KombinationBlob reads this field too, so a change here changes the expected blob as well.
    std::string data = ByteBuilder().Int(1).Byte(1).Byte(0).Int(1203).Int(1203).Byte(1).Bytes();
};

// The blob of the fake combination, written out from the tables.
std::string KombinationBlob(int kind, int status, double amount, int manualNrFlag, const std::string& manualNr)
{
    PartBytes part;
    part.Amount = 2.0;
    part.Producer = "Orvex";
    part.ArticleNr = "R-1";
    part.EAN = "4001";
    part.Description = "Rahmen";
    part.ExtraValue = 1;
    part.ListPrice = 10.65;
    part.DiscountGroup = "RG1";
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = status;
    common.RangeStart = 1;
    common.Price = 21.3;
    common.PriceDecimals = 2;
    common.Amount = amount;
    common.UnitType = 1;
    common.Lines = {"Kombination 1-fach senkrecht", "1) Schalter"};
    common.Details = {{"Lemra", "reinwei\xDF"}};
    common.PartCount = 1;
    common.PartBytes = part.Bytes();
    common.ManualNrFlag = manualNrFlag;
    common.ManualNr = manualNr;
    return BlobBytes(1, 1, kind, FakeKombination().data, common.Bytes());
}

std::string BytesOf(const CMemStream& stream)
{
    // Copies GetLength bytes of the buffer so that a written stream compares directly with an
    // expected blob string.
    return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
}

class SaveKombinationTest : public ::testing::Test {
protected:
    void SetUp() override { exe.Context.Host = host.Table(); }

    bool ErrorReported() const
    {
        // rfind at position 0 tests for a prefix, so the file name and line number after it may be
        // anything.
        return messages.Shown().size() == 1 &&
               messages.Shown()[0].text.rfind("Error: File:ExeFunctions.cpp, Line:", 0) == 0 &&
               messages.Shown()[0].icon == platform::MessageIcon::Error;
    }

    // Members are initialised in declaration order, so strings comes before katalog and exe, and
    // katalog and externalPrices come before exe, which is built from them.
    platform::ScriptedMessages messages;
    CTestHost host;
    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    CExeFunctions exe{katalog, externalPrices, strings};
    FakeKombination combination;
};

TEST_F(SaveKombinationTest, AppendedCombinationArrivesWithItsPartsAndTexts)
{
    exe.Context.SetTarget(SaveMode::Append, 0);
    // Amount 3.0, manual number flag 1 and manual number A.1 show up as such in the appended blob.
    EXPECT_EQ(exe.SaveKombination(combination, 3.0, 0, nullptr, 1, "A.1"), 1);
    ASSERT_EQ(host.Positions.size(), 1u);
    EXPECT_EQ(host.Positions[0].Bytes, KombinationBlob(1, 1, 3.0, 1, "A.1"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(SaveKombinationTest, KindAndStatusFollowTheCombination)
{
    struct Case {
        bool kombination;
        int stateBits;
        int kind;
        int status;
    };
    // Kind is 1 for a combination and 2 otherwise; the status is 1 when no state bits are set.
    const Case cases[] = {
        {true, 0x0, 1, 1},
        {true, 0x3, 1, 2}, // an error and an empty gang
        {true, 0x4, 1, 4}, // only a changed property
        {false, 0x1, 2, 4},
        {false, 0x0, 2, 1},
    };
    // Refresh writes into the stream passed in, so no host call is expected.
    exe.Context.SetTarget(SaveMode::Refresh, 0);
    for (const Case& c : cases) {
        combination.kombination = c.kombination;
        combination.stateBits = c.stateBits;
        CMemStream out;
        EXPECT_EQ(exe.SaveKombination(combination, 1.0, 0, &out, 0, ""), 1);
        EXPECT_EQ(BytesOf(out), KombinationBlob(c.kind, c.status, 1.0, 0, "")) << c.stateBits;
    }
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(SaveKombinationTest, ReplacementPassesTheNoRefreshFlagAsZeroOrOne)
{
    host.Load({KombinationBlob(1, 1, 1.0, 0, "")});
    exe.Context.SetTarget(SaveMode::Replace, 0);
    // Any nonzero no-refresh value, such as 5, reaches the host as 1.
    for (const auto& [noRefresh, a4] : std::vector<std::pair<int, ExeArg>>{{1, 1}, {5, 1}, {0, 0}}) {
        host.Calls.clear();
        EXPECT_EQ(exe.SaveKombination(combination, 2.0, noRefresh, nullptr, 0, ""), 1);
        ASSERT_EQ(host.Calls.size(), 1u);
        EXPECT_EQ(host.Calls[0].Function, 2);
        EXPECT_EQ(host.Calls[0].A1, 0);
        EXPECT_EQ(host.Calls[0].A4, a4) << noRefresh;
    }
    // After three replacements the one position holds the last blob, with amount 2.0.
    EXPECT_EQ(host.Positions[0].Bytes, KombinationBlob(1, 1, 2.0, 0, ""));
}

TEST_F(SaveKombinationTest, InsertGoesBeforeTheIndex)
{
    host.Load({KombinationBlob(1, 1, 9.0, 0, "")});
    exe.Context.SetTarget(SaveMode::Insert, 0);
    // Inserting at index 0 puts the new position in front of the loaded one, which moves to index
    // 1.
    EXPECT_EQ(exe.SaveKombination(combination, 1.0, 1, nullptr, 0, ""), 1);
    ASSERT_EQ(host.Positions.size(), 2u);
    EXPECT_EQ(host.Positions[0].Bytes, KombinationBlob(1, 1, 1.0, 0, ""));
    EXPECT_EQ(host.Calls[0].A1, 1) << "host function 1, insert";
}

TEST_F(SaveKombinationTest, FailuresAreReportedAndSendNothing)
{
    exe.Context.SetTarget(SaveMode::Refresh, 0);
    EXPECT_EQ(exe.SaveKombination(combination, 1.0, 0, nullptr, 0, ""), 0) << "rebuild mode without a stream";
    EXPECT_TRUE(ErrorReported());

    // Clearing the messages between cases keeps ErrorReported's check for exactly one message
    // valid.
    messages.Clear();
    exe.Context.SetTarget(SaveMode::Append, 0);
    combination.writable = false;
    EXPECT_EQ(exe.SaveKombination(combination, 1.0, 0, nullptr, 0, ""), 0);
    EXPECT_TRUE(ErrorReported());

    messages.Clear();
    combination.writable = true;
    host.RefuseChanges = true;
    EXPECT_EQ(exe.SaveKombination(combination, 1.0, 0, nullptr, 0, ""), 0);
    EXPECT_TRUE(ErrorReported());
    // A refused change leaves the host without a position.
    EXPECT_TRUE(host.Positions.empty());
}

} // namespace
