/*
 * Drives the room-plan import end to end: each test writes a room-plan XML, starts the app with a
 * new project, opens the import dialog through the menu command and then checks the positions the
 * import appended. The dialog handlers are registered with OnNextModalDialog before the command is
 * routed, because each dialog runs modally inside the call that opens it; nested handlers for the
 * review and combination dialogs are registered from inside the outer one, just before the click
 * that opens them. ImportedPositions unpacks the project's new positions, and ExpectImported
 * compares them with a table of expected kinds, texts, amounts and gangs.
 */
#include "app/MainFrame.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "import/roomplan/tests/RoomPlanFiles.h"
#include "output/ui/tests/DemoProgram.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/tests/TestFiles.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"


using namespace demoprogram;

namespace {

// One imported position as ReadPositionBlob unpacks it; Gangs stays 0 for every position that is
// no combination or whose private data is too short to hold the count.
struct Imported {
    PositionHeader Header;
    PositionCommon Common;
    int Gangs = 0; // of a combination: the gang count of its KombinationData
};

// KombinationData holds the gang count after version, kind, orientation and the two programmes.
constexpr std::size_t kGangsOffset = 4 + 1 + 1 + 4 + 4;

// The positions after the six of the demo project, as the plug-ins rebuilt them.
std::vector<Imported> ImportedPositions(CPlavoraExeDoc& document)
{
    std::vector<Imported> positions;
    const CProjectData& project = document.ProjectData();
    // Starting at index 6 skips the demo project's own positions; the result is empty when the
    // import added nothing.
    for (std::size_t i = 6; i < project.GetCount(); ++i) {
        Imported position;
        CByteReader privateData;
        // A blob that does not read (a result other than 1) is recorded as a failure, but the
        // position is still appended with whatever was filled in.
        EXPECT_EQ(1, CPositionData::ReadPositionBlob(project.GetPosition(i)->Data, &position.Header, &position.Common,
                                                     &privateData, nullptr));
        // The private data must be longer than the offset (14) for the byte at index 14 to exist;
        // the gang count is taken as that single byte.
        if (position.Header.PlugInTyp == PlugInType::Combination && privateData.GetLength() > kGangsOffset)
            position.Gangs = privateData.GetBuffer()[kGangsOffset];
        positions.push_back(position);
    }
    return positions;
}

// The constructor writes the plan file before every test, so each test imports the same two rooms.
class RoomPlanInAppTest : public DemoProgramTest {
protected:
    RoomPlanInAppTest()
    {
        // The kitchen, room "1", has 4 switches, 4 outlets and 3 lamps; the bathroom, room "2",
        // has 1 antenna outlet and 2 telephone outlets. The name is split into two literals
        // because a hex escape would otherwise also take the following "c" as a hex digit.
        WriteTestFile(plan, RoomPlanXml({
                                {"1", "K\xFC" "che", {{"Schalter", "4"}, {"Steckdosen", "4"}, {"Leuchten", "3"}}},
                                {"2", "Bad", {{"Antennensteckdosen", "1"}, {"Telefonsteckdosen", "2"}}},
                            }));
    }

    // Opens dialog 171 through the menu command on the room plan with the lamp price.
    void Import(CPlavoraExeApp& app, const char* button, std::function<void()> review = {})
    {
        OnNextModalDialog([this, button, review](QDialog& dialog) {
            SaveScreenshot(dialog, "app_dialog171");
            // The lamp price field shows 25.00 before it is overwritten; the "12,50" typed next is
            // written with a comma and comes back as the price 12.5 of the lamp position.
            EXPECT_EQ(QStringLiteral("25.00"), Control<QLineEdit>(dialog, "Edit1041")->text());
            Control<QLineEdit>(dialog, "Edit1035")->setText(QString::fromStdString(plan.string()));
            Control<QLineEdit>(dialog, "Edit1041")->setText(QStringLiteral("12,50"));
            // The review callback runs before the click so it can register the handler for the
            // dialog that the button opens.
            if (review)
                review();
            Control<QPushButton>(dialog, button)->click();
            // A dialog still open after the click is rejected so that it cannot hold up the test.
            if (dialog.isVisible())
                dialog.reject();
        });
        // Inside this helper, ASSERT only returns from Import, so the calling test goes on to its
        // own checks.
        ASSERT_TRUE(app.RouteCommand(CommandId::ImportRaumplaner));
    }

