/*
 * Tests template picking and the designer start against a fake of the dialog and process services.
 * A temporary folder holds one template inside the forms folder and one outside it. The fake
 * records every folder a dialog was opened in and every designer start, and answers both dialogs
 * with the same preset path. A test can therefore tell whether a dialog opened at all and what was
 * started, while ScriptedMessages catches the warnings so their count and text can be checked.
 */
#include "output/forms/TemplateFiles.h"

#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both dialogs give the same answer; an empty answer stands for a cancelled dialog.
class FakeServices : public TemplateFileServices {
public:
    std::optional<std::filesystem::path> AskTemplateToOpen(const std::filesystem::path& formsFolder) override
    {
        askedFolders.push_back(formsFolder);
        return answer;
    }
    std::optional<std::filesystem::path> AskNewTemplate(const std::filesystem::path& formsFolder) override
    {
        askedFolders.push_back(formsFolder);
        return answer;
    }
    bool StartDesigner(const std::filesystem::path& program, const std::filesystem::path& templatePath) override
    {
        started.push_back({program, templatePath});
        return true;
    }

    std::optional<std::filesystem::path> answer;
    std::vector<std::filesystem::path> askedFolders;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> started;
};

class TemplateFilesTest : public ::testing::Test {
protected:
    TemplateFilesTest()
    {
        // The files must really exist, because StartTemplateDesigner checks for a regular file and
        // SameFolder compares real folders.
        std::filesystem::create_directories(folders.FormsFolder);
        std::filesystem::create_directories(root / "Andere");
        WriteTestFile(folders.FormsFolder / "Angebot.tp1", "[GENERAL]\r\n");
        WriteTestFile(root / "Andere" / "Fremd.tp1", "[GENERAL]\r\n");
    }

    TempFolder root;
    TemplateFolders folders{root / "Formulare", root / "Layoutor"};
    FakeServices services;
    platform::ScriptedMessages messages;
};

TEST_F(TemplateFilesTest, PickingBindsAFileOfTheFormsFolderByItsName)
{
    services.answer = folders.FormsFolder / "Angebot.tp1";
    EXPECT_EQ("Angebot.tp1", PickTemplateFile(folders, services));
    EXPECT_EQ(folders.FormsFolder, services.askedFolders.at(0));

    services.answer.reset();
    EXPECT_EQ(std::nullopt, PickTemplateFile(folders, services));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TemplateFilesTest, AFileOutsideTheFormsFolderIsNotBound)
{
    services.answer = root / "Andere" / "Fremd.tp1";
    EXPECT_EQ(std::nullopt, PickTemplateFile(folders, services));
    ASSERT_EQ(1u, messages.Shown().size());
    // The warning's text has to contain the forms folder's path.
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find(folders.FormsFolder.string()));
}

TEST_F(TemplateFilesTest, AnExistingTemplateStartsTheDesignerAtOnce)
{
    std::string name = "Angebot.tp1";
    StartTemplateDesigner(folders, name, services);
    // An existing template opens no dialog.
    EXPECT_TRUE(services.askedFolders.empty());
    ASSERT_EQ(1u, services.started.size());
    EXPECT_EQ(folders.DesignerProgram, services.started[0].first);
    EXPECT_EQ(folders.FormsFolder / "Angebot.tp1", services.started[0].second);
    EXPECT_EQ("Angebot.tp1", name);
}

TEST_F(TemplateFilesTest, AMissingTemplateIsNamedFirst)
{
    std::string name = "Neu.tp1";
    StartTemplateDesigner(folders, name, services); // cancelled: nothing starts, the name stays
    EXPECT_EQ(1u, services.askedFolders.size());
    EXPECT_TRUE(services.started.empty());
    EXPECT_EQ("Neu.tp1", name);

    services.answer = folders.FormsFolder / "Rechnung.tp1";
    StartTemplateDesigner(folders, name, services);
    // The chosen name replaces the old one, and the designer opens the new path even though
    // Rechnung.tp1 does not exist yet.
    EXPECT_EQ("Rechnung.tp1", name);
    ASSERT_EQ(1u, services.started.size());
    EXPECT_EQ(folders.FormsFolder / "Rechnung.tp1", services.started[0].second);

    name.clear(); // an empty name names no file
    services.answer = root / "Andere" / "Fremd.tp1";
    StartTemplateDesigner(folders, name, services);
    // A file outside the forms folder leaves the name empty, starts nothing more and shows exactly
    // one warning.
    EXPECT_EQ("", name);
    EXPECT_EQ(1u, services.started.size());
    EXPECT_EQ(1u, messages.Shown().size());
}

} // namespace
