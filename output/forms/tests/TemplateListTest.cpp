/*
 * Tests CTemplateList against real Templates.ini files in a temporary folder, comparing what Load
 * reads and, byte for byte, what Save writes. Section builds one form's section from a comma list
 * of the ten values in the file's key order, so a test can state a form in one line.
 * ScriptedMessages records the messages shown and supplies queued answers. This covers a missing
 * file, a wrong header that is refused or accepted, and a failed save.
 */
#include "output/forms/TemplateList.h"

#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The keys of one form in the order the file lists them.
std::string Section(int index, const char* name, const char* title, const char* file, const char* values)
{
    std::string text = "[TEMPLATE" + std::to_string(index) + "]\r\nName=" + name + "\r\nDocTitle=" + title +
                       "\r\nTemplateIniPath=" + file + "\r\n";
    const char* keys[] = {"PrintUnitsAsPositions", "AddSamePositions", "NoUnderPos", "PriceMode", "EndNetto",
                          "EndTax", "EndBrutto", "EndText", "EndPGSum", "EndPGSumWithTax"};
    // Each key takes the text up to the next comma; once the values run out, the remaining keys
    // are written with empty values.
    std::string_view rest(values);
    for (const char* key : keys) {
        const std::size_t comma = rest.find(',');
        text += std::string(key) + "=" + std::string(rest.substr(0, comma)) + "\r\n";
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return text;
}

class TemplateListTest : public ::testing::Test {
protected:
    CTemplateList List() const { return CTemplateList(folder / "Templates.ini"); }
    void Write(const std::string& bytes) const { WriteTestFile(folder / "Templates.ini", bytes); }
    std::string Read() const { return ReadTestFile(folder / "Templates.ini"); }

    TempFolder folder;
    platform::ScriptedMessages messages;
};

TEST_F(TemplateListTest, ReadsEveryKeyWithItsDefault)
{
    // The lowercase section name, key and ID are still accepted with no message. TEMPLATE1 holds
    // only two keys, so every other field must take its default.
    Write("[general]\r\nid=templateconfig280404\r\nVersion=1\r\nNrOfTemplates=2\r\n" +
          Section(0, "Angebot", "Angebot Nr. #PROJECT_NR#", "Angebot.tp1", "0,0,0,12,7,1,1,0,1,1") +
          "[TEMPLATE1]\r\nName=Bestellung\r\nPrintUnitsAsPositions=1\r\n");
    CTemplateList list = List();
    ASSERT_TRUE(list.Load());
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_EQ(2u, list.Entries.size());

    const TemplateEntry& offer = list.Entries[0];
    EXPECT_EQ("Angebot", offer.Name);
    EXPECT_EQ("Angebot Nr. #PROJECT_NR#", offer.DocTitle);
    EXPECT_EQ("Angebot.tp1", offer.TemplateIniPath);
    EXPECT_EQ(12, offer.PriceMode);
    EXPECT_TRUE(offer.EndNetto); // 7 reads as set
    EXPECT_TRUE(offer.EndTax && offer.EndBrutto && offer.EndPGSum && offer.EndPGSumWithTax);
    EXPECT_FALSE(offer.EndText || offer.PrintUnitsAsPositions);

    TemplateEntry order;
    order.Name = "Bestellung";
    order.PrintUnitsAsPositions = true;
    EXPECT_EQ(order, list.Entries[1]); // the missing PriceMode is the list price
}

TEST_F(TemplateListTest, SaveWritesTheKeysInTheirOrderAndFlagsAsZeroOrOne)
{
    Write("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=1\r\n" +
          Section(0, "Angebot", "Angebot", "Angebot.tp1", "0,0,0,1,7,0,0,0,0,0"));
    CTemplateList list = List();
    ASSERT_TRUE(list.Load());
    TemplateEntry order;
    order.Name = "Bestellung";
    order.TemplateIniPath = "Bestellung.tp1";
    order.PrintUnitsAsPositions = order.AddSamePositions = true;
    order.PriceMode = 10;
    list.Entries.push_back(order);
    ASSERT_TRUE(list.Save());

    // Save writes the keys in the file's order, turns EndNetto's 7 into 1, writes the empty
    // DocTitle as an empty value, and separates sections with an empty line.
    EXPECT_EQ("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=2\r\n" +
                  Section(0, "Angebot", "Angebot", "Angebot.tp1", "0,0,0,1,1,0,0,0,0,0") + "\r\n" +
                  Section(1, "Bestellung", "", "Bestellung.tp1", "1,1,0,10,0,0,0,0,0,0"),
              Read());
}

TEST_F(TemplateListTest, SavingFewerFormsLeavesTheOldSectionsUnread)
{
    Write("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=3\r\n" +
          Section(0, "A", "", "a.tp1", "0,0,0,1,0,0,0,0,0,0") + Section(1, "B", "", "b.tp1", "0,0,0,1,0,0,0,0,0,0") +
          Section(2, "C", "", "c.tp1", "0,0,0,1,0,0,0,0,0,0"));
    CTemplateList list = List();
    ASSERT_TRUE(list.Load());
    list.Entries.pop_back();
    ASSERT_TRUE(list.Save());
    EXPECT_NE(std::string::npos, Read().find("NrOfTemplates=2\r\n"));
    EXPECT_NE(std::string::npos, Read().find("[TEMPLATE2]\r\nName=C\r\n"));

    // Reloading gives two forms, because TEMPLATE2 is not below the new count of 2.
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(2u, list.Entries.size());
    EXPECT_EQ("B", list.Entries[1].Name);
}

TEST_F(TemplateListTest, ADamagedCountReadsOnlyTheFormsThatExist)
{
    // Only TEMPLATE1 and TEMPLATE5 are read, in numeric order; zero-padded, signed and non-numeric
    // suffixes are not taken as indexes.
    Write("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=2147483647\r\n"
          "[TEMPLATE5]\r\nName=F\r\n[TEMPLATE1]\r\nName=B\r\n[TEMPLATE01]\r\nName=X\r\n[TEMPLATEX]\r\nName=Y\r\n"
          "[template-2]\r\nName=K\r\n[TEMPLATE+3]\r\nName=P\r\n");
    CTemplateList list = List();
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(2u, list.Entries.size());
    EXPECT_EQ("B", list.Entries[0].Name);
    EXPECT_EQ("F", list.Entries[1].Name);

    // With a negative count no index is below it, so the list is empty even though Load succeeds.
    Write("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=-3\r\n[TEMPLATE0]\r\nName=A\r\n");
    ASSERT_TRUE(list.Load());
    EXPECT_TRUE(list.Entries.empty());
}

TEST_F(TemplateListTest, AMissingFileIsReportedAndLeavesTheListEmpty)
{
    CTemplateList list = List();
    // The two prefilled entries show that Load empties the list even when it fails.
    list.Entries.resize(2);
    EXPECT_FALSE(list.Load());
    EXPECT_TRUE(list.Entries.empty());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + (folder / "Templates.ini").string() + "' kann nicht ge\xf6" "ffnet werden!",
              messages.Shown()[0].text);
}

TEST_F(TemplateListTest, AWrongHeaderIsReadOnlyWhenTheUserAgrees)
{
    // Version 2 makes the header wrong. The first queued answer, No, refuses the file, and Yes
    // accepts it on the next Load.
    Write("[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=2\r\nNrOfTemplates=1\r\n[TEMPLATE0]\r\nName=A\r\n");
    CTemplateList list = List();
    messages.QueueAnswer(platform::MessageAnswer::No);
    EXPECT_FALSE(list.Load());
    EXPECT_TRUE(list.Entries.empty());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(platform::MessageButtons::YesNo, messages.Shown()[0].buttons);
    EXPECT_EQ(0u, messages.Shown()[0].text.find("Fehlerhafte Datei '"));

    messages.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_TRUE(list.Load());
    EXPECT_EQ(1u, list.Entries.size());
}

TEST_F(TemplateListTest, AFailedSaveIsReported)
{
    // The folder does not exist, so the file cannot be written.
    CTemplateList list(folder / "missing" / "Templates.ini");
    list.Entries.resize(1);
    EXPECT_FALSE(list.Save());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden"));
}

} // namespace
