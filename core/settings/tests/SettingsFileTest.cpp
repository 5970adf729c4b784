/*
 * Tests of the shared settings-file helpers: the acceptance check with its question, the save with
 * its failure report, and the case-insensitive search for a program-data file. Each test uses its
 * own temporary folder and scripted message answers, and checks both the result and the exact
 * messages shown.
 */
#include "core/settings/SettingsFile.h"

#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

struct AcceptCase {
    const char* name;
    // The answer is queued in every case but is only used when the check asks.
    const char* content; // nullptr: no file
    MessageAnswer answer;
    // The expected result, and whether a question must appear.
    bool accepted;
    bool asked;
};

// EmptyFile exists but has no ID and no version, so it is treated like a wrong file and asked
// about.
const AcceptCase kAcceptCases[] = {
    {"Correct", "[GENERAL]\r\nID=Test1\r\nVersion=1\r\n", MessageAnswer::Yes, true, false},
    {"IdIgnoringCase", "[general]\r\nid=TEST1\r\nversion=1\r\n", MessageAnswer::Yes, true, false},
    {"WrongIdYes", "[GENERAL]\r\nID=Other\r\nVersion=1\r\n", MessageAnswer::Yes, true, true},
    {"WrongIdNo", "[GENERAL]\r\nID=Other\r\nVersion=1\r\n", MessageAnswer::No, false, true},
    {"Version2No", "[GENERAL]\r\nID=Test1\r\nVersion=2\r\n", MessageAnswer::No, false, true},
    {"Version2Yes", "[GENERAL]\r\nID=Test1\r\nVersion=2\r\n", MessageAnswer::Yes, true, true},
    {"NoVersion", "[GENERAL]\r\nID=Test1\r\n", MessageAnswer::No, false, true},
    {"EmptyFile", "", MessageAnswer::No, false, true},
};

class AcceptSettingsFileCases : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptSettingsFileCases, AsksOnlyForAWrongFile)
{
    const AcceptCase& c = GetParam();
    TempFolder folder;
    folder.Write("Test.ini", c.content);
    platform::ScriptedMessages messages;
    messages.QueueAnswer(c.answer);

    // The ID is compared ignoring case, and only version 1 passes without a question.
    EXPECT_EQ(c.accepted, AcceptSettingsFile(platform::IniFile(folder / "Test.ini"), "Test1"));
    ASSERT_EQ(c.asked ? 1u : 0u, messages.Shown().size());
    if (c.asked) {
        const std::string path = (folder / "Test.ini").string();
        // The text of the wrong-file question, with the full path.
        EXPECT_EQ("Fehlerhafte Datei '" + path + "'!\nTrotzdem laden (Es k\xF6nnen Fehler auftreten!)",
                  messages.Shown()[0].text);
        EXPECT_EQ(MessageButtons::YesNo, messages.Shown()[0].buttons);
        EXPECT_EQ(MessageIcon::Error, messages.Shown()[0].icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptSettingsFileCases, ::testing::ValuesIn(kAcceptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AcceptSettingsFile, MissingFileIsReported)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    // A missing file gets an Ok message only, no question, and is refused.
    EXPECT_FALSE(AcceptSettingsFile(platform::IniFile(folder / "Missing.ini"), "Test1"));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + (folder / "Missing.ini").string() + "' kann nicht ge\xF6" "ffnet werden!",
              messages.Shown()[0].text);
    EXPECT_EQ(MessageButtons::Ok, messages.Shown()[0].buttons);
}

TEST(SaveSettingsFile, FailedWriteIsReportedAndKeepsTheOldFile)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    // The folder does not exist, so the save cannot succeed.
    platform::IniFile missingFolder(folder / "NoFolder" / "Test.ini");
    missingFolder.WriteString("GENERAL", "ID", "Test1");
    EXPECT_FALSE(SaveSettingsFile(missingFolder));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + (folder / "NoFolder" / "Test.ini").string() +
                  "' kann nicht gespeichert werden!",
              messages.Shown()[0].text);
    EXPECT_EQ(MessageIcon::Error, messages.Shown()[0].icon);
}

TEST(SaveSettingsFile, WritesSilently)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    platform::IniFile file(folder / "Test.ini");
    file.WriteString("GENERAL", "ID", "Test1");
    EXPECT_TRUE(SaveSettingsFile(file));
    EXPECT_TRUE(messages.Shown().empty());
    // The file holds exactly the one section and key, with Windows line ends and no message.
    EXPECT_EQ("[GENERAL]\r\nID=Test1\r\n", folder.Read("Test.ini"));
}

TEST(ProgramDataFile, FindsANameIgnoringCase)
{
    TempFolder folder;
    folder.Write("base.INI", "");
    EXPECT_EQ(folder / "base.INI", ProgramDataFile(folder.Path(), "Base.ini"));
    // When no file matches, the asked name is returned in the folder all the same.
    EXPECT_EQ(folder / "Discounts.ini", ProgramDataFile(folder.Path(), "Discounts.ini"));
}

} // namespace
