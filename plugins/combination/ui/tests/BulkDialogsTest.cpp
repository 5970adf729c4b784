// The dialogs of the bulk changes, driven offscreen over a test host's project as a user would.
#include "core/colors/ColorScheme.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/tests/TestFiles.h"
#include "plugins/combination/bulk/ChangeRules.h"
#include "plugins/combination/bulk/tests/BulkProject.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "plugins/combination/pages/tests/PagesFixture.h"
#include "plugins/combination/ui/QtPlavoraDialogs.h"
#include "plugins/combination/ui/tests/UiDriver.h"
#include "plugins/common/tests/DialogScript.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

using namespace combination;
using namespace uidriver;

namespace {

// A switch under its frame in Lemra reinweiß, and a motion detector as a complete device.
const StoredKombination kSwitch{1, 0, 11, 11, {{10000001, 0, {}}, {101, 0, {}}}};
const StoredKombination kDetector{2, 0, 11, 0, {{0, 0, {}}, {50011, 0, {}}}};

// Swaps the switch for the push-button, then lights every switch that is left.
const char* const kRules = "#;Regeln\n"
                           "M;1;Schalter\n"
                           "S;1;1;Schalter gegen Taster\n"
                           "F;1;1;CT;1\nF;1;1;CK;101\nF;1;1;SK;111\nF;1;1;--\n"
                           "S;1;2;Schalter beleuchtet\n"
                           "F;1;2;CT;1\nF;1;2;CK;101\nF;1;2;AE;1\nF;1;2;--\n"
                           "M;2;Steckdosen\n"
                           "S;2;1;Klappdeckel\n";

// All entries of a combo box in order, so a whole list is compared at once.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The pages catalogue in a folder with its pictures; a project of a title, the switch, a single part and the
// detector in the test host.
class BulkDialogsTest : public PagesFixture {
protected:
    void SetUp() override
    {
        // The catalogue must load (Load returns 1) before any dialog can run.
        testcatalog::WriteFolder(kPagesCatalogDescription, folder.Path());
        ASSERT_EQ(katalog.Load(folder.Path()), 1);
        context.Folder = folder.Path();
        // Positions 1 and 3 are combinations; 0 and 2 are other positions, which the bulk changes
        // must leave as they are.
        host.Load({OtherPosition(2, 1), KombinationPosition(kSwitch), OtherPosition(1, 3),
                   KombinationPosition(kDetector)});
        // The bytes are kept for Unchanged, and the loading's host calls are cleared so the checks
        // count only what the dialogs do.
        before = host.Positions;
        host.Calls.clear();
    }

    // Decodes the combination from a position's current saved bytes.
    StoredKombination Stored(std::size_t index) const { return ::ReadSaved(host.Positions.at(index).Bytes).Data; }
    bool Unchanged(std::size_t index) const { return host.Positions.at(index).Bytes == before.at(index).Bytes; }
    // Counts UpdatePositions calls; the tests expect one batch update after a change, even when
    // two positions change.
    int Updates() const
    {
        int updates = 0;
        for (const CTestHost::HostCall& call : host.Calls)
            updates += call.Function == HostFunction::UpdatePositions ? 1 : 0;
        return updates;
    }
    // Every scripted step ran and no dialog appeared that the script did not handle.
    void Finish()
    {
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.Unscripted(), 0);
    }

    TempFolder folder;
    CColorScheme scheme;
    // Declared after scheme, which it keeps by reference, so scheme is built first.
    CQtPlavoraDialogs dialogs{context, scheme};
    DialogScript script;
    std::vector<CTestHost::Position> before;
};

} // namespace

