/*
 * Tests for the review rows built from room plan rooms and for collecting and joining their
 * devices into combinations. Settings supplies the device names that the gang lines of a
 * combination show. TwoRooms gives a living room with four typed devices, and a hall with an
 * existing two-gang combination and a switch whose count is 0. The tests check row order, keys and
 * styles, the counts left after JoinDevices, clamping at the int range, and the messages shown for
 * selections that cannot be joined.
 */
#include "import/roomplan/JoinDevices.h"
#include "import/roomplan/ReviewRows.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Style = ReviewRowStyle;
constexpr int Heading = ReviewRowKey::Heading;
constexpr int Kombination = ReviewRowKey::Kombination;
constexpr int Lamp = ReviewRowKey::Lamp;

// Only DeviceNames is set; the review rows take their gang line texts from it.
ImportSettings Settings()
{
    ImportSettings settings;
    settings.DeviceNames = {"Wechselschalter", "Steckdose", "Antennendose", "Telefondose", "Leuchtenanschluss"};
    return settings;
}

RaumplanerItem Device(const char* name, int count, int type)
{
    return {name, count, type, {}};
}

// Row indexes used below follow from this layout: 0 to 4 are the living room, 5 is the blank
// separator, 6 is the hall heading, 7 to 9 are its combination and its two gang lines, and 10 is
// its switch.
std::vector<RaumplanerRoom> TwoRooms()
{
    return {
        {1, "Wohnen",
         {Device("Schalter", 4, DeviceType::Switch), Device("Steckdosen", 4, DeviceType::PowerOutlet),
          Device("Leuchten", 2, DeviceType::Lamp), Device("Rauchmelder", 1, DeviceType::Unknown)}},
        {2, "Flur", {{"", 2, DeviceType::Unknown, {1, 2}}, Device("Schalter", 0, DeviceType::Switch)}},
    };
}

struct ExpectedRow {
    int Room;
    int Item;
    const char* Menge;
    const char* Beschreibung;
    Style RowStyle;
};

// Compares the rows field by field, with SCOPED_TRACE naming the failing row; a size mismatch
// stops the comparison before indexing.
void ExpectRows(const std::vector<ExpectedRow>& expected, const std::vector<ReviewRow>& rows)
{
    ASSERT_EQ(expected.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].Room, rows[i].Key.Room);
        EXPECT_EQ(expected[i].Item, rows[i].Key.Item);
        EXPECT_EQ(expected[i].Menge, rows[i].Menge);
        EXPECT_EQ(expected[i].Beschreibung, rows[i].Beschreibung);
        EXPECT_EQ(expected[i].RowStyle, rows[i].Style);
    }
}

// The smoke detector has unknown type but is still listed plainly; the hall's zero-count switch is
// red, and the existing combination is blue with one numbered line per gang.
TEST(ReviewRows, RoomsWithTheirDevicesLampsAndCombinations)
{
    ExpectRows(
        {
            {0, Heading, "", "Wohnen", Style::Bold},
            {0, 0, "4", "Schalter", Style::Plain},
            {0, 1, "4", "Steckdosen", Style::Plain},
            {0, Lamp, "2", "Leuchten", Style::Plain},
            {0, 3, "1", "Rauchmelder", Style::Plain},
            {-1, Heading, "", "", Style::Bold},
            {1, Heading, "", "Flur", Style::Bold},
            {1, Kombination, "2", "Kombination", Style::Blue},
            {1, Kombination, "", "1) Wechselschalter", Style::Blue},
            {1, Kombination, "", "2) Steckdose", Style::Blue},
            {1, 1, "0", "Schalter", Style::Red},
        },
        BuildReviewRows(TwoRooms(), Settings()));
}

class JoinTest : public ::testing::Test {
protected:
    // Collects the devices of the selected rows and joins them as told.
    void Join(const std::vector<int>& selected, int quantity, const std::vector<int>& gangDevices)
    {
        // Rows are rebuilt from the current rooms, so the selected row indexes refer to the rooms
        // as they are now.
        const auto collected = CollectJoinableDevices(BuildReviewRows(rooms, settings), selected, rooms);
        ASSERT_FALSE(collected.empty());
        JoinDevices(rooms, collected, quantity, gangDevices);
    }

    // The tests read the messages shown during a join from here.
    platform::ScriptedMessages messages;
    ImportSettings settings = Settings();
    std::vector<RaumplanerRoom> rooms = TwoRooms();
};

