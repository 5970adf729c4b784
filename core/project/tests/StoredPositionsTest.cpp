// Positions read from a project file share the file's bytes without a copy; the bytes stay for as long as any
// position, of this project or of a copy of it, or anyone holding a position's bytes uses them. Under the
// address sanitizer a read of bytes that went fails the test.
#include "core/project/ProjectData.h"

#include "core/project/tests/TestPlugIns.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testplugins::PricedBlob;
using testplugins::ReadPosition;

std::string Texts(const CProjectData& data)
{
    std::string texts;
    for (std::size_t i = 0; i < data.GetCount(); ++i)
        texts += ReadPosition(data, i).Text;
    return texts;
}

// A project whose positions A, B and C lie in the bytes of a file, which nothing else holds: three bytes of
// something else, then each blob after its size.
std::unique_ptr<CProjectData> ProjectFromFileBytes()
{
    CMemStream file;
    file.Write("hdr", 3);
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (const char* text : {"A", "B", "C"}) {
        const CSharedBytes blob = PricedBlob(text);
        file.WriteInt(static_cast<int>(blob.GetSize()));
        parts.emplace_back(file.GetPosition(), blob.GetSize());
        file.Write(blob.GetData(), blob.GetSize());
    }
    const CSharedBytes bytes = file.ShareBytes();
    auto project = std::make_unique<CProjectData>();
    for (const auto& [offset, size] : parts) {
        CSharedBytes position;
        EXPECT_TRUE(bytes.GetPart(offset, size, position));
        project->AppendPosition(std::move(position));
    }
    return project;
}

TEST(StoredPositions, StayAfterEveryOtherPositionOfTheFileWent)
{
    const std::unique_ptr<CProjectData> project = ProjectFromFileBytes();
    ASSERT_EQ("ABC", Texts(*project));
    const unsigned char* placeOfB = project->GetPosition(1)->Data.GetData();
    ASSERT_EQ(1, project->RemovePositionAt(0));
    ASSERT_EQ(1, project->ReplacePositionAt(1, PricedBlob("longer")));
    ASSERT_EQ(1, project->InsertPositionAt(0, PricedBlob("X")));
    EXPECT_EQ("XBlonger", Texts(*project));
    EXPECT_EQ(placeOfB, project->GetPosition(1)->Data.GetData()) << "B still lies in the file's bytes";
}

TEST(StoredPositions, ARebuiltPositionThatComesBackAsItWasKeepsItsPlaceInTheFile)
{
    const std::unique_ptr<CProjectData> project = ProjectFromFileBytes();
    const CSharedBytes before = project->GetPosition(1)->Data;
    ASSERT_EQ(1, project->ReplacePositionAt(1, PricedBlob("B")));
    EXPECT_EQ(before.GetData(), project->GetPosition(1)->Data.GetData());
    EXPECT_EQ(1, project->GetPosition(1)->Changed);
    EXPECT_EQ(CProjectData::Replaced, project->LastChange);

    // Other bytes of the same length are new bytes; whoever held the old ones still reads them.
    ASSERT_EQ(1, project->ReplacePositionAt(1, PricedBlob("D")));
    EXPECT_NE(before.GetData(), project->GetPosition(1)->Data.GetData());
    EXPECT_EQ("ADC", Texts(*project));
    CProjectData holder;
    holder.AppendPosition(before);
    EXPECT_EQ("B", Texts(holder));
}

TEST(StoredPositions, CopiesAndMovesOfTheProjectKeepThemAfterTheProjectWent)
{
    std::unique_ptr<CProjectData> project = ProjectFromFileBytes();
    CProjectData copy = *project;
    CProjectData assigned;
    assigned.AppendPosition(PricedBlob("Z"));
    assigned = *project;
    CProjectData moved = std::move(*ProjectFromFileBytes());
    project->RemoveAllPositions();
    project.reset();
    EXPECT_EQ("ABC", Texts(copy));
    EXPECT_EQ("ABC", Texts(assigned));
    EXPECT_EQ("ABC", Texts(moved));

    // A change to a copy leaves the other copies as they were.
    ASSERT_EQ(1, copy.ReplacePositionAt(0, PricedBlob("Y")));
    ASSERT_EQ(1, copy.RemovePositionAt(2));
    EXPECT_EQ("YB", Texts(copy));
    EXPECT_EQ("ABC", Texts(assigned));
}

} // namespace
