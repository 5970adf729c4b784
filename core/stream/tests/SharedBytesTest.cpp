// Shared bytes stay for as long as anything holds them; under the address sanitizer a read of bytes that went
// fails the test.
#include "core/stream/SharedBytes.h"

#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// A reader over the bytes of a temporary would dangle after the statement: only bytes that are held convert.
template <typename Bytes>
constexpr bool ConvertsOnlyWhenHeld =
    std::is_convertible_v<const Bytes&, CByteReader> && std::is_convertible_v<Bytes&, CByteReader> &&
    !std::is_convertible_v<Bytes&&, CByteReader> && !std::is_convertible_v<const Bytes&&, CByteReader>;
static_assert(ConvertsOnlyWhenHeld<CSharedBytes>);
static_assert(ConvertsOnlyWhenHeld<CDataBlock>);
static_assert(ConvertsOnlyWhenHeld<CMemStream>);

std::string Text(const CSharedBytes& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetSize());
}

// Bytes handed over by a stream, as a project file's are.
CSharedBytes SharedText(const std::string& text)
{
    CMemStream stream;
    stream.Write(text.data(), text.size());
    CSharedBytes bytes = stream.ShareBytes();
    EXPECT_EQ(0u, stream.GetLength());
    return bytes;
}

TEST(SharedBytes, APartKeepsTheWholeBytesAfterEveryOtherHolderLetGo)
{
    std::optional<CSharedBytes> whole = SharedText("KopfDoseRahmen");
    CSharedBytes part;
    ASSERT_TRUE(whole->GetPart(4, 4, part));
    EXPECT_EQ(whole->GetData() + 4, part.GetData());
    whole.reset();
    EXPECT_EQ("Dose", Text(part));

    CSharedBytes copy = part;
    part = SharedText("neu");
    EXPECT_EQ("Dose", Text(copy));
    EXPECT_EQ("neu", Text(part));
}

TEST(SharedBytes, PartsOutsideTheBytesAreRefused)
{
    const CSharedBytes whole = SharedText("Dose");
    CSharedBytes part = SharedText("alt");
    for (const auto& [offset, count] : {std::pair<std::size_t, std::size_t>{4, 1}, {3, 2}, {5, 0}, {1, SIZE_MAX}})
        EXPECT_FALSE(whole.GetPart(offset, count, part)) << offset << " " << count;
    EXPECT_EQ("alt", Text(part));
    ASSERT_TRUE(whole.GetPart(4, 0, part));
    EXPECT_EQ(0u, part.GetSize());
}

TEST(SharedBytes, CopiesAreTheirOwnAlsoOfTheirOwnBytes)
{
    CSharedBytes bytes = SharedText("Steckdose");
    const unsigned char* shared = bytes.GetData();
    CSharedBytes part;
    ASSERT_TRUE(bytes.GetPart(6, 3, part));
    ASSERT_TRUE(bytes.CopyFrom(part.GetData(), part.GetSize()));
    EXPECT_NE(shared + 6, bytes.GetData());
    EXPECT_EQ("ose", Text(bytes));
    ASSERT_TRUE(part.CopyFrom(part.GetData(), 2));
    EXPECT_EQ("os", Text(part));

    EXPECT_FALSE(part.CopyFrom(nullptr, 2));
    EXPECT_EQ(0u, part.GetSize());
    EXPECT_TRUE(part.Equals(nullptr, 0));
    EXPECT_TRUE(bytes.Equals("ose", 3));
    EXPECT_FALSE(bytes.Equals("osE", 3));
    EXPECT_FALSE(bytes.Equals("os", 2));
}

TEST(SharedBytes, ATextIsTakenOverWithItsCharactersWhereTheyLie)
{
    std::string text(100, 'x');
    const auto* characters = reinterpret_cast<const unsigned char*>(text.data());
    CSharedBytes bytes = SharedText("alt");
    ASSERT_TRUE(bytes.TakeOver(std::move(text)));
    EXPECT_EQ(characters, bytes.GetData());
    EXPECT_EQ(std::string(100, 'x'), Text(bytes));

    // A short text keeps its characters inside itself, and they move with it.
    for (const std::string& small : {std::string("Dose"), std::string()}) {
        std::string taken = small;
        ASSERT_TRUE(bytes.TakeOver(std::move(taken)));
        EXPECT_EQ(small, Text(bytes));
        EXPECT_TRUE(bytes.Equals(small.data(), small.size()));
    }
}

TEST(SharedBytes, AMovedFromHolderHasNoBytes)
{
    CSharedBytes bytes = SharedText("Dose");
    CSharedBytes moved = std::move(bytes);
    EXPECT_EQ(0u, bytes.GetSize());
    EXPECT_EQ(nullptr, bytes.GetData());
    CByteReader reader = bytes;
    EXPECT_EQ(0u, reader.GetLength());
    EXPECT_EQ("Dose", Text(moved));
}

// A reader over a part of larger bytes, as a position's in a file: no read runs into the bytes after it.
TEST(ByteReader, ReadsNothingPastTheEndOfItsBytes)
{
    const std::string bytes = std::string("\x05\0\0\0abc", 7) + "de";
    CByteReader reader(bytes.data(), 7);
    std::string text = "alt";
    EXPECT_FALSE(reader.ReadString(text));
    EXPECT_EQ("abc", text);
    EXPECT_EQ(7u, reader.GetPosition());

    reader.SeekToBegin();
    CByteReader part;
    EXPECT_FALSE(reader.ReadPart(8, part));
    EXPECT_EQ(0u, part.GetLength());
    EXPECT_EQ(7u, reader.GetPosition());
    reader.SeekToBegin();
    ASSERT_TRUE(reader.ReadPart(6, part));
    int count = 0;
    EXPECT_TRUE(part.ReadInt(count));
    EXPECT_FALSE(part.ReadInt(count));
    EXPECT_EQ(5, count);
    EXPECT_EQ(6u, reader.GetPosition());
}

} // namespace
