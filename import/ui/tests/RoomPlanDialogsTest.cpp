/*
 * Drives the three room plan dialogs through their named controls on an ImportFixture. A file
 * asker returns a set path instead of opening a file dialog. Each test writes a two-room plan,
 * fills the file and lamp price fields, and clicks the import buttons. It then checks the stored
 * positions and the messages shown. OnNextModalDialog callbacks act inside the nested review and
 * combination dialogs, and a separate test checks the combination dialog's own validation.
 */
#include "app/dialogs/tests/DialogTestSupport.h"
#include "core/colors/ColorScheme.h"
#include "core/position/PositionCodes.h"
#include "import/roomplan/tests/ImportFixture.h"
#include "import/ui/DlgImportRaumplanerFile.h"
#include "import/ui/DlgKombinationErstellen.h"
#include "output/ui/tests/Screenshot.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Returns whatever answer holds, so tests choose the path that "Datei auswählen" puts into the
// file field.
class NoFileAsker : public RaumplanerFileAsker {
public:
    std::optional<std::filesystem::path> AskRaumplanerFile() override { return answer; }
    std::optional<std::filesystem::path> answer;
};

// The living room has four devices, and the hall has one.
const std::vector<PlanRoom> kPlan{
    {"1", "Wohnzimmer", {{"Schalter", "4"}, {"Steckdosen", "4"}, {"Leuchten", "2"}, {"Antennensteckdosen", "1"}}},
    {"2", "Flur", {{"Schalter", "2"}}},
};

// Dialog 171 on the settings of the fixture and a room plan with two rooms.
class RoomPlanDialogsTest : public ImportFixture {
protected:
    RoomPlanDialogsTest()
    {
        folder.Write("plan.xml", RoomPlanXml(kPlan));
        files.answer = folder / "plan.xml";
    }

    // Chooses the room plan through "Datei auswählen" and types the lamp price.
    void Prepare(QDialog& dialog, const char* lampPrice)
    {
        // Clicking the choose button copies the asker's current answer into the file field.
        Control<QPushButton>(dialog, "Button3")->click();
        Control<QLineEdit>(dialog, "Edit1041")->setText(QString::fromUtf8(lampPrice));
    }

    std::vector<std::string> PositionTexts() const
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < document.Project.GetCount(); ++i)
            texts.push_back(TextAt(i));
        return texts;
    }

    // Joins the living room's switches and outlets in the review dialog, then confirms it.
    void JoinInReview(QDialog& review);

    CColorScheme scheme;
    NoFileAsker files;
    RaumplanerImportServices services{folder / "ImportElektroplus.xml", host, scheme, files};
};

TEST_F(RoomPlanDialogsTest, SimpleImportTakesTheLampPriceWithADecimalComma)
{
    CDlgImportRaumplanerFile dialog(services, nullptr);
    dialog.show();
    EXPECT_EQ(QStringLiteral("25.50"), Control<QLineEdit>(dialog, "Edit1041")->text());
    Prepare(dialog, "12,50");
    EXPECT_EQ(QString::fromStdString((folder / "plan.xml").string()), Control<QLineEdit>(dialog, "Edit1035")->text());
    SaveScreenshot(dialog, "dialog171");

    // Seven positions come out: room, switches, outlets, lamps, aerial sockets, hall and its
    // switch; position 3 is the lamp, with the price typed as "12,50".
    Control<QPushButton>(dialog, "Button5")->click();

    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_EQ(7u, document.Project.GetCount());
    const Stored lamp = At(3);
    EXPECT_EQ(PlugInType::FreePosition, lamp.Header.PlugInTyp);
    EXPECT_EQ(12.5, lamp.Common.Price);
    EXPECT_EQ(2.0, lamp.Common.Amount);
}

TEST_F(RoomPlanDialogsTest, ALampPriceWithCommaAndPointIsRefused)
{
    CDlgImportRaumplanerFile dialog(services, nullptr);
    dialog.show();
    // Each price is tried on both import buttons, giving two messages per price: messages 0 and 1
    // come from the comma and point check, and 2 and 3 from the number field.
    for (const char* price : {"1.234,50", "zwölf"}) {
        Prepare(dialog, price);
        Control<QPushButton>(dialog, "Button5")->click();
        Control<QPushButton>(dialog, "Button6")->click();
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(0u, document.Project.GetCount());
    ASSERT_EQ(4u, messages.Shown().size());
    EXPECT_EQ("Fehler: Leuchtenpreis darf nicht Komma und Punkt gleichzeitig enthalten", messages.Shown()[0].text);
    EXPECT_EQ("Bitte im Feld 'Nettopreis f\xFCr ein Leuchtenanschluss' eine Zahl wie 12.50 eingeben.",
              messages.Shown()[2].text);
}

TEST_F(RoomPlanDialogsTest, WithoutAFileNothingIsImported)
{
    CDlgImportRaumplanerFile dialog(services, nullptr);
    dialog.show();
    // The first click has an empty file field; after that the field holds a path to a file that
    // does not exist.
    Control<QPushButton>(dialog, "Button5")->click();
    files.answer = folder / "missing.xml";
    Prepare(dialog, "10");
    Control<QPushButton>(dialog, "Button6")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(0u, document.Project.GetCount());
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Keine Datei angegeben!", messages.Shown()[0].text);
    EXPECT_EQ("Datei kann nicht ge\xF6" "ffnet werden!", messages.Shown()[1].text);
}

// The review shows the rooms; switches and outlets of the living room are joined into four two-gang
// combinations and OK imports what is left.
TEST_F(RoomPlanDialogsTest, DefinableImportJoinsDevicesInTheReview)
{
    CDlgImportRaumplanerFile dialog(services, nullptr);
    dialog.show();
    Prepare(dialog, "12.5");
    // The callback runs when the review opens; if an assertion in JoinInReview stops it early, the
    // review is still visible and is rejected here so the test cannot hang.
    OnNextModalDialog([this](QDialog& review) {
        JoinInReview(review);
        if (review.isVisible())
            review.reject();
    });
    Control<QPushButton>(dialog, "Button6")->click();

    // The review imported and closed, so this dialog closed with result 0. The zero-count switches
    // and outlets are left out, and the combination's text is empty.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(0, dialog.result());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ((std::vector<std::string>{"Wohnzimmer", "", "Leuchtenanschluss", "Antennensteckdosen", "Flur",
                                        "Schalter"}),
              PositionTexts());
}

