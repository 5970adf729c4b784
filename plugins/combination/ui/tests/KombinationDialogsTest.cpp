// The main dialog with the combination page and the device dialog, driven offscreen as a user would.
#include "core/colors/ColorScheme.h"
#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "output/ui/tests/Screenshot.h"
#include "plugins/combination/pages/tests/PagesFixture.h"
#include "plugins/combination/ui/DlgGeraet.h"
#include "plugins/combination/ui/DlgSubKombination.h"
#include "plugins/combination/ui/QtPlavoraDialogs.h"
#include "plugins/combination/ui/tests/UiDriver.h"
#include "plugins/common/tests/DialogScript.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace combination;
using namespace uidriver;

namespace {

// The pages catalogue in a folder, with its article pictures and the placeholder picture.
class KombinationDialogsTest : public PagesFixture {
protected:
    // Writes the pages catalogue description into the temporary folder and loads it from there.
    // The test stops unless Load returns 1, because every script step relies on the catalogue's
    // programmes, colours and devices.
    void SetUp() override
    {
        testcatalog::WriteFolder(kPagesCatalogDescription, folder.Path());
        ASSERT_EQ(katalog.Load(folder.Path()), 1);
        // The colours of a language module, so that the screenshots show the coloured tabs and buttons.
        scheme.HasBackground = scheme.HasControlColours = true;
        scheme.Background = MakeColorRef(250, 244, 226);
        scheme.ControlFace = MakeColorRef(52, 86, 140);
        scheme.ControlText = MakeColorRef(255, 255, 255);
    }

    // The middle of an insert of a vertical combination, in the page's dialog units.
    static QPointF Insert(int number) { return {32, 76 + 39.0 * (number - 1)}; }

    // QAbstractButton::click emits clicked as a real press would, and the button need not be on
    // screen. A disabled button ignores it, so tests check isEnabled first where the outcome
    // depends on it.
    static void Click(QWidget& parent, const char* button) { Find<QPushButton>(parent, button)->click(); }

    // In the device dialog: chooses a device, ticks extras and chooses the first property's entry.
    static void ChooseDevice(QDialog& geraet, const QString& device, const QStringList& extras = {},
                             const QString& property = {})
    {
        // An empty extras list ticks nothing and an empty property leaves Combo1157 untouched, so
        // callers pass only what the device needs.
        SelectTreeItem(*Find<QTreeWidget>(geraet, "Tree1013"), device);
        for (const QString& extra : extras)
            Tick(*Find<QListWidget>(geraet, "List1023"), extra);
        if (!property.isEmpty())
            Choose(*Find<QComboBox>(geraet, "Combo1157"), property);
    }

    // Lives as long as the test, so the catalogue written in SetUp stays readable while the
    // dialogs run.
    TempFolder folder;
    CColorScheme scheme;
    // Built from the fixture's context and the scheme that SetUp fills. RunMainDialog on it opens
    // the main dialog that the script drives.
    CQtPlavoraDialogs dialogs{context, scheme};
    // Each Then step receives the next dialog that opens, in the order the steps were added, even
    // a dialog opened from inside an earlier step. The device dialog opened by a click on an
    // insert is handled before that click returns.
    DialogScript script;
};

} // namespace

