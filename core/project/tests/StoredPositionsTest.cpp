// Positions read from a project file stay in the file's bytes without a copy; the project keeps those bytes for
// as long as any position lies in them.
#include "core/project/ProjectData.h"

#include "core/project/tests/TestPlugIns.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testplugins::PricedBlob;
using testplugins::ReadPosition;

// Project data whose positions A and B were read from the bytes of a file: three bytes of something else,
// then each blob after its size.
class StoredPositions : public testing::Test {
protected:
    void SetUp() override
    {
        CMemStream file;
        file.Write("hdr", 3);
        for (const char* text : {"A", "B"}) {
            const CDataBlock blob = PricedBlob(text);
            file.WriteInt(blob.GetSize());
            offsets.push_back(file.GetPosition());
            sizes.push_back(blob.GetSize());
            file.Write(blob.GetData(), static_cast<std::size_t>(blob.GetSize()));
        }
        fileBytes = file.GetBuffer();
        project.KeepFileBytes(std::move(file), 2);
        for (std::size_t i = 0; i < 2; ++i)
            ASSERT_EQ(1, project.AppendFromFileBytes(offsets[i], sizes[i]));
    }

    std::string Texts(const CProjectData& data) const
    {
        std::string texts;
        for (std::size_t i = 0; i < data.GetCount(); ++i)
            texts += ReadPosition(data, i).Text;
        return texts;
    }

    CProjectData project;
    std::vector<std::size_t> offsets;
    std::vector<int> sizes;
    const unsigned char* fileBytes = nullptr;
};

TEST_F(StoredPositions, LieWhereTheFileHasThem)
{
    EXPECT_EQ("AB", Texts(project));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fileBytes + offsets[i], project.GetPosition(i)->Data.GetData());
        EXPECT_EQ(0, project.GetPosition(i)->Changed);
    }
    EXPECT_EQ(CProjectData::Appended, project.LastChange);
}

TEST_F(StoredPositions, OnlyBlobsThatLieInTheFileBytesAreTaken)
{
    const std::size_t end = offsets[1] + static_cast<std::size_t>(sizes[1]);
    for (const auto& [offset, size] : std::vector<std::pair<std::size_t, int>>{
             {end, 1}, {offsets[1], sizes[1] + 1}, {end + 1, 0}, {offsets[0], -1}, {static_cast<std::size_t>(-1), 2}})
        EXPECT_EQ(0, project.AppendFromFileBytes(offset, size)) << offset << " " << size;
    EXPECT_EQ(2u, project.GetCount());
}

TEST_F(StoredPositions, ARebuiltPositionOfTheSameLengthTakesTheOldPlace)
{
    ASSERT_EQ(1, project.ReplacePositionAt(0, PricedBlob("X")));
    EXPECT_EQ(fileBytes + offsets[0], project.GetPosition(0)->Data.GetData());
    EXPECT_EQ(1, project.GetPosition(0)->Changed);
    EXPECT_EQ("XB", Texts(project));

    ASSERT_EQ(1, project.ReplacePositionAt(0, PricedBlob("longer")));
    EXPECT_NE(fileBytes + offsets[0], project.GetPosition(0)->Data.GetData());
    EXPECT_EQ("longerB", Texts(project));
}

// The file's bytes go with the last position that lies in them; a position still there reads as before
// (under the address sanitizer, reading freed bytes fails the test).
TEST_F(StoredPositions, TheFileBytesStayWhileAPositionLiesInThem)
{
    CProjectData reversed;
    CMemStream file;
    file.Write(fileBytes, offsets[1] + static_cast<std::size_t>(sizes[1]));
    reversed.KeepFileBytes(std::move(file), 2);
    ASSERT_EQ(1, reversed.AppendFromFileBytes(offsets[1], sizes[1]));
    ASSERT_EQ(1, reversed.AppendFromFileBytes(offsets[0], sizes[0]));
    ASSERT_EQ(1, reversed.RemovePositionAt(1));
    EXPECT_EQ("B", Texts(reversed));

    ASSERT_EQ(1, project.ReplacePositionAt(0, PricedBlob("longer")));
    EXPECT_EQ("longerB", Texts(project));
    ASSERT_EQ(1, project.InsertPositionAt(0, PricedBlob("C")));
    ASSERT_EQ(1, project.RemovePositionAt(2));
    EXPECT_EQ("Clonger", Texts(project));
}

TEST_F(StoredPositions, PositionsOfEarlierFileBytesKeepTheirBytesWhenOthersAreRead)
{
    CMemStream file;
    const CDataBlock blob = PricedBlob("C");
    file.WriteInt(blob.GetSize());
    file.Write(blob.GetData(), static_cast<std::size_t>(blob.GetSize()));
    project.KeepFileBytes(std::move(file), 1);
    ASSERT_EQ(1, project.AppendFromFileBytes(4, blob.GetSize()));
    EXPECT_EQ("ABC", Texts(project));
    EXPECT_NE(fileBytes + offsets[0], project.GetPosition(0)->Data.GetData());
}

TEST_F(StoredPositions, CopiesOfTheProjectOwnTheirBytes)
{
    CProjectData copy = project;
    CProjectData assigned;
    assigned.AppendPosition(PricedBlob("Z"));
    assigned = project;
    project.RemoveAllPositions();
    EXPECT_EQ("AB", Texts(copy));
    EXPECT_EQ("AB", Texts(assigned));
    EXPECT_NE(fileBytes + offsets[0], copy.GetPosition(0)->Data.GetData());
}

} // namespace