TEST_F(BulkDialogsTest, ProgrammeAndColourChangeTheMarkedCombinationOnceChosen)
{
    // Positions 0 and 1 are marked, but only 1 is a combination, so only it may change.
    host.Selection = {0, 1};
    script.Then([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Programm und Farbe ändern"));
        EXPECT_TRUE(Find<QRadioButton>(dialog, "Radio1058")->isChecked());
        EXPECT_EQ(Items(*Find<QComboBox>(dialog, "Combo1010")),
                  (QStringList{"Lemra Anzeige", "Tesvar Anzeige", "Humeo IP44"}));
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1011")->count(), 0);
        // Nothing is chosen yet, so nothing can be moved to programme 0.
        EXPECT_FALSE(Find<QPushButton>(dialog, "Button1006")->isEnabled());
        SaveScreenshot(dialog, "dlg9011_leer");

        // Choosing the programme fills the colour list, and choosing the colour fills the frame
        // list; only then is the run button enabled.
        Choose(*Find<QComboBox>(dialog, "Combo1010"), QStringLiteral("Lemra Anzeige"));
        Choose(*Find<QComboBox>(dialog, "Combo1011"), QStringLiteral("alu"));
        EXPECT_EQ(Items(*Find<QComboBox>(dialog, "Combo1022")), (QStringList{"Lemra | alu", "Lemra | reinweiß"}));
        Choose(*Find<QComboBox>(dialog, "Combo1022"), QStringLiteral("Lemra | reinweiß"));
        EXPECT_TRUE(Find<QPushButton>(dialog, "Button1006")->isEnabled());
        SaveScreenshot(dialog, "dlg9011");
        Find<QPushButton>(dialog, "Button1006")->click();
        // A second click on Button2 closes the dialog, ending exec for the script.
        EXPECT_TRUE(dialog.isVisible()); // "Ausführen" leaves the dialog open
        Find<QPushButton>(dialog, "Button2")->click();
    });
    dialogs.RunChangeProgramColor();
    Finish();

    const StoredKombination changed = Stored(1);
    EXPECT_EQ(changed.InsertProgramme, 12);
    EXPECT_EQ(changed.FrameProgramme, 11);
    EXPECT_EQ(changed.Segments, kSwitch.Segments);
    // Neither the marked non-combination 0 nor the unmarked positions change.
    for (const std::size_t other : {0u, 2u, 3u})
        EXPECT_TRUE(Unchanged(other)) << other;
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BulkDialogsTest, ProgrammeOfAFamilyWithOneColourGoesToAllPositions)
{
    script.Then([&](QDialog& dialog) {
        Choose(*Find<QComboBox>(dialog, "Combo1010"), QStringLiteral("Humeo IP44"));
        // A family with a single colour leaves the colour list disabled.
        EXPECT_FALSE(Find<QComboBox>(dialog, "Combo1011")->isEnabled());
        // Radio1059 applies the change to all positions of the project, which is why no selection
        // is set here.
        Find<QRadioButton>(dialog, "Radio1059")->click();
        Find<QPushButton>(dialog, "Button1006")->click();
        Find<QPushButton>(dialog, "Button2")->click();
    });
    dialogs.RunChangeProgramColor();
    Finish();

    // Both combinations move, and each frame programme becomes 0.
    for (const std::size_t changed : {1u, 3u}) {
        EXPECT_EQ(Stored(changed).InsertProgramme, 41) << changed;
        EXPECT_EQ(Stored(changed).FrameProgramme, 0) << changed;
    }
    EXPECT_TRUE(Unchanged(0));
    EXPECT_TRUE(Unchanged(2));
}

TEST_F(BulkDialogsTest, RulesOfTheChosenSubActionExchangeDevices)
{
    // Written before the dialog opens, since it reads the rules when it starts.
    WriteTestFile(folder.Path() / CChangeRulesFile::FileName, kRules);
    script.Then([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geräte ändern"));
        auto& actions = *Find<QComboBox>(dialog, "Combo1171");
        auto& subActions = *Find<QComboBox>(dialog, "Combo1172");
        EXPECT_EQ(Items(actions), (QStringList{"Schalter", "Steckdosen"}));
        EXPECT_EQ(Items(subActions), (QStringList{"Schalter gegen Taster", "Schalter beleuchtet"}));
        // Changing the action refills the sub-actions; returning to Schalter selects its first
        // sub-action again.
        Choose(actions, QStringLiteral("Steckdosen"));
        EXPECT_EQ(Items(subActions), QStringList{"Klappdeckel"});
        Choose(actions, QStringLiteral("Schalter"));
        EXPECT_EQ(subActions.currentText(), QStringLiteral("Schalter gegen Taster"));
        // All positions again; the first sub-action's rules turn the switch's device into 111.
        Find<QRadioButton>(dialog, "Radio1059")->click();
        SaveScreenshot(dialog, "dlg9016");
        Find<QPushButton>(dialog, "Button1173")->click();
        Find<QPushButton>(dialog, "Button2")->click();
    });
    dialogs.RunChangeFunctions();
    Finish();

    EXPECT_EQ(Stored(1).Segments.at(1).Device, 111);
    EXPECT_TRUE(Unchanged(3)); // no rule matched the detector
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BulkDialogsTest, WithoutTheRulesFileTheListsStayEmpty)
{
    script.Then([&](QDialog& dialog) {
        // Without the rules file both lists stay empty and the run button is disabled; one error
        // message follows and the host is never called.
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1171")->count(), 0);
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1172")->count(), 0);
        EXPECT_FALSE(Find<QPushButton>(dialog, "Button1173")->isEnabled());
        Find<QPushButton>(dialog, "Button2")->click();
    });
    dialogs.RunChangeFunctions();
    Finish();

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().text, "Datei changefunctions.txt konnte nicht ge\xF6" "ffnet werden");
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(BulkDialogsTest, ConfirmingRewritesEveryCombinationAndNeinNothing)
{
    script.Then([&](QDialog& question) {
        EXPECT_EQ(question.windowTitle(), QStringLiteral("Änderungen bestätigen"));
        SaveScreenshot(question, "dlg9012");
        // Cancelling the question leaves the project untouched: no host call at all.
        Find<QPushButton>(question, "IDCANCEL")->click();
    });
    dialogs.RunAcknowledgeChanges();
    EXPECT_TRUE(host.Calls.empty());

    // Confirmed this time: each combination, 1 and 3, is replaced, followed by one batch update.
    script.Then([&](QDialog& question) { Find<QPushButton>(question, "IDOK")->click(); });
    dialogs.RunAcknowledgeChanges();
    Finish();

    std::vector<ExeArg> replaced;
    for (const CTestHost::HostCall& call : host.Calls)
        if (call.Function == HostFunction::ReplacePosition)
            replaced.push_back(call.A1);
    EXPECT_EQ(replaced, (std::vector<ExeArg>{1, 3}));
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(messages.Shown().empty());
}