TEST_F(KombinationDialogsTest, ThreeGangCombinationIsBuiltAndSaved)
{
    // Start defaults. The run writes the user's choices back into them, so after 3-fach and alu
    // the checks at the end find Gangs 3 and InsertProgramm 12.
    defaults = {11, 11, Vertical, 2};
    script.Then([&](QDialog& main) {
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Testkatalog"));
        auto* tabs = Find<QTabWidget>(main, "Tab9000");
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Kombination + Komplettgerät"));
        // Three gangs give three inserts, which the device step walks through one after another.
        Choose(*Find<QComboBox>(main, "Combo1008"), QStringLiteral("3-fach"));
        Choose(*Find<QComboBox>(main, "Combo1011"), QStringLiteral("alu"));
        EXPECT_TRUE(Find<QWidget>(main, "Static9037")->isVisible());
        SaveScreenshot(main, "kombination_leer");
        // Insert(1) gives (32, 76), the middle of insert 1. The click opens the device dialog,
        // whose step runs to its end before ClickAt returns, so List1045 already lists insert 1's
        // switch with its three articles.
        ClickAt(*Find<CDrawingView>(main, "Drawing"), Insert(1).x(), Insert(1).y());
        EXPECT_EQ(Texts(*Find<QListWidget>(main, "List1045")).front(), QStringLiteral("1) Schalter (E-101, W-102, G-1)"));
        EXPECT_EQ(Find<QLineEdit>(main, "Edit1044")->text(), QStringLiteral("442.50"));
        Find<QCheckBox>(main, "Check1035")->click(); // the frame's label field
        SaveScreenshot(main, "kombination_fertig");
        // Saves the combination as one position and ends the main dialog, so RunMainDialog returns
        // true.
        Click(main, "Button1006");
    });
    script.Then([&](QDialog& geraet) {
        EXPECT_EQ(geraet.windowTitle(), QStringLiteral("Gerät (Lemra Anzeige | alu)"));
        ChooseDevice(geraet, QStringLiteral("Schalter"), {QStringLiteral("beleuchtet")});
        // The total appears once a device and its extra are chosen.
        EXPECT_EQ(Find<QLabel>(geraet, "Static1140")->text(), QStringLiteral("Gesamtpreis: 157.00 EUR"));
        SaveScreenshot(geraet, "geraet_schalter");
        Click(geraet, "Button1007"); // Sichern: on to insert 2
        ChooseDevice(geraet, QStringLiteral("Steckdose"));
        Click(geraet, "Button1007");
        ChooseDevice(geraet, QStringLiteral("Taster (Auswahl)"), {}, QStringLiteral("Symbol: Licht"));
        // A click on a disabled button would do nothing, so OK must be enabled once the third
        // insert has its device and its property.
        EXPECT_TRUE(Find<QPushButton>(geraet, "Button1006")->isEnabled());
        SaveScreenshot(geraet, "geraet_taster");
        Click(geraet, "Button1006"); // OK
    });
    // Saved positions are appended to host.Positions, where the checks below read them.
    exe.Context.SetTarget(SaveMode::Append, 0);
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
    // Every dialog that opened had a step, so none came up unexpectedly.
    EXPECT_EQ(script.Unscripted(), 0);

    ASSERT_EQ(host.Positions.size(), 1u);
    const SavedPosition saved = ReadSaved(0);
    EXPECT_EQ(saved.Header.PlugInPositionID, PositionKind::Kombination);
    EXPECT_EQ(saved.Common.Status, 1);
    std::vector<std::string> parts;
    for (const UnitData& part : saved.Units)
        parts.push_back(part.ArticleNr + " x" + std::to_string(static_cast<int>(part.Amount)));
    // BF-1 has amount 3, the number of gangs chosen. The articles of inserts 1 to 3 follow in
    // insert order, and the first three are those that List1045 showed for insert 1.
    EXPECT_EQ(parts, (std::vector<std::string>{"R-3 x1", "BF-1 x3", "E-101 x1", "W-102 x1", "G-1 x1", "D-201 x1",
                                               "T-111 x1", "S-2 x1"}));
    EXPECT_EQ(defaults.InsertProgramm, 12);
    EXPECT_EQ(defaults.Gangs, 3);
    // No message box came up during the whole run.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(KombinationDialogsTest, TheTotalLineMovesNoBoxOfTheDeviceDialog)
{
    script.Then([&](QDialog& main) {
        Choose(*Find<QComboBox>(main, "Combo1008"), QStringLiteral("1-fach"));
        // The click opens the device dialog and runs the second step inside it. Button2 then
        // closes the main dialog without saving.
        ClickAt(*Find<CDrawingView>(main, "Drawing"), Insert(1).x(), Insert(1).y());
        Click(main, "Button2");
    });
    script.Then([&](QDialog& geraet) {
        // Where the tree, the extras and the texts stand once the dialog has laid itself out again.
        const auto boxes = [&geraet] {
            QApplication::processEvents();
            std::vector<std::string> rects;
            for (const char* name : {"Tree1013", "List1023", "List1030"}) {
                const QWidget& box = *Find<QWidget>(geraet, name);
                // Mapping the box's own origin to the dialog also catches a shift of any enclosing
                // layout, not only a change of the box itself.
                const QPoint at = box.mapTo(&geraet, QPoint());
                rects.push_back(QStringLiteral("%1 at %2,%3 size %4x%5")
                                    .arg(QLatin1String(name))
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .toStdString());
            }
            return rects;
        };
        const QLabel& total = *Find<QLabel>(geraet, "Static1140");
        // Taken before any device is chosen, while the total line is still hidden.
        const std::vector<std::string> withoutTotal = boxes();
        EXPECT_FALSE(total.isVisible());

        ChooseDevice(geraet, QStringLiteral("Schalter"));
        EXPECT_TRUE(total.isVisible());
        // Showing the total must leave all three boxes in place, so its line takes no room from
        // them.
        EXPECT_EQ(boxes(), withoutTotal);
        SaveScreenshot(geraet, "geraet_mit_gesamtpreis");

        // PriceMode returns a reference, so this assignment changes the mode. The dialog shows the
        // effect at its next update, which the tick below brings about.
        PriceMode() = 0; // no prices shown: a valid choice without the total
        Tick(*Find<QListWidget>(geraet, "List1023"), QStringLiteral("beleuchtet"));
        EXPECT_TRUE(Find<QPushButton>(geraet, "Button1006")->isEnabled());
        EXPECT_FALSE(total.isVisible());
        // Hiding the total again moves nothing either.
        EXPECT_EQ(boxes(), withoutTotal);
        SaveScreenshot(geraet, "geraet_ohne_gesamtpreis");
        Click(geraet, "Button2");
    });
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unscripted(), 0);
}

