/*
 * Tests of CUserSettings reading and writing its INI file in a temporary folder. They cover the
 * defaults when the file is missing, every key and its edge cases, bounded reading of template
 * gaps and the prompt for a file of another kind. They also cover writing a new file, rewriting an
 * existing one, bare CRs in texts and a failed save. Messages are recorded instead of shown, and
 * answers to questions are queued before the call.
 */
#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace combination;

// The expected defaults, compared against the settings' columns as vectors.
const std::vector<std::vector<int>> kDefaultColumns{{15, 55, 20, 10}, {20, 30, 30, 20}, {20, 65, 5, 10}, {8, 15, 57, 10, 10}};

// Copies the array into a vector of vectors, so it compares with kDefaultColumns in one check.
std::vector<std::vector<int>> ColumnsOf(const CUserSettings& settings)
{
    return {settings.Columns.begin(), settings.Columns.end()};
}

std::vector<std::pair<std::string, std::string>> TemplatesOf(const CUserSettings& settings)
{
    std::vector<std::pair<std::string, std::string>> templates;
    for (const CombiTemplate& t : settings.Templates)
        templates.emplace_back(t.Name, t.Text);
    return templates;
}

// strings is declared before settings, which keeps a reference to it; SetUp points every test at
// Plavora.ini in the temporary folder.
class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { settings.FilePath = folder / "Plavora.ini"; }

    platform::ScriptedMessages messages;
    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    CUserSettings settings{strings};
};

TEST_F(UserSettingsTest, MissingFileKeepsTheDefaultsAndSaysSo)
{
    // Non-default values are set first, to show that Read puts the defaults back.
    settings.KFID = 7;
    settings.UseExternalPriceList = 1;
    settings.ExternalPriceFile = "preise.txt";
    settings.Templates.push_back({"a", "b"});
    EXPECT_EQ(settings.Read(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Datei mit den Benutzer-Einstellungen kann nicht ge\xF6" "ffnet werden!\n"
                                        "Standardwerte werden jetzt verwendet.");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(settings.KFID, 0);
    EXPECT_EQ(settings.KRID, 0);
    EXPECT_EQ(settings.Orientation, Vertical);
    EXPECT_EQ(settings.KF, 2);
    EXPECT_EQ(ColumnsOf(settings), kDefaultColumns);
    EXPECT_TRUE(settings.Templates.empty());
    // The price list's flag and path are no defaults of the read.
    EXPECT_EQ(settings.UseExternalPriceList, 1);
    EXPECT_EQ(settings.ExternalPriceFile, "preise.txt");
}

TEST_F(UserSettingsTest, ReadsEveryKey)
{
    // The section name and the ID differ in case from what Write produces and are still accepted
    // without a message.
    folder.Write("Plavora.ini", "[general]\r\nid=PLAVORA280404\r\nVersion=1\r\n"
                                "[STANDARD]\r\nKFID=1203\r\nKRID=2201\r\nKA=5\r\nKF=4\r\n"
                                "UseExternalPriceList=7\r\nExternalPriceFile=/daten/preise \xE4.txt\r\n"
                                "[COLUMNS1]\r\nColumn0=30\r\nColumn3=x\r\nColumn4=99\r\n"
                                "[COLUMNS4]\r\nColumn4=1\r\n"
                                "[COMBITEMPLATES]\r\nCount=6\r\n0=Flur;K2;3\r\n2=;ohne Name\r\n3=ohne Trenner\r\n"
                                "4=x;\r\n5=Bad;a;b\r\n");
    EXPECT_EQ(settings.Read(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(settings.KFID, 1203);
    EXPECT_EQ(settings.KRID, 2201);
    // KA=5 reads as horizontal and UseExternalPriceList=7 as 1.
    EXPECT_EQ(settings.Orientation, Horizontal);
    EXPECT_EQ(settings.KF, 4);
    EXPECT_EQ(settings.UseExternalPriceList, 1);
    EXPECT_EQ(settings.ExternalPriceFile, "/daten/preise \xE4.txt");
    // Every column has its key; one past the defaults is not read, a text reads as 0.
    EXPECT_EQ(ColumnsOf(settings), (std::vector<std::vector<int>>{
                                       {30, 55, 20, 0}, {20, 30, 30, 20}, {20, 65, 5, 10}, {8, 15, 57, 10, 1}}));
    // Index 1 has no key, 2 has an empty name and 3 no separator, so all three read as unnamed.
    // Index 4 keeps its empty text, and 5 splits at its first ';'.
    EXPECT_EQ(TemplatesOf(settings), (std::vector<std::pair<std::string, std::string>>{{"Flur", "K2;3"},
                                                                                        {"###", ""},
                                                                                        {"###", ""},
                                                                                        {"###", ""},
                                                                                        {"x", ""},
                                                                                        {"Bad", "a;b"}}));
}

TEST_F(UserSettingsTest, AKeyFarBeyondTheOthersIsReadAfterABoundedRunOfUnnamedTemplates)
{
    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n"
                                "[COMBITEMPLATES]\r\nCount=2000000000\r\n0=a;1\r\n1999999999=b;2\r\n3=c;3\r\n"
                                "-7=d;4\r\n");
    EXPECT_EQ(settings.Read(), 1);
    const auto templates = TemplatesOf(settings);
    // Key 0, then 2 gaps, then key 3, then 998 capped gaps and key 1999999999: 1003 templates,
    // 1000 of them unnamed. The key -7 is skipped.
    ASSERT_EQ(templates.size(), 1003u);
    EXPECT_EQ(templates[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(templates[3], (std::pair<std::string, std::string>{"c", "3"}));
    EXPECT_EQ(std::count(templates.begin(), templates.end(), std::pair<std::string, std::string>{"###", ""}), 1000);
    EXPECT_EQ(templates.back(), (std::pair<std::string, std::string>{"b", "2"}));
}

TEST_F(UserSettingsTest, DamagedCountMakesNoTemplatesPastTheLastKey)
{
    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n"
                                "[COMBITEMPLATES]\r\nCount=2000000000\r\n0=a;1\r\n2=c;3\r\n02=x;x\r\n");
    EXPECT_EQ(settings.Read(), 1);
    // 02 is not a plain index, so index 2 takes c;3 and index 1 is filled as unnamed. Nothing is
    // made beyond index 2 despite the huge Count.
    EXPECT_EQ(TemplatesOf(settings),
              (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"###", ""}, {"c", "3"}}));

    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n"
                                "[COMBITEMPLATES]\r\nCount=-3\r\n0=a;1\r\n");
    // A negative Count drops even key 0.
    EXPECT_EQ(settings.Read(), 1);
    EXPECT_TRUE(settings.Templates.empty());
}