    fs::path plan = folder / "Projekte" / "plan.xml";
};

constexpr const char* kOneGang = "Kombination 1-fach senkrecht";

// One row of the expected table; Gangs is 0 for everything but a combination.
struct Expected {
    int PlugInTyp;
    const char* Text;
    double Amount;
    int Gangs; // of a combination
};

// The kinds, texts and amounts of the imported positions, and the gangs of each combination; the combination
// plug-in has completed every combination with its texts and a price.
void ExpectImported(const std::vector<Expected>& expected, const std::vector<Imported>& positions)
{
    // Stops on a count mismatch before the loop indexes both vectors with the same i.
    ASSERT_EQ(expected.size(), positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Adds the row index to every failure reported inside the loop.
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].PlugInTyp, positions[i].Header.PlugInTyp);
        // at(0) throws when a position has no text line at all.
        EXPECT_EQ(expected[i].Text, positions[i].Common.Lines.at(0).Text);
        EXPECT_EQ(expected[i].Amount, positions[i].Common.Amount);
        EXPECT_EQ(expected[i].Gangs, positions[i].Gangs);
        // Only combinations must have been completed by the combination plug-in with the Correct
        // status and a positive price.
        if (positions[i].Header.PlugInTyp == PlugInType::Combination) {
            EXPECT_EQ(PositionStatus::Correct, positions[i].Common.Status);
            EXPECT_GT(positions[i].Common.Price, 0);
        }
    }
}

// The simple import (Button5) turns every device type of a room into its own one-gang combination,
// with the device count as its amount, and the lamps into one free position.
TEST_F(RoomPlanInAppTest, SimpleImportAddsRoomsDevicesAndLampsToTheProject)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    Import(app, "Button5");

    const std::vector<Imported> positions = ImportedPositions(document);
    ExpectImported({{PlugInType::Title, "K\xFC" "che", 0, 0},
                    {PlugInType::Combination, kOneGang, 4, 1},
                    {PlugInType::Combination, kOneGang, 4, 1},
                    {PlugInType::FreePosition, "Leuchtenanschluss", 3, 0},
                    {PlugInType::Title, "Bad", 0, 0},
                    {PlugInType::Combination, kOneGang, 1, 1},
                    {PlugInType::Combination, kOneGang, 2, 1}},
                   positions);
    // Index 3 is the kitchen's lamp position, priced at the 12,50 typed in the dialog.
    EXPECT_EQ(12.5, positions.at(3).Common.Price);
    std::string number;
    // The project index is 6 + 3 because the lamp position is the fourth one imported after the
    // demo project's six.
    document.ProjectData().GetNumberText(6 + 3, number);
    EXPECT_EQ("3.3", number);
    // The import leaves the document modified and shows no message.
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(messages.Shown().empty());
    SaveScreenshot(*app.MainFrame(), "app_simple_import");
    app.ExitInstance();
}

// Switches and outlets of the kitchen joined in the review into four two-gang combinations replace the single
// devices, which are used up.
TEST_F(RoomPlanInAppTest, DefinableImportAddsTheCombinationsAsReviewed)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    // Button6 opens the review dialog, in which the second and third rows are selected before they
    // are joined into a combination.
    Import(app, "Button6", [] {
        OnNextModalDialog([](QDialog& review) {
            auto* list = Control<CColorListCtrl>(review, "List1035");
            list->topLevelItem(1)->setSelected(true);
            list->topLevelItem(2)->setSelected(true);
            // The combination dialog opens from Button1037; its amount field is set to 4, which
            // becomes the amount of the two-gang combination.
            OnNextModalDialog([](QDialog& kombination) {
                SaveScreenshot(kombination, "app_dialog173");
                Control<QLineEdit>(kombination, "Edit1053")->setText(QStringLiteral("4"));
                Control<QPushButton>(kombination, "IDOK")->click();
            });
            Control<QPushButton>(review, "Button1037")->click();
            SaveScreenshot(review, "app_dialog172");
            Control<QPushButton>(review, "IDOK")->click();
        });
    });

    // Only the kitchen changes: its switches and outlets become one two-gang combination with
    // amount 4, while the lamps and the bathroom stay as in the simple import.
    ExpectImported({{PlugInType::Title, "K\xFC" "che", 0, 0},
                    {PlugInType::Combination, "Kombination 2-fach senkrecht", 4, 2},
                    {PlugInType::FreePosition, "Leuchtenanschluss", 3, 0},
                    {PlugInType::Title, "Bad", 0, 0},
                    {PlugInType::Combination, kOneGang, 1, 1},
                    {PlugInType::Combination, kOneGang, 2, 1}},
                   ImportedPositions(document));
    EXPECT_TRUE(messages.Shown().empty());
    SaveScreenshot(*app.MainFrame(), "app_definable_import");
    app.ExitInstance();
}

} // namespace
