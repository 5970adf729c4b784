#include "core/hostfunctions/tests/HostFixture.h"

#include <cstring>

namespace {

using PositionFunctions = HostFixture;

TEST_F(PositionFunctions, AppendCopiesTheBytesMarksRenumbersAndRefreshes)
{
    CDataBlock blob = PositionBlob("A");

    EXPECT_EQ(Append(blob), 0);
    // Zeroing the caller's buffer after the call proves the host kept its own copy.
    std::memset(blob.GetData(), 0, static_cast<std::size_t>(blob.GetSize()));

    EXPECT_EQ(TextAt(document, 0), "A");
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 1);
    std::string number;
    EXPECT_EQ(document.Project.GetNumberText(0, number), 0);
    // The renumbering after the append gave the first position the number "1".
    EXPECT_EQ(number, "1");
}

TEST_F(PositionFunctions, InsertBeforeAnIndex)
{
    Append(PositionBlob("A"));
    Append(PositionBlob("B"));
    const CDataBlock blob = PositionBlob("C");

    // Mode 1 inserts before index 1, so C lands between A and B. Each of the three adds refreshes
    // once.
    EXPECT_EQ(Call(HostFunction::AddPosition, 1, 1, ToExeArg(blob.GetData()), blob.GetSize()), 0);

    EXPECT_EQ(TextAt(document, 0), "A");
    EXPECT_EQ(TextAt(document, 1), "C");
    EXPECT_EQ(TextAt(document, 2), "B");
    EXPECT_EQ(document.Refreshes, 3);
}

// Inserting or replacing nothing is not a success: the plug-in learns that its position was not stored.
TEST_F(PositionFunctions, IndexAtOrPastTheEndChangesNothingAndFails)
{
    Append(PositionBlob("A"));
    document.Modified = false;
    document.Refreshes = 0;
    const CDataBlock blob = PositionBlob("X");

    // With one position, index 1 is at the end and -1 is past it; insertion at either is refused.
    EXPECT_EQ(Call(HostFunction::AddPosition, 1, 1, ToExeArg(blob.GetData()), blob.GetSize()), 1);
    EXPECT_EQ(Call(HostFunction::AddPosition, 1, -1, ToExeArg(blob.GetData()), blob.GetSize()), 1);
    EXPECT_EQ(Call(HostFunction::ReplacePosition, 1, ToExeArg(blob.GetData()), blob.GetSize(), 0), 1);
    EXPECT_EQ(Call(HostFunction::ReplacePosition, -1, ToExeArg(blob.GetData()), blob.GetSize(), 0), 1);

    EXPECT_EQ(document.Project.GetCount(), 1u);
    EXPECT_EQ(TextAt(document, 0), "A");
    EXPECT_FALSE(document.Modified);
    EXPECT_EQ(document.Refreshes, 0);
    // A refused index is the caller's error, so no internal error is reported.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PositionFunctions, BadModeOrBytesAreRefused)
{
    const CDataBlock blob = PositionBlob("A");

    // Mode 2, null bytes, and sizes 0 and -4 are each refused before anything is stored.
    EXPECT_EQ(Call(HostFunction::AddPosition, 2, 0, ToExeArg(blob.GetData()), blob.GetSize()), 1);
    EXPECT_EQ(Call(HostFunction::AddPosition, 0, 0, 0, blob.GetSize()), 1);
    EXPECT_EQ(Call(HostFunction::AddPosition, 0, 0, ToExeArg(blob.GetData()), 0), 1);
    EXPECT_EQ(Call(HostFunction::AddPosition, 0, 0, ToExeArg(blob.GetData()), -4), 1);
    // Null bytes are refused even with a positive size of 12.
    EXPECT_EQ(Call(HostFunction::ReplacePosition, 0, 0, 12, 0), 1);

    EXPECT_EQ(document.Project.GetCount(), 0u);
    EXPECT_FALSE(document.Modified);
}

TEST_F(PositionFunctions, ReplaceRenumbersAndRefreshes)
{
    Append(PositionBlob("A"));
    document.Refreshes = 0;
    const CDataBlock blob = PositionBlob("B");

    EXPECT_EQ(Call(HostFunction::ReplacePosition, 0, ToExeArg(blob.GetData()), blob.GetSize(), 0), 0);

    EXPECT_EQ(TextAt(document, 0), "B");
    EXPECT_EQ(document.Refreshes, 1);
    // 0 after the renumbering that the replace triggered.
    EXPECT_EQ(document.Project.GetPositions()[0].Changed, 0);
}

TEST_F(PositionFunctions, ReplaceWithoutRefreshLeavesNumbersAndListAlone)
{
    Append(PositionBlob("A"));
    document.Modified = false;
    document.Refreshes = 0;
    const CDataBlock blob = PositionBlob("B");

    // A nonzero last argument skips renumbering and refresh but still marks the document modified.
    EXPECT_EQ(Call(HostFunction::ReplacePosition, 0, ToExeArg(blob.GetData()), blob.GetSize(), 1), 0);

    EXPECT_EQ(TextAt(document, 0), "B");
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 0);
    // Not renumbered: the entry still counts as changed since the last renumbering.
    EXPECT_EQ(document.Project.GetPositions()[0].Changed, 1);
}