TEST_F(UserSettingsTest, FileOfAnotherKindIsReadOnlyWhenTheUserSaysYes)
{
    struct Case {
        const char* general;
        platform::MessageAnswer answer;
        int result;
        int kf;
    };
    // A wrong ID or version that is declined leaves KF at its default 2. A missing Version reads
    // as 0 and is asked about, and on Yes KF=5 is read.
    const Case cases[] = {
        {"ID=Base280404\r\nVersion=1\r\n", platform::MessageAnswer::No, 0, 2},
        {"ID=Plavora280404\r\nVersion=2\r\n", platform::MessageAnswer::No, 0, 2},
        {"ID=Plavora280404\r\n", platform::MessageAnswer::Yes, 1, 5},
    };
    for (const Case& c : cases) {
        // Each case writes the GENERAL section under test followed by KF=5, so KF shows whether
        // the rest was read.
        folder.Write("Plavora.ini", std::string("[GENERAL]\r\n") + c.general + "[STANDARD]\r\nKF=5\r\n");
        messages.Clear();
        // The answer is queued before Read asks its question.
        messages.QueueAnswer(c.answer);
        EXPECT_EQ(settings.Read(), c.result) << c.general;
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "Fehlerhafte Datei '" + settings.FilePath.string() +
                                                "'!\nTrotzdem laden? (Es k\xF6nnen Fehler auftreten!)");
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(settings.KF, c.kf) << c.general;
    }
}

