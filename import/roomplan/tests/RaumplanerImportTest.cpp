#include "import/roomplan/tests/ImportFixture.h"

#include "core/position/PositionCodes.h"

namespace {

using RaumplanerImportTest = ImportFixture;

TEST_F(RaumplanerImportTest, ReadsTheSettingsWhenMade)
{
    EXPECT_EQ("Leuchtenanschluss", engine->DeviceName(DeviceType::Lamp));
    EXPECT_EQ("### Fehler ###", engine->DeviceName(DeviceType::Unknown));
    EXPECT_EQ(25.5, engine->LampPrice());
    EXPECT_TRUE(messages.Shown().empty());
}

// Every room becomes a title followed by its items in order; lamps are priced with the engine's lamp price.
// The final forced renumbering refreshes the views once more.
TEST_F(RaumplanerImportTest, RoomsBecomeTitlesFollowedByTheirLamps)
{
    engine->SetLampPrice(12.5);
    const std::vector<RaumplanerRoom> rooms{
        {1, "Wohnen", {{"Leuchten", 2, DeviceType::Lamp, {}}}},
        {2, "Flur", {}},
    };
    engine->ImportRooms(rooms, false);

    ASSERT_EQ(3u, document.Project.GetCount());
    const Stored titel = At(0);
    EXPECT_EQ(PlugInType::Title, titel.Header.PlugInTyp);
    EXPECT_EQ("Wohnen", titel.Common.Lines.at(0).Text);
    const Stored lamp = At(1);
    EXPECT_EQ(PlugInType::FreePosition, lamp.Header.PlugInTyp);
    EXPECT_EQ("Leuchtenanschluss", lamp.Common.Lines.at(0).Text);
    EXPECT_EQ(2.0, lamp.Common.Amount);
    EXPECT_EQ(12.5, lamp.Common.Price);
    EXPECT_EQ("Flur", TextAt(2));
    EXPECT_EQ(4, document.Refreshes);
    EXPECT_TRUE(document.Modified);
    EXPECT_TRUE(messages.Shown().empty());
}

// A room of three switches, a smoke detector and two lamps: a title, a one-gang combination of the switch
// device with amount 3, nothing for the unknown device, and a free position of two lamps at 12.50.
TEST_F(RaumplanerImportTest, SimpleImportOfARoom)
{
    engine->SetLampPrice(12.5);
    engine->ImportRooms({{1, "Wohnen",
                          {{"Schalter", 3, DeviceType::Switch, {}},
                           {"Rauchmelder", 1, DeviceType::Unknown, {}},
                           {"Leuchten", 2, DeviceType::Lamp, {}}}}},
                        false);

    ASSERT_EQ(3u, document.Project.GetCount());
    EXPECT_EQ("Wohnen", TextAt(0));
    const Stored kombination = At(1);
    EXPECT_EQ(PlugInType::Combination, kombination.Header.PlugInTyp);
    EXPECT_EQ(PositionKind::Kombination, kombination.Header.PlugInPositionID);
    EXPECT_EQ("Schalter", kombination.Common.Lines.at(0).Text);
    EXPECT_EQ(3.0, kombination.Common.Amount);
    EXPECT_EQ(PositionStatus::Error, kombination.Common.Status);
    const Stored lamp = At(2);
    EXPECT_EQ(2.0, lamp.Common.Amount);
    EXPECT_EQ(12.5, lamp.Common.Price);
    EXPECT_TRUE(messages.Shown().empty());
}

// After the review, items whose count was used up are left out.
TEST_F(RaumplanerImportTest, OnlyRemainingItemsAfterTheReview)
{
    const std::vector<RaumplanerRoom> rooms{{1, "Bad",
                                             {{"Leuchten", 0, DeviceType::Lamp, {}},
                                              {"Leuchten", -2, DeviceType::Lamp, {}},
                                              {"Leuchten", 1, DeviceType::Lamp, {}}}}};
    engine->ImportRooms(rooms, true);
    ASSERT_EQ(2u, document.Project.GetCount());
    EXPECT_EQ(1.0, At(1).Common.Amount);

    engine->ImportRooms(rooms, false);
    EXPECT_EQ(6u, document.Project.GetCount());
}

// Without a project every position is refused and reported; the import goes on with the next one.
TEST_F(RaumplanerImportTest, RefusedPositionsAreReportedAndTheImportGoesOn)
{
    application.Active = nullptr;
    engine->ImportRooms({{1, "Bad", {{"Leuchten", 1, DeviceType::Lamp, {}}, {"Schalter", 1, DeviceType::Switch, {}}}},
                         {2, "Flur", {}}},
                        false);

    std::vector<std::string> texts;
    for (const platform::MessageRequest& shown : messages.Shown())
        if (shown.text.rfind("Programmfehler", 0) != 0)
            texts.push_back(shown.text);
    EXPECT_EQ((std::vector<std::string>{"Titel hinzuf\xFCgen fehlgeschlagen", "Freie Position hinzuf\xFCgen fehlgeschlagen",
                                        "Ger\xE4t hinzuf\xFCgen fehlgeschlagen", "Titel hinzuf\xFCgen fehlgeschlagen"}),
              texts);
}

} // namespace
