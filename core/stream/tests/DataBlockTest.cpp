/*
 * Tests that a data block starts empty, allocates or refuses a size, owns its bytes through copies
 * and assignments, keeps its data when assigned or set from itself, empties its source when moved,
 * and refuses null bytes that come with a count.
 */
#include "core/stream/DataBlock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace {

// The block's bytes as a text, so that a failed comparison prints readable values; an empty block
// gives the empty text.
std::string Text(const CDataBlock& block)
{
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetSize());
}

} // namespace

TEST(DataBlock, StartsEmpty)
{
    CDataBlock block;
    EXPECT_EQ(0, block.GetSize());
    EXPECT_EQ(nullptr, block.GetData());
}

TEST(DataBlock, AllocatesAndRefuses)
{
    CDataBlock block;
    EXPECT_EQ(1, block.Allocate(0));
    EXPECT_EQ(0, block.GetSize());
    ASSERT_EQ(1, block.Allocate(16));
    EXPECT_EQ(16, block.GetSize());
    EXPECT_NE(nullptr, block.GetData());
    // One byte past INT_MAX is refused with 0, and the refusal also drops the 16 bytes held
    // before.
    EXPECT_EQ(0, block.Allocate(static_cast<std::size_t>(INT_MAX) + 1));
    EXPECT_EQ(0, block.GetSize());
    EXPECT_EQ(nullptr, block.GetData());
}

TEST(DataBlock, CopiesOwnTheirBytes)
{
    CDataBlock block;
    ASSERT_EQ(1, block.SetData("Rahmen", 6));
    CDataBlock copy(block);
    CDataBlock assigned;
    assigned.SetData("x", 1);
    assigned = block;
    // Changing the source afterwards shows that the copy and the assigned block did not share its
    // bytes.
    block.SetData("Wippe", 5);
    EXPECT_EQ("Rahmen", Text(copy));
    EXPECT_EQ("Rahmen", Text(assigned));
    EXPECT_EQ("Wippe", Text(block));

    CDataBlock empty;
    assigned = empty;
    EXPECT_EQ(0, assigned.GetSize());
}

TEST(DataBlock, SelfAssignmentAndOwnBytesKeepTheData)
{
    CDataBlock block;
    block.SetData("abcdef", 6);
    CDataBlock& same = block;
    block = same;
    EXPECT_EQ("abcdef", Text(block));
    // The source lies inside the bytes being replaced, yet the test expects "cde" to come out
    // whole.
    EXPECT_EQ(1, block.SetData(block.GetData() + 2, 3));
    EXPECT_EQ("cde", Text(block));
    EXPECT_EQ(1, block.Assign(block));
    EXPECT_EQ("cde", Text(block));
}

TEST(DataBlock, MoveLeavesTheSourceEmpty)
{
    CDataBlock block;
    block.SetData("abc", 3);
    CDataBlock moved(std::move(block));
    EXPECT_EQ("abc", Text(moved));
    EXPECT_EQ(0, block.GetSize());
}

TEST(DataBlock, NullBytesWithACountAreRefused)
{
    CDataBlock block;
    block.SetData("abc", 3);
    // A refused SetData leaves the block empty, not with its old "abc".
    EXPECT_EQ(0, block.SetData(nullptr, 3));
    EXPECT_EQ(0, block.GetSize());
    // Null bytes with a zero count are no error.
    EXPECT_EQ(1, block.SetData(nullptr, 0));
}
