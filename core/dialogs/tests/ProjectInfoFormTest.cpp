/*
 * Tests the form behind the project information dialog. The eight address and project texts copy
 * between project and form in both directions, and the selling level 1 to 3 maps to radio index 0
 * to 2. A level or index out of range falls back to the first choice, after an internal-error
 * message.
 */
#include "core/dialogs/ProjectInfoForm.h"

#include "core/project/ProjectData.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

// Start of every internal-error message. The line number after it varies, so the tests compare
// only this prefix, with rfind at position 0.
const std::string kInternalError = "Programmfehler: Datei:DlgProjektInfo, Zeile:";

TEST(ProjectInfoForm, CopiesTheEightTextsBothWays)
{
    CProjectData project;
    project.Salutation = "Herrn";
    project.Name1 = "M\xFCrtel";
    project.Name2 = "GmbH";
    project.Street = "Hauptstra\xDF" "e 1";
    project.Zipcode = "12345";
    project.City = "Ort";
    project.ProjectInfo = "Neubau";
    project.ProjectNr = "P-7";

    ProjectInfoForm form = LoadProjectInfoForm(project);
    EXPECT_EQ("Herrn", form.Salutation);
    EXPECT_EQ("M\xFCrtel", form.Name1);
    EXPECT_EQ("GmbH", form.Name2);
    EXPECT_EQ("Hauptstra\xDF" "e 1", form.Street);
    EXPECT_EQ("12345", form.Zipcode);
    EXPECT_EQ("Ort", form.City);
    EXPECT_EQ("Neubau", form.ProjectInfo);
    EXPECT_EQ("P-7", form.ProjectNr);

    form.Name2 = "";
    form.City = "Stadt";
    StoreProjectInfoForm(form, project);
    EXPECT_EQ("", project.Name2);
    EXPECT_EQ("Stadt", project.City);
    EXPECT_EQ("P-7", project.ProjectNr);
}

TEST(ProjectInfoForm, LevelIsRadioIndexPlusOne)
{
    platform::ScriptedMessages messages;
    for (int level = 1; level <= 3; ++level) {
        CProjectData project;
        project.SellingLevel = level;
        ProjectInfoForm form = LoadProjectInfoForm(project);
        EXPECT_EQ(level - 1, form.SellingLevelIndex);
        // Index 3 - level stores 4 - level, turning levels 1, 2, 3 into 3, 2, 1, so each pass
        // checks both directions of the mapping.
        form.SellingLevelIndex = 3 - level;
        StoreProjectInfoForm(form, project);
        EXPECT_EQ(4 - level, project.SellingLevel);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(ProjectInfoForm, ImpossibleLevelSelectsVk1AfterAnInternalError)
{
    // Levels 0, 4 and -1 each show index 0 and exactly one message; a fresh ScriptedMessages for
    // each level keeps the counts apart.
    for (const int level : {0, 4, -1}) {
        platform::ScriptedMessages messages;
        CProjectData project;
        project.SellingLevel = level;
        EXPECT_EQ(0, LoadProjectInfoForm(project).SellingLevelIndex);
        ASSERT_EQ(1u, messages.Shown().size());
        EXPECT_EQ(0u, messages.Shown()[0].text.rfind(kInternalError, 0)) << messages.Shown()[0].text;
    }
}

TEST(ProjectInfoForm, ImpossibleRadioIndexStoresLevelOneAfterAnInternalError)
{
    // Indexes -1 and 3 store level 1 with exactly one message; the load of level 3 beforehand adds
    // none.
    for (const int index : {-1, 3}) {
        platform::ScriptedMessages messages;
        CProjectData project;
        project.SellingLevel = 3;
        ProjectInfoForm form = LoadProjectInfoForm(project);
        form.SellingLevelIndex = index;
        StoreProjectInfoForm(form, project);
        EXPECT_EQ(1, project.SellingLevel);
        ASSERT_EQ(1u, messages.Shown().size());
        EXPECT_EQ(0u, messages.Shown()[0].text.rfind(kInternalError, 0));
    }
}

} // namespace