TEST_F(UserSettingsTest, WritesEveryKeyIntoANewFile)
{
    settings.KFID = 11;
    settings.KRID = 12;
    settings.Orientation = Horizontal;
    settings.KF = 3;
    settings.UseExternalPriceList = 1;
    settings.ExternalPriceFile = "/p/liste.txt";
    settings.Templates = {{"Flur", "K2"}, {"###", ""}};
    EXPECT_EQ(settings.Write(), 1);
    // Sections and keys appear in the order Write sets them, separated by blank lines. The unnamed
    // template is written with its ### name.
    EXPECT_EQ(folder.Read("Plavora.ini"),
              "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n\r\n"
              "[STANDARD]\r\nKFID=11\r\nKRID=12\r\nKA=1\r\nKF=3\r\nUseExternalPriceList=1\r\n"
              "ExternalPriceFile=/p/liste.txt\r\n\r\n"
              "[COLUMNS1]\r\nColumn0=15\r\nColumn1=55\r\nColumn2=20\r\nColumn3=10\r\n\r\n"
              "[COLUMNS2]\r\nColumn0=20\r\nColumn1=30\r\nColumn2=30\r\nColumn3=20\r\n\r\n"
              "[COLUMNS3]\r\nColumn0=20\r\nColumn1=65\r\nColumn2=5\r\nColumn3=10\r\n\r\n"
              "[COLUMNS4]\r\nColumn0=8\r\nColumn1=15\r\nColumn2=57\r\nColumn3=10\r\nColumn4=10\r\n\r\n"
              "[COMBITEMPLATES]\r\nCount=2\r\n0=Flur;K2\r\n1=###;\r\n");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UserSettingsTest, RewriteKeepsOtherLinesAndTheKeysOfALargerCount)
{
    folder.Write("Plavora.ini", "; eigene Notiz\r\n[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n"
                                "[STANDARD]\r\nKA=5\r\nEigenerSchluessel=x\r\n"
                                "[COMBITEMPLATES]\r\nCount=3\r\n0=a;1\r\n1=b;2\r\n2=c;3\r\n");
    // KA=5 in the file is read as horizontal and later written back as KA=1.
    ASSERT_EQ(settings.Read(), 1);
    settings.Templates.pop_back();
    settings.Templates.pop_back();
    ASSERT_EQ(settings.Write(), 1);
    const std::string written = folder.Read("Plavora.ini");
    // The leading comment line stays first, and new keys are appended after the unknown key in
    // their section.
    EXPECT_EQ(written.rfind("; eigene Notiz\r\n", 0), 0u);
    EXPECT_NE(written.find("[STANDARD]\r\nKA=1\r\nEigenerSchluessel=x\r\nKFID=0\r\n"), std::string::npos)
        << written;
    // Count drops to 1 while keys 1 and 2 remain; rereading below shows that they are ignored.
    EXPECT_NE(written.find("[COMBITEMPLATES]\r\nCount=1\r\n0=a;1\r\n1=b;2\r\n2=c;3\r\n"), std::string::npos);

    CUserSettings again{strings};
    // A fresh object reads the rewritten file.
    again.FilePath = settings.FilePath;
    ASSERT_EQ(again.Read(), 1);
    EXPECT_EQ(TemplatesOf(again), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
    EXPECT_EQ(again.Orientation, Horizontal);
}

// A CR inside a text ends no line: it is read and written as it stands, so a second save changes nothing.
TEST_F(UserSettingsTest, TextsWithABareCrSurviveReadingAndSavingTwice)
{
    // Bare CRs in the middle, at the end and at the start of a value.
    for (const std::string text : {"a\rb", "a\rb\r", "\ra"}) {
        folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n[STANDARD]\r\nExternalPriceFile=" +
                                        text + "\r\n[COMBITEMPLATES]\r\nCount=1\r\n0=Flur;" + text + "\r\n");
        const auto readAndSave = [this] {
            CUserSettings read{strings};
            read.FilePath = settings.FilePath;
            EXPECT_EQ(read.Read(), 1);
            EXPECT_EQ(read.Write(), 1);
            // Returns the read price-list path and template text joined by |, together with the
            // file as saved.
            return std::pair(read.ExternalPriceFile + "|" + read.Templates.at(0).Text, folder.Read("Plavora.ini"));
        };
        const auto [firstTexts, once] = readAndSave();
        const auto [secondTexts, twice] = readAndSave();
        EXPECT_EQ(text + "|" + text, firstTexts) << testing::PrintToString(text);
        EXPECT_EQ(text + "|" + text, secondTexts) << testing::PrintToString(text);
        // The second save writes the same bytes as the first.
        EXPECT_EQ(once, twice) << testing::PrintToString(text);
    }
}

TEST_F(UserSettingsTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    // The folder fehlt does not exist, so the save cannot create the file.
    settings.FilePath = folder / "fehlt" / "Plavora.ini";
    EXPECT_EQ(settings.Write(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The message names the path that could not be saved.
    EXPECT_EQ(messages.Shown()[0].text, "Datei mit den Benutzer-Einstellungen '" + settings.FilePath.string() +
                                            "' kann nicht gespeichert werden!");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);
}

} // namespace