TEST_F(PositionFunctions, GetPositionHandsOutTheStoredBytes)
{
    Append(PositionBlob("A"));
    Append(PositionBlob("B"));
    ExeArg address = 0;
    int size = 0;

    EXPECT_EQ(Call(HostFunction::GetPosition, 1, ToExeArg(&address), ToExeArg(&size)), 0);

    const CSharedBytes& stored = document.Project.GetPositions()[1].Data;
    // The address is that of the stored bytes themselves, not of a copy.
    EXPECT_EQ(address, ToExeArg(stored.GetData()));
    EXPECT_EQ(static_cast<std::size_t>(size), stored.GetSize());
}

TEST_F(PositionFunctions, GetPositionPastTheEndOrWithoutOutputs)
{
    Append(PositionBlob("A"));
    ExeArg address = 0;
    int size = 0;

    EXPECT_EQ(Call(HostFunction::GetPosition, 1, ToExeArg(&address), ToExeArg(&size)), 2);
    // -1 is past the end as well, so it gets 2 like index 1, and neither reports an internal
    // error.
    EXPECT_EQ(Call(HostFunction::GetPosition, -1, ToExeArg(&address), ToExeArg(&size)), 2);
    EXPECT_EQ(Call(HostFunction::GetPosition, 0, 0, ToExeArg(&size)), 1);
    EXPECT_EQ(Call(HostFunction::GetPosition, 0, ToExeArg(&address), 0), 1);
    // A call refused for a missing output writes nothing to the other output.
    EXPECT_EQ(address, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PositionFunctions, LastPositionIndex)
{
    // Empty document: 0 - 1 = -1.
    EXPECT_EQ(Call(HostFunction::GetLastPositionIndex), -1);
    Append(PositionBlob("A"));
    Append(PositionBlob("B"));
    EXPECT_EQ(Call(HostFunction::GetLastPositionIndex), 1);
}

TEST_F(PositionFunctions, EmptyFunctionDoesNothing)
{
    // The arguments are ignored.
    EXPECT_EQ(Call(HostFunction::EmptyExeFunction, 7, 7, 7, 7), 0);
    EXPECT_FALSE(document.Modified);
}

// A stand-in for function 4 of the free-position plug-in: records which positions it was asked to rebuild and
// the number that host function 9 gives each at that moment; keeps the stored bytes.
std::vector<std::string> rebuiltNumbers;

int RecordRefresh(ExeArg a1, ExeArg, ExeArg, ExeArg)
{
    ExeArg address = 0;
    int size = 0;
    std::string number = "<none>";
    // Called from inside the renumbering, so the number read is the one the host has assigned by
    // that point.
    if (HostExeInterface().CallExeFunction(0, 0, HostFunction::GetPositionNumber, a1, ToExeArg(&address),
                                           ToExeArg(&size), 0) == 0) {
        CMemStream reply;
        // The reply holds one string: an int32 count followed by its bytes.
        reply.LoadFromBytes(ExeArgPointer<const void>(address), static_cast<std::size_t>(size));
        reply.ReadString(number);
    }
    rebuiltNumbers.push_back(number);
    return 1;
}

class RebuildingPlugIn : public testing::Test {
protected:
    // The program's own registry, as the plug-ins reach it through the host table.
    RebuildingPlugIn() : host(application, ExeRegistry())
    {
        // Empties the program-wide registry before registering, and the destructor empties it
        // again, so entries from other tests neither reach this one nor remain after it.
        ExeRegistry().RemoveAll();
        application.Active = &document;
        host.Register();
        // PositionBlob positions are of the free-position type with number 1, so a renumbering
        // that rebuilds them reaches RecordRefresh.
        ExeRegistry().RegisterExeFunction(PlugInType::FreePosition, 1, PlugInFunction::RefreshPosition, RecordRefresh);
        // The vector lives at namespace level and is shared by all tests, so each test resets it.
        rebuiltNumbers.clear();
    }
    ~RebuildingPlugIn() override { ExeRegistry().RemoveAll(); }

    int Call(int function, ExeArg a1 = 0, ExeArg a2 = 0, ExeArg a3 = 0, ExeArg a4 = 0)
    {
        return HostExeInterface().CallExeFunction(0, 0, function, a1, a2, a3, a4);
    }

    FakeApplication application;
    FakeDocument document;
    CHostFunctions host;
};

TEST_F(RebuildingPlugIn, UpdatePositionsRebuildsEveryPositionWithItsFinalNumber)
{
    for (const char* text : {"A", "B", "C"}) {
        const CDataBlock blob = PositionBlob(text);
        ASSERT_EQ(Call(HostFunction::AddPosition, 0, 0, ToExeArg(blob.GetData()), blob.GetSize()), 0);
    }
    // Appends renumber without force, and these positions do not ask to be rebuilt, so nothing is
    // recorded yet.
    EXPECT_TRUE(rebuiltNumbers.empty());
    document.Refreshes = 0;

    EXPECT_EQ(Call(HostFunction::UpdatePositions, 0), 0);

    // Forced renumbering rebuilds all three in order, each seeing its final number 1, 2 or 3, then
    // refreshes once.
    EXPECT_EQ(rebuiltNumbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(document.Refreshes, 1);
    // Any mode other than 0 fails and rebuilds nothing more.
    EXPECT_EQ(Call(HostFunction::UpdatePositions, 1), 1);
    EXPECT_EQ(rebuiltNumbers.size(), 3u);
}

TEST_F(RebuildingPlugIn, InsertingBeforeAPositionThatAsksRebuildsIt)
{
    // RebuildOnRenumber makes this position one that an unforced renumbering also rebuilds.
    const CDataBlock asking = PositionBlob("A", PositionFlags::AmountAndPrice | PositionFlags::RebuildOnRenumber);
    Call(HostFunction::AddPosition, 0, 0, ToExeArg(asking.GetData()), asking.GetSize());
    rebuiltNumbers.clear();
    const CDataBlock blob = PositionBlob("B");

    EXPECT_EQ(Call(HostFunction::AddPosition, 1, 0, ToExeArg(blob.GetData()), blob.GetSize()), 0);

    // Inserting B before A moves A to number 2. Only A is rebuilt, and it already sees its new
    // number.
    EXPECT_EQ(rebuiltNumbers, (std::vector<std::string>{"2"}));
}

} // namespace