// The eight rows are the room heading, its four devices, the separator, the hall heading and its
// switch; rows 1 and 2 are selected.
void RoomPlanDialogsTest::JoinInReview(QDialog& review)
{
    review.resize(640, 480);
    auto* list = Control<CColorListCtrl>(review, "List1035");
    ASSERT_EQ(8, list->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("Wohnzimmer"), list->topLevelItem(0)->text(1));
    EXPECT_TRUE(list->topLevelItem(0)->font(1).bold());
    list->topLevelItem(1)->setSelected(true);
    list->topLevelItem(2)->setSelected(true);
    SaveScreenshot(review, "dialog172");

    // With two devices selected, two gangs are preselected, the third list is hidden, and the
    // second gang starts on the outlet device named in the settings.
    OnNextModalDialog([](QDialog& kombination) {
        SaveScreenshot(kombination, "dialog173");
        EXPECT_EQ(QStringLiteral("2-fach"), Control<CColorComboBox>(kombination, "Combo1038")->currentText());
        EXPECT_FALSE(Control<CColorComboBox>(kombination, "Combo1047")->isVisibleTo(&kombination));
        EXPECT_EQ(QStringLiteral("Steckdose & Schutz"),
                  Control<CColorComboBox>(kombination, "Combo1043")->currentText());
        Control<QLineEdit>(kombination, "Edit1053")->setText(QStringLiteral("4"));
        Control<QPushButton>(kombination, "IDOK")->click();
    });
    Control<QPushButton>(review, "Button1037")->click();

    // Three rows are added: the combination and its two gang lines. Row 4 is now the switches, red
    // at 0.
    ASSERT_EQ(11, list->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("Kombination"), list->topLevelItem(1)->text(1));
    EXPECT_EQ(QColor(0, 0, 255), list->topLevelItem(1)->foreground(1).color());
    EXPECT_EQ(QStringLiteral("1) Aus-/Wechselschalter"), list->topLevelItem(2)->text(1));
    EXPECT_EQ(QStringLiteral("0"), list->topLevelItem(4)->text(0));
    EXPECT_EQ(QColor(255, 0, 0), list->topLevelItem(4)->foreground(0).color());
    SaveScreenshot(review, "dialog172_joined");
    Control<QPushButton>(review, "IDOK")->click();
}

TEST_F(RoomPlanDialogsTest, CancellingTheReviewAddsNothing)
{
    CDlgImportRaumplanerFile dialog(services, nullptr);
    dialog.show();
    Prepare(dialog, "12.5");
    // A cancelled review leaves this dialog open and adds no position.
    OnNextModalDialog([](QDialog& review) { Control<QPushButton>(review, "IDCANCEL")->click(); });
    Control<QPushButton>(dialog, "Button6")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(0u, document.Project.GetCount());
}

// More than five devices: no gang count is chosen at first, and OK waits for one; a quantity of 0 is refused.
TEST(DlgKombinationErstellen, OkNeedsGangCountAndQuantity)
{
    platform::ScriptedMessages messages;
    CColorScheme scheme;
    // Six devices are more than the five gangs, so no gang count is preselected.
    CDlgKombinationErstellen dialog({"A", "B", "C", "D", "E", "F"}, scheme, nullptr);
    dialog.show();
    auto* count = Control<CColorComboBox>(dialog, "Combo1038");
    EXPECT_EQ(-1, count->currentIndex());
    EXPECT_EQ(QStringLiteral("E"), Control<CColorComboBox>(dialog, "Combo1051")->currentText());
    // OK without a gang count keeps the dialog open without a message.
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(messages.Shown().empty());

    count->setCurrentIndex(2);
    EXPECT_TRUE(Control<CColorComboBox>(dialog, "Combo1047")->isVisible());
    EXPECT_FALSE(Control<CColorComboBox>(dialog, "Combo1049")->isVisible());
    Control<QLineEdit>(dialog, "Edit1053")->setText(QStringLiteral("0"));
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Menge muss mindestens 1 sein!", messages.Shown()[0].text);

    // A negative quantity is accepted. Lists 0 and 2 keep their initial devices 0 and 2 and list 1
    // is set to 5, and only the three chosen gangs are kept in the result.
    Control<QLineEdit>(dialog, "Edit1053")->setText(QStringLiteral("-2"));
    Control<CColorComboBox>(dialog, "Combo1043")->setCurrentIndex(5);
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(-2, dialog.Result().Quantity);
    EXPECT_EQ((std::vector<int>{0, 5, 2}), dialog.Result().GangDevices);
}

} // namespace