TEST_F(KombinationDialogsTest, PartPicturesFillTheirListAtTheDialogsSizeAndAfterAResize)
{
    script.Then([&](QDialog& main) {
        Choose(*Find<QComboBox>(main, "Combo1008"), QStringLiteral("1-fach"));
        ClickAt(*Find<CDrawingView>(main, "Drawing"), Insert(1).x(), Insert(1).y());
        // As above: the device step runs inside the click, then Button2 closes the main dialog.
        Click(main, "Button2");
    });
    script.Then([&](QDialog& geraet) {
        ChooseDevice(geraet, QStringLiteral("Schalter"), {QStringLiteral("beleuchtet")});
        const QListWidget& pictures = *Find<QListWidget>(geraet, "List9070");
        // Three pictures for the switch with its extra, as many as the articles the first test
        // lists for it.
        ASSERT_EQ(pictures.count(), 3);
        // The thumbnails shown must match what the list's current width calls for, first at the
        // dialog's own size.
        EXPECT_EQ(ShownThumbnails(pictures), ThumbnailsForWidth(pictures));
        SaveScreenshot(geraet, "geraet_teilebilder");
        geraet.resize(geraet.width() + 160, geraet.height() + 120);
        // Lets the resize and the relayout it triggers run before the second comparison.
        QApplication::processEvents();
        EXPECT_EQ(ShownThumbnails(pictures), ThumbnailsForWidth(pictures));
        Click(geraet, "Button2");
    });
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
}

// "Anzahl" of both pages takes digits only: a comma typed or pasted is refused, and a balloon at the field says
// so instead of dropping it silently.
TEST_F(KombinationDialogsTest, AnAmountRefusesAnyOtherCharacterWithAHintAtTheField)
{
    const QString hintText = QString::fromUtf8("Nur Ziffern sind hier zulässig.");
    // Each page gets one full run of the main dialog. The step added in each pass handles only
    // that run's dialog, and Done is checked before the next pass.
    for (const int page : {MainDialogPage::Kombination, MainDialogPage::Einzelteile}) {
        script.Then([&](QDialog& main) {
            // The mouse and key events below go through focus and keyboard handling, so the dialog
            // must be the active window first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            auto* amount = Find<QLineEdit>(main, "Edit1046");
            const auto hintShown = [amount, &hintText] {
                const auto* hint = amount->findChild<QLabel*>(QStringLiteral("DigitsOnlyHint"));
                return hint && hint->isVisible() && hint->text().contains(hintText);
            };
            QTest::mouseClick(amount, Qt::LeftButton);
            // Selecting everything first makes the typed characters replace whatever the field
            // held.
            QTest::keySequence(amount, QKeySequence::SelectAll);
            // Of "12," the two digits are kept and the comma is refused, so the field reads "12"
            // and the hint is up.
            QTest::keyClicks(amount, QStringLiteral("12,"));
            EXPECT_EQ(amount->text(), QStringLiteral("12"));
            EXPECT_TRUE(hintShown());
            if (auto* hint = amount->findChild<QLabel*>(QStringLiteral("DigitsOnlyHint")))
                SaveScreenshot(*hint, "anzahl_hinweis");

            // The next accepted digit gives "125" and takes the hint away again.
            QTest::keyClicks(amount, QStringLiteral("5"));
            EXPECT_EQ(amount->text(), QStringLiteral("125"));
            EXPECT_FALSE(hintShown());

            QApplication::clipboard()->setText(QStringLiteral("2,5"));
            // The pasted "2,5" is refused as a whole rather than stripped to its digits: the field
            // stays "125" and the hint comes back.
            QTest::keySequence(amount, QKeySequence::Paste);
            EXPECT_EQ(amount->text(), QStringLiteral("125"));
            EXPECT_TRUE(hintShown());
            // Closes without saving, as the check after the loop confirms by finding no position.
            Click(main, "Button2");
        });
        MainDialogRequest request;
        request.InitialPage = page;
        // Naming the page in the failure message tells which of the two runs failed.
        ASSERT_TRUE(dialogs.RunMainDialog(request)) << page;
        EXPECT_TRUE(script.Done());
    }
    EXPECT_TRUE(host.Positions.empty());
}