// Four switches and four outlets joined two-gang, four times: both are used up (red, not imported) and the
// combination goes before them.
TEST_F(JoinTest, SwitchesAndOutletsBecomeATwoGangCombination)
{
    // Rows 1 and 2 are the living room's switches and outlets; gang indexes 0 and 1 point into the
    // collected devices in row order, so each becomes one gang, and 4 - 4 leaves 0 of each.
    Join({1, 2}, 4, {0, 1});
    EXPECT_TRUE(messages.Shown().empty());
    ExpectRows(
        {
            {0, Heading, "", "Wohnen", Style::Bold},
            {0, Kombination, "4", "Kombination", Style::Blue},
            {0, Kombination, "", "1) Wechselschalter", Style::Blue},
            {0, Kombination, "", "2) Steckdose", Style::Blue},
            {0, 1, "0", "Schalter", Style::Red},
            {0, 2, "0", "Steckdosen", Style::Red},
            {0, Lamp, "2", "Leuchten", Style::Plain},
            {0, 4, "1", "Rauchmelder", Style::Plain},
        },
        BuildReviewRows({rooms[0]}, settings));
    // The new combination is inserted as the room's first item, which moves every old item up by
    // one.
    const RaumplanerItem& kombination = rooms[0].Items[0];
    EXPECT_EQ("", kombination.Name);
    EXPECT_EQ((std::vector<int>{DeviceType::Switch, DeviceType::PowerOutlet}), kombination.GangTypes);
}

// Three gangs all drawing on the one switch take quantity 1 per gang, so the count goes from 5 to
// 5 - 3 = 2, read from item 1 after the insertion.
TEST_F(JoinTest, OneDeviceInEveryGangGivesUpOncePerGang)
{
    rooms[0].Items[0].Count = 5;
    Join({1}, 1, {0, 0, 0});
    EXPECT_EQ(2, rooms[0].Items[1].Count);
    EXPECT_EQ((std::vector<int>{1, 1, 1}), rooms[0].Items[0].GangTypes);
}

// Subtracting -3 per gang gives 4 + 3 = 7 for both devices, and the combination itself keeps the
// quantity -3.
TEST_F(JoinTest, ANegativeQuantityAddsToTheDevices)
{
    Join({1, 2}, -3, {0, 1});
    EXPECT_EQ(7, rooms[0].Items[1].Count);
    EXPECT_EQ(7, rooms[0].Items[2].Count);
    EXPECT_EQ(-3, rooms[0].Items[0].Count);
}

// Two items of one type each give up what their own gangs took, not what all gangs of that type took.
TEST_F(JoinTest, TwoDevicesOfOneTypeEachGiveUpTheirOwnGangs)
{
    // With quantity 2, the first switch goes 3 - 2 = 1 and the second 2 - 2 = 0; if every switch
    // gang were charged to both, they would reach -1 and -2.
    rooms[0].Items = {Device("Schalter", 3, DeviceType::Switch), Device("Schalter", 2, DeviceType::Switch)};
    Join({1, 2}, 2, {0, 1});
    EXPECT_EQ(1, rooms[0].Items[1].Count);
    EXPECT_EQ(0, rooms[0].Items[2].Count);
}

TEST_F(JoinTest, CountsStopAtTheIntRange)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    // Five gangs of quantity INT_MIN would raise the switch count 4 far past INT_MAX, so it stays
    // at INT_MAX.
    JoinDevices(rooms, {{0, 0}}, kMin, {0, 0, 0, 0, 0});
    EXPECT_EQ(std::numeric_limits<int>::max(), rooms[0].Items[1].Count);
    // The outlets are item 2 after the first insertion; (INT_MIN + 1) - 2 would fall below INT_MIN
    // and stays there, read from item 3 after the second insertion.
    rooms[0].Items[2].Count = kMin + 1;
    JoinDevices(rooms, {{0, 2}}, 2, {0});
    EXPECT_EQ(kMin, rooms[0].Items[3].Count);
}

TEST_F(JoinTest, DevicesOfTwoRoomsAreNotJoined)
{
    // Schalter of "Wohnen" (row 1) and of "Flur" (row 10).
    EXPECT_TRUE(CollectJoinableDevices(BuildReviewRows(rooms, settings), {1, 10}, rooms).empty());
    // Nothing is collected, and a single message is shown.
    EXPECT_EQ((std::vector<std::string>{"Es k\xF6nnen nur Ger\xE4te aus dem gleichen Raum zusammengefasst werden!"}),
              messages.ShownTexts());
}

// Headings, lamps and combinations are passed over with one message; devices of unknown type too, with their
// own message, because no catalogue device could fill their gang.
TEST_F(JoinTest, WhatCannotBeJoinedIsPassedOver)
{
    // Selected rows are the heading, the switches, the lamps and the smoke detector, and only the
    // switches (item 0) are kept.
    const std::vector<ReviewRow> rows = BuildReviewRows(rooms, settings);
    const auto collected = CollectJoinableDevices(rows, {0, 1, 3, 4}, rooms);
    ASSERT_EQ(1u, collected.size());
    EXPECT_EQ(0, collected[0].Item);
    EXPECT_EQ((std::vector<std::string>{
                  "Leuchten und bereits erstellte Kombinationen k\xF6nnen nicht zusammengefasst werden!",
                  "Ger\xE4te unbekannten Typs k\xF6nnen nicht zusammengefasst werden!"}),
              messages.ShownTexts());

    // The hall heading, its combination and one gang line are all refused under the one shared
    // message.
    messages.Clear();
    EXPECT_TRUE(CollectJoinableDevices(rows, {6, 7, 8}, rooms).empty());
    EXPECT_EQ(1u, messages.Shown().size());
}

} // namespace
