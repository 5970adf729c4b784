/*
 * Tests reading room plans: rooms and items from the shared plan kPlan, device types of item
 * names, files in UTF-16 or ones that cannot be opened, the header question, and texts lacking a
 * section. Scripted messages record what the parser shows and answer its question.
 */
#include "core/settings/tests/TempFolder.h"
#include "import/roomplan/RaumplanerFile.h"
#include "import/roomplan/RaumplanerImport.h"
#include "import/roomplan/tests/RoomPlanFiles.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;

// expected is the parser's result. The list starts empty, so a failed parse returns an empty list.
std::vector<RaumplanerRoom> Parsed(const std::string& text, bool expected = true)
{
    std::vector<RaumplanerRoom> rooms;
    EXPECT_EQ(expected, ParseRaumplanerFile(text, rooms));
    return rooms;
}

void ExpectItem(const RaumplanerItem& item, const std::string& name, int count, int type)
{
    EXPECT_EQ(name, item.Name);
    EXPECT_EQ(count, item.Count);
    EXPECT_EQ(type, item.Type);
    EXPECT_FALSE(item.IsJoinedKombination());
}

// The values cover each case of ReadRoom: 0 is dropped, -1 is kept and "2x" reads as 2.
// "STECKDOSEN" checks case folding, "Rauchmelder" is an unknown name, and room id "x" reads as 0.
const std::vector<PlanRoom> kPlan{
    {"7", "K\xFC" "che",
     {{"Schalter", "3"},
      {"STECKDOSEN", "2"},
      {"Rauchmelder", "1"},
      {"Antennensteckdosen", "0"},
      {"Telefonsteckdosen", "-1"},
      {"Leuchten", "2x"}}},
    {"x", "Flur", {}},
};

void ExpectPlan(const std::vector<RaumplanerRoom>& rooms)
{
    ASSERT_EQ(2u, rooms.size());
    EXPECT_EQ(7, rooms[0].Id);
    EXPECT_EQ("K\xFC" "che", rooms[0].Name);
    // The file has six items and five are kept: the item of value 0 is gone and the rest keep
    // their file order.
    ASSERT_EQ(5u, rooms[0].Items.size());
    ExpectItem(rooms[0].Items[0], "Schalter", 3, DeviceType::Switch);
    ExpectItem(rooms[0].Items[1], "STECKDOSEN", 2, DeviceType::PowerOutlet);
    ExpectItem(rooms[0].Items[2], "Rauchmelder", 1, DeviceType::Unknown);
    ExpectItem(rooms[0].Items[3], "Telefonsteckdosen", -1, DeviceType::Telephone);
    ExpectItem(rooms[0].Items[4], "Leuchten", 2, DeviceType::Lamp);
    EXPECT_EQ(0, rooms[1].Id);
    EXPECT_EQ("Flur", rooms[1].Name);
    EXPECT_TRUE(rooms[1].Items.empty());
}

// Items of value 0 are left out, negative ones kept, unknown names reported and kept as type 0.
TEST(RaumplanerFile, ReadsRoomsAndTheirItems)
{
    platform::ScriptedMessages messages;
    ExpectPlan(Parsed(RoomPlanXml(kPlan)));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Unbekannter Ger\xE4tetyp:\nRauchmelder", messages.Shown()[0].text);
}

TEST(RaumplanerFile, DeviceTypesOfItemNamesIgnoreCase)
{
    // Only whole names match: a trailing space, the singular form or an empty name gives 0.
    const std::pair<const char*, int> cases[] = {
        {"Schalter", 1},          {"steckdosen", 2}, {"ANTENNENSTECKDOSEN", 3}, {"Telefonsteckdosen", 4},
        {"Leuchten", 5},          {"Leuchte", 0},    {"", 0},                   {"Schalter ", 0},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(type, DeviceTypeOfItem(name)) << name;
}

TEST(RaumplanerFile, AUtf16FileReadsLikeItsAnsiForm)
{
    TempFolder folder;
    // The UTF-16 file must give exactly the same plan as its plain form.
    folder.Write("plan.xml", Utf16File(RoomPlanXml(kPlan)));
    platform::ScriptedMessages messages;
    std::vector<RaumplanerRoom> rooms;
    ASSERT_TRUE(CRaumplanerImport::ReadRaumplanerFile(folder / "plan.xml", rooms));
    ExpectPlan(rooms);
}

TEST(RaumplanerFile, AFileThatCannotBeOpenedIsReported)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    // The list holds one room beforehand, to show that a failed read leaves it as it was.
    std::vector<RaumplanerRoom> rooms(1);
    EXPECT_FALSE(CRaumplanerImport::ReadRaumplanerFile(folder / "missing.xml", rooms));
    EXPECT_EQ(1u, rooms.size());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Datei kann nicht ge\xF6" "ffnet werden!", messages.Shown()[0].text);
}

