/*
 * Tests the two host functions that hand a plug-in a reply in host memory: the selected positions
 * and a position's number. Each call writes the reply's address and byte count through the two
 * pointers it is given, and Bytes copies the reply out. The selection reply is an int32 count
 * followed by one int32 index per position. The number reply is an int32 length followed by the
 * text. Result 0 is an answer, 1 a refused call, and 2 an empty text where there is no number.
 */
#include "core/hostfunctions/tests/HostFixture.h"

#include <cstdint>

namespace {

// Copies the reply out at once, so later calls cannot change what the test compares.
std::vector<std::uint8_t> Bytes(ExeArg address, int size)
{
    const auto* bytes = ExeArgPointer<const std::uint8_t>(address);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

using ReplyFunctions = HostFixture;

TEST_F(ReplyFunctions, SelectionReplyHoldsCountAndIndexes)
{
    // 258 is 0x102, so its index is written as 2, 1, 0, 0 after the count 3 and the indexes 2 and
    // 0.
    application.Selection = {2, 0, 258};
    ExeArg address = 0;
    int size = 0;

    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&address), ToExeArg(&size)), 0);

    EXPECT_EQ(Bytes(address, size),
              (std::vector<std::uint8_t>{3, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0}));
}

TEST_F(ReplyFunctions, EmptySelectionIsACountOfZero)
{
    ExeArg address = 0;
    int size = 0;

    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&address), ToExeArg(&size)), 0);

    // An empty selection still replies with its count.
    EXPECT_EQ(Bytes(address, size), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(ReplyFunctions, SelectionReplyIsReplacedByTheNextCall)
{
    application.Selection = {1};
    ExeArg first = 0;
    int firstSize = 0;
    Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&first), ToExeArg(&firstSize));
    // Copied before the second call, which replaces the first reply.
    const std::vector<std::uint8_t> firstBytes = Bytes(first, firstSize);
    application.Selection = {4, 5};
    ExeArg second = 0;
    int secondSize = 0;

    Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&second), ToExeArg(&secondSize));

    EXPECT_EQ(firstBytes, (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(second, secondSize), (std::vector<std::uint8_t>{2, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}));
}

TEST_F(ReplyFunctions, SelectionWithBadArguments)
{
    ExeArg address = 0;
    int size = 0;

    // Mode 0 and each null output pointer are refused, with no message shown to the user.
    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 0, ToExeArg(&address), ToExeArg(&size)), 1);
    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, 0, ToExeArg(&size)), 1);
    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&address), 0), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ReplyFunctions, SelectionWithoutListViewIsAnInternalError)
{
    // Without a list view the call reports an internal error and leaves the address at 0.
    application.HasListView = false;
    ExeArg address = 0;
    int size = 0;

    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&address), ToExeArg(&size)), 1);

    EXPECT_TRUE(ReportedInternalError());
    EXPECT_EQ(address, 0);
}

class NumberReply : public HostFixture {
protected:
    int Number(ExeArg index, int mode, std::vector<std::uint8_t>& reply)
    {
        ExeArg address = 0;
        int size = 0;
        // The arguments are the index, the reply's address, its size, then the mode.
        const int result =
            Call(HostFunction::GetPositionNumber, index, ToExeArg(&address), ToExeArg(&size), mode);
        // A null address after the call means no reply was written, which becomes an empty vector.
        reply = address ? Bytes(address, size) : std::vector<std::uint8_t>();
        return result;
    }

    std::vector<std::uint8_t> reply;
};

TEST_F(NumberReply, NumberOfAPosition)
{
    Append(PositionBlob("A"));
    Append(PositionBlob("B", PositionFlags::AmountAndPrice, "1.10"));

    // Index 1 is B with its typed number 1.10, four characters.
    EXPECT_EQ(Number(1, 0, reply), 0);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{4, 0, 0, 0, '1', '.', '1', '0'}));
    // With mode 7, index 0 answers A's number 1.
    EXPECT_EQ(Number(0, 7, reply), 0);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{1, 0, 0, 0, '1'}));
}

TEST_F(NumberReply, PositionWithoutNumberAnswersTwoWithAnEmptyText)
{
    Append(PositionBlob("Text", PositionFlags::NoNumber));

    // Answer 2 still comes with a reply: a length of zero.
    EXPECT_EQ(Number(0, 0, reply), 2);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(NumberReply, IndexPastTheEnd)
{
    Append(PositionBlob("A"));

    // Index 1 is past the only position and -1 lies before the first; both are refused with no
    // reply written.
    EXPECT_EQ(Number(1, 0, reply), 1);
    EXPECT_EQ(Number(-1, 0, reply), 1);
    EXPECT_TRUE(reply.empty());
}

TEST_F(NumberReply, ProposalAfterATypedNumber)
{
    Append(PositionBlob("A", PositionFlags::AmountAndPrice, "1.10"));

    // Mode 1 proposes the number after the typed 1.10, here 1.20; index 99 does not stop it.
    EXPECT_EQ(Number(99, 1, reply), 0);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{4, 0, 0, 0, '1', '.', '2', '0'}));
}

TEST_F(NumberReply, NoProposalAfterACountedNumber)
{
    // There is no proposal either with or without a counted position before it, and the reply is
    // the empty text.
    EXPECT_EQ(Number(0, 1, reply), 2);
    Append(PositionBlob("A"));
    EXPECT_EQ(Number(0, 1, reply), 2);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(NumberReply, NullOutputs)
{
    Append(PositionBlob("A"));
    int size = 0;
    ExeArg address = 0;

    // A null address or a null size pointer is refused without a message.
    EXPECT_EQ(Call(HostFunction::GetPositionNumber, 0, 0, ToExeArg(&size), 0), 1);
    EXPECT_EQ(Call(HostFunction::GetPositionNumber, 0, ToExeArg(&address), 0, 0), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
