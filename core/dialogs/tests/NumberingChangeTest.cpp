/*
 * Tests that applying a changed numbering format to a document renumbers every position, has the
 * plug-ins rebuild each one with its new number, sets the document's modified flag and refreshes
 * its views once. A minimal HostDocument records those two effects, and the test plug-in host
 * records each rebuild call.
 */
#include "core/dialogs/NumberingChange.h"

#include "core/hostfunctions/HostDocument.h"
#include "core/project/tests/TestPlugIns.h"

#include <gtest/gtest.h>

namespace {

// Document stub whose price display mode is fixed at 0; modified and refreshed record how the
// change reached the document.
struct TestDocument : HostDocument {
    CProjectData& ProjectData() override { return project; }
    void SetModifiedFlag() override { modified = true; }
    void RefreshAllViews() override { ++refreshed; }
    int GetPriceDisplayMode() const override { return 0; }
    void SetPriceDisplayMode(int) override {}

    CProjectData project;
    bool modified = false;
    int refreshed = 0;
};

std::string Number(const CProjectData& project, std::size_t index)
{
    std::string text;
    project.GetNumberText(index, text);
    return text;
}

TEST(NumberingChange, RenumbersRebuildsAndMarksTheProjectModified)
{
    TestDocument document;
    CProjectData& project = document.project;
    project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    testplugins::TestHost host(project);
    project.AppendPosition(testplugins::PricedBlob("A"));
    project.AppendPosition(testplugins::PricedBlob("B"));
    // Under format "#" the first renumbering gives the positions "1" and "2". The host's calls are
    // then cleared so that only the rebuilds caused by the change are counted.
    ASSERT_EQ(1, project.Renumber(0, host.Registry()));
    ASSERT_EQ("2", Number(project, 1));
    host.ClearCalls();

    project.NumberingScheme.Rules[0].Format = "P##";
    ApplyNumberingChange(document, host.Registry());

    EXPECT_TRUE(document.modified);
    EXPECT_EQ(1, document.refreshed);
    EXPECT_EQ("P01", Number(project, 0));
    EXPECT_EQ("P02", Number(project, 1));
    // One rebuild call per position, and the second call carries the new number "P02".
    ASSERT_EQ(2u, host.Calls().size());
    EXPECT_EQ("P02", host.Calls()[1].OwnNumber);
    EXPECT_EQ("rebuilt as P02", testplugins::ReadPosition(project, 1).Text);
}

} // namespace