struct HeaderCase {
    const char* name;
    PlanHeader header;
    bool asks;
};

// An empty header stands for the expected values. The second case differs only in case and must
// not ask.
const HeaderCase kHeaderCases[] = {
    {"Expected", {}, false},
    {"OnlyCaseDiffers", {"elektro+", "RAUMPLANER", "1.0.16E"}, false},
    {"OtherVersion", {"ELEKTRO+", "Raumplaner", "1.0.17"}, true},
    {"OtherCompany", {"Elektro", "Raumplaner", "1.0.16e"}, true},
    {"OtherProgram", {"ELEKTRO+", "Raumplan", "1.0.16e"}, true},
};

class HeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCheck, AsksOnlyForAnotherWriterAndImportsOnYes)
{
    const HeaderCase& c = GetParam();
    const std::string xml = RoomPlanXml({{"1", "Bad", {{"Schalter", "1"}}}}, c.header);
    // Each case runs once answering Yes and once No; when nothing is asked, the queued answer goes
    // unused.
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        platform::ScriptedMessages messages;
        messages.QueueAnswer(answer);
        // The list holds three rooms beforehand: an import replaces them with the file's one room,
        // and a refusal keeps all three.
        std::vector<RaumplanerRoom> rooms(3);
        const bool imports = !c.asks || answer == MessageAnswer::Yes;
        EXPECT_EQ(imports, ParseRaumplanerFile(xml, rooms));
        EXPECT_EQ(imports ? 1u : 3u, rooms.size());
        ASSERT_EQ(c.asks ? 1u : 0u, messages.Shown().size());
        if (c.asks) {
            EXPECT_EQ(platform::MessageButtons::YesNo, messages.Shown()[0].buttons);
            EXPECT_EQ(platform::MessageIcon::Question, messages.Shown()[0].icon);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderCheck, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RaumplanerFile, TheQuestionNamesWhatTheImportExpectsAndWhatTheFileSays)
{
    platform::ScriptedMessages messages;
    messages.QueueAnswer(MessageAnswer::No);
    Parsed(RoomPlanXml({}, {"Firma", "Planer", "2.0"}), false);
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Die Datei entspricht nicht den Vorgaben!\n\n"
              "Der Import ist ausgelegt f\xFCr:\n"
              "Hersteller:ELEKTRO+ Programm:Raumplaner Version:1.0.16e\n\n"
              "In der zu importierenden Datei stehen folgende Informationen:\n"
              "Hersteller:Firma Programm:Planer Version:2.0\n\n"
              "Trotzdem importieren?",
              messages.Shown()[0].text);
}

TEST(RaumplanerFile, TextsWithoutTheSectionsAreRefused)
{
    // Each text lacks a section. The cases are an empty text, text that is not XML, a capitalised
    // Content root (element names are matched by case), and content whose header is missing or
    // only nested inside a room.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Kein Abschnitt 'Content' in XML-Datei"},
        {"kein XML", "Kein Abschnitt 'Content' in XML-Datei"},
        {"<Content><header/></Content>", "Kein Abschnitt 'Content' in XML-Datei"},
        {"<content><room/></content>", "Kein Abschnitt 'Header' in XML-Datei"},
        {"<content><room><header/></room></content>", "Kein Abschnitt 'Header' in XML-Datei"},
    };
    for (const auto& [text, message] : cases) {
        platform::ScriptedMessages messages;
        // Every one of these fails with exactly one message, which names the missing section.
        Parsed(text, false);
        ASSERT_EQ(1u, messages.Shown().size()) << text;
        EXPECT_EQ(message, messages.Shown()[0].text);
    }
}

} // namespace
