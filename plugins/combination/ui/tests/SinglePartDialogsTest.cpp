// The main dialog's single-part and settings pages and the templates dialog over the demo catalogue, driven
// offscreen as a user would: a single part found by search and saved, the internal price list exported, a
// combination kept as a template and applied again.
#include "core/colors/ColorScheme.h"
#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/Files.h"
#include "plugins/combination/pages/tests/PagesFixture.h"
#include "plugins/combination/ui/DrawingView.h"
#include "plugins/combination/ui/PictureStatic.h"
#include "plugins/combination/ui/QtPlavoraDialogs.h"
#include "plugins/combination/ui/tests/UiDriver.h"
#include "plugins/common/tests/DialogScript.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>

#include <functional>

using namespace combination;
using namespace uidriver;

namespace {

// Loads the demo catalogue and a copy of the demo settings into a temporary folder. Every test
// therefore runs on the same articles and writes templates only into the copy.
class SinglePartDialogsTest : public PagesFixture {
protected:
    void SetUp() override
    {
        const std::filesystem::path source(PLAVORA_SOURCE_DIR);
        const auto description = testcatalog::DemoDescription();
        // The test stops if the demo description cannot be had.
        ASSERT_TRUE(description);
        testcatalog::WriteFolder(*description, folder.Path());
        ASSERT_EQ(katalog.Load(folder.Path()), 1);
        // The settings file is copied rather than used in place, so saving a template changes only
        // the copy. The template test reads that copy back through settings.FilePath.
        std::filesystem::copy_file(source / "demo/PlugIns/Plavora.ini", folder / "Plavora.ini");
        settings.FilePath = folder / "Plavora.ini";
        // Read must return 1, or the test stops before any dialog opens.
        ASSERT_EQ(settings.Read(), 1);
        // Every saved position is appended to host.Positions.
        exe.Context.SetTarget(SaveMode::Append, 0);
    }

    static void Click(QWidget& parent, const char* button) { Find<QPushButton>(parent, button)->click(); }

    // The texts of the article list's selected row.
    static QStringList SelectedRow(QWidget& page, const char* list)
    {
        auto* view = Find<QTreeView>(page, list);
        QStringList texts;
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        // Empty unless exactly one row is selected, so both no selection and several selected rows
        // compare unequal to an expected row.
        if (rows.size() != 1)
            return texts;
        // Otherwise one text per model column of the selected row, in column order.
        for (int column = 0; column < view->model()->columnCount(); ++column)
            texts << view->model()->index(rows.front().row(), column).data().toString();
        return texts;
    }

    TempFolder folder;
    CColorScheme scheme;
    // Built from the fixture's context and scheme. Each test opens its main dialog with
    // RunMainDialog.
    CQtPlavoraDialogs dialogs{context, scheme};
    DialogScript script;
};

} // namespace

TEST_F(SinglePartDialogsTest, ASinglePartIsFoundBySearchAndSaved)
{
    script.Then([&](QDialog& main) {
        auto* tabs = Find<QTabWidget>(main, "Tab9000");
        // The request below asks for the single-part page, so Page9010 is current when the dialog
        // opens.
        EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("Page9010"));
        QWidget& page = *tabs->currentWidget();
        EXPECT_TRUE(Find<QWidget>(page, "Tree9035")->isVisible());
        // The search group belongs to the list view: it is hidden in the structure view and shown
        // once "Liste" is chosen.
        EXPECT_FALSE(Find<QWidget>(page, "Group9072")->isVisible());
        SaveScreenshot(main, "einzelteile_struktur");

        Find<QRadioButton>(page, "Radio9034")->click(); // "Liste"
        EXPECT_TRUE(Find<QWidget>(page, "Group9072")->isVisible());
        // Searching for "klappdeckel" in lower case still hits "Klappdeckel" in the description,
        // so the match ignores case.
        Find<QLineEdit>(page, "Edit9019")->setText(QStringLiteral("klappdeckel"));
        Click(page, "Button9020"); // Suche
        EXPECT_EQ(SelectedRow(page, "List9004").mid(0, 3),
                  (QStringList{
                      QStringLiteral("OX 1525 RW"),
                      QString::fromUtf8("Schutzkontakt-Steckdose mit Klappdeckel, reinweiß (IP44 nur mit Dichtung)"),
                      QStringLiteral("11")}));
        // Moves on from OX 1525 RW to the next article holding the text, OX 1525 AL.
        Click(page, "Button9021"); // Weiter: the next article that holds the text
        EXPECT_EQ(SelectedRow(page, "List9004").front(), QStringLiteral("OX 1525 AL"));
        EXPECT_TRUE(Find<CPictureStatic>(page, "Picture9071")->isVisible());
        SaveScreenshot(main, "einzelteile_liste");

        // A failed search: "Weiter" then starts again at the first article, which is found too.
        Find<QLineEdit>(page, "Edit9019")->setText(QStringLiteral("gibt es nicht"));
        // This failed search shows "Nicht gefunden!", the one message checked after the run.
        Click(page, "Button9021");
        Find<QLineEdit>(page, "Edit9019")->setText(QStringLiteral("OX 2001 00"));
        Click(page, "Button9021");
        EXPECT_EQ(SelectedRow(page, "List9004").front(), QStringLiteral("OX 2001 00"));

        // The article is taken along into the structure view.
        Find<QRadioButton>(page, "Radio9033")->click();
        // The article chosen in the list stays selected when the structure view takes over.
        EXPECT_EQ(SelectedRow(page, "List9005").front(), QStringLiteral("OX 2001 00"));
        SaveScreenshot(main, "einzelteile_struktur_artikel");

        // The amount 3 ends up in the saved position's Common.Amount.
        Find<QLineEdit>(page, "Edit1046")->setText(QStringLiteral("3"));
        Click(page, "Button1006");
    });
    MainDialogRequest singleParts;
    singleParts.InitialPage = MainDialogPage::Einzelteile;
    ASSERT_TRUE(dialogs.RunMainDialog(singleParts));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Nicht gefunden!"});

    ASSERT_EQ(host.Positions.size(), 1u);
    const SavedPosition saved = ReadSaved(0);
    // The part is saved as a catalogue part, not as a combination.
    EXPECT_EQ(saved.Header.PlugInPositionID, PositionKind::CatalogPart);
    ASSERT_EQ(saved.Units.size(), 1u);
    EXPECT_EQ(saved.Units[0].ArticleNr, "OX 2001 00");
    EXPECT_EQ(saved.Common.Amount, 3);
}

TEST_F(SinglePartDialogsTest, EveryWayOfChoosingAFolderFillsItsArticleList)
{
    script.Then([&](QDialog& main) {
        QWidget& page = *Find<QTabWidget>(main, "Tab9000")->currentWidget();
        QTreeWidget& tree = *Find<QTreeWidget>(page, "Tree9035");
        // The structure view's model, read again after each step.
        const QAbstractItemModel& list = *Find<QTreeView>(page, "List9005")->model();
        // The article numbers that the folder's list shows.
        const auto listed = [&] {
            QStringList numbers;
            for (int row = 0; row < list.rowCount(); ++row)
                numbers << list.index(row, 0).data().toString();
            return numbers;
        };
        // key, click and doubleClick build deferred actions, so the table below can hold them and
        // run each in turn. The inner lambdas hold the tree by reference and the key or folder
        // text by value.
        const auto key = [&](Qt::Key pressed) { return [&tree, pressed] { QTest::keyClick(&tree, pressed); }; };
        const auto click = [&](const char* folder) {
            return [&tree, folder] { ClickTreeItem(tree, QString::fromUtf8(folder)); };
        };
        const auto doubleClick = [&](const char* folder) {
            return [&tree, folder] { DoubleClickTreeItem(tree, QString::fromUtf8(folder)); };
        };
        struct Step {
            const char* what;
            std::function<void()> act;
            const char* colour; // the colour code, third word of every listed article; none: a folder without parts
        };
        // Each step starts from the selection the previous one left. Arrow down from alu reaches
        // anthrazit (AN), and arrow up goes back to alu (AL).
        const std::vector<Step> steps = {
            {"double click opens a folder without parts", doubleClick("Lemra"), nullptr},
            {"click", click("reinweiß"), "RW"},
            {"double click", doubleClick("alu"), "AL"},
            {"arrow down", key(Qt::Key_Down), "AN"},
            {"arrow up", key(Qt::Key_Up), "AL"},
            {"click back", click("reinweiß"), "RW"},
            {"click on a folder without parts", click("Lemra"), nullptr},
            {"three clicks", [&] { doubleClick("anthrazit")(); click("anthrazit")(); }, "AN"},
        };
        for (const Step& step : steps) {
            step.act();
            const QStringList numbers = listed();
            // A folder without parts must leave the list empty, and the colour check is skipped
            // for it.
            if (step.colour == nullptr) {
                EXPECT_TRUE(numbers.isEmpty()) << step.what;
                continue;
            }
            EXPECT_FALSE(numbers.isEmpty()) << step.what;
            for (const QString& number : numbers)
                EXPECT_EQ(number.section(' ', 2, 2), QLatin1String(step.colour)) << step.what << ": " << number.toStdString();
        }
        // A folder with more articles than the list shows: the scroll bar takes its room from the description.
        ClickTreeItem(tree, QStringLiteral("alu"));
        QTreeView& view = *Find<QTreeView>(page, "List9005");
        ASSERT_TRUE(view.verticalScrollBar()->isVisible());
        // The summed column widths must fit the viewport, so no horizontal scrolling is needed
        // beside the vertical bar.
        int total = 0;
        for (int column = 0; column < list.columnCount(); ++column)
            total += view.columnWidth(column);
        EXPECT_LE(total, view.viewport()->width());
        const int price = list.columnCount() - 1;
        // QTreeView declares sizeHintForColumn protected. Calling it through the QAbstractItemView
        // reference uses the public declaration, and the virtual call still runs the tree view's
        // override. The last column must be at least that wide.
        EXPECT_GE(view.columnWidth(price), static_cast<const QAbstractItemView&>(view).sizeHintForColumn(price));
        SaveScreenshot(main, "einzelteile_ordner_maus");
        // Closes the main dialog without saving.
        Click(page, "Button2");
    });
    MainDialogRequest singleParts;
    singleParts.InitialPage = MainDialogPage::Einzelteile;
    ASSERT_TRUE(dialogs.RunMainDialog(singleParts));
    EXPECT_TRUE(script.Done());
}

TEST_F(SinglePartDialogsTest, TheInternalPriceListIsExportedFromTheSettingsPage)
{
    // The save step points the file dialog at the temporary folder and types "preise", yet the
    // file read back is preise.csv, so the ending is added on the way.
    const std::filesystem::path file = folder / "preise.csv";
    script.Then([&](QDialog& main) {
        auto* tabs = Find<QTabWidget>(main, "Tab9000");
        // Index 2 is the settings page, confirmed by its object name below.
        tabs->setCurrentIndex(2);
        QWidget& page = *tabs->currentWidget();
        EXPECT_EQ(page.objectName(), QStringLiteral("Page9018"));
        EXPECT_EQ(Find<QLabel>(page, "Static9053")->text(), QStringLiteral("3.1.4, 15.03.2024 08:30:00"));
        SaveScreenshot(main, "einstellungen");
        // Opens a file dialog, and the next step handles it before this click returns. Button2
        // then closes the main dialog.
        Click(page, "Button9058");
        Click(page, "Button2");
    });
    script.Then([&](QDialog& save) {
        // The export must open a QFileDialog, since the cast below relies on it.
        ASSERT_NE(qobject_cast<QFileDialog*>(&save), nullptr);
        qobject_cast<QFileDialog*>(&save)->setDirectory(QString::fromStdString(folder.Path().string()));
        // The name typed in, as the user does: selectFile leaves a focused name field as it is.
        DialogScript::SetText(save, "fileNameEdit", QStringLiteral("preise"));
        save.accept();
    });
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Export erfolgreich beendet"});
    const auto text = platform::ReadWholeFile(file);
    ASSERT_TRUE(text);
    // The 38 characters are the header line (22 with its "\r\n") and the first article's line
    // (16).
    EXPECT_EQ(text->substr(0, 38), "#UnitNr;ListPrice100\r\nOX 2001 00;790\r\n");
}

TEST_F(SinglePartDialogsTest, ACombinationIsKeptAsATemplateAndAppliedAgain)
{
    script.Then([&](QDialog& main) {
        // The combination page; the format combo is looked up on it both times.
        QWidget& page = *Find<QWidget>(main, "Page9001");
        Choose(*Find<QComboBox>(page, "Combo1008"), QStringLiteral("2-fach"));
        // The click opens the device dialog, answered by the second step before it returns.
        ClickAt(*Find<CDrawingView>(main, "Drawing"), 32, 76); // insert 1
        // The first opening of the templates dialog stores the combination as a template and
        // applies nothing.
        Click(main, "Button9055");                             // Vorlagen...
        // Another format, then the template brings the combination back.
        Choose(*Find<QComboBox>(page, "Combo1008"), QStringLiteral("4-fach"));
        // The second opening applies the stored template, which brings back 2-fach and insert 1's
        // switch.
        Click(main, "Button9055");
        EXPECT_EQ(Find<QComboBox>(page, "Combo1008")->currentText(), QStringLiteral("2-fach"));
        // Comparing only 16 characters limits the check to the number and the device name, leaving
        // out the articles in parentheses.
        EXPECT_EQ(Texts(*Find<QListWidget>(main, "List1045")).front().left(16), QStringLiteral("1) Aus-/Wechsels"));
        SaveScreenshot(main, "kombination_aus_vorlage");
        Click(main, "Button2");
    });
    script.Then([&](QDialog& geraet) {
        SelectTreeItem(*Find<QTreeWidget>(geraet, "Tree1013"), QStringLiteral("Aus-/Wechselschalter"));
        Click(geraet, "Button1006");
    });
    script.Then([&](QDialog& vorlagen) {
        // The name dialog's step runs before this click returns, so the screenshot after it shows
        // the stored template.
        Click(vorlagen, "Button9026"); // Aktuelle Kombination als Vorlage speichern: the name dialog below
        SaveScreenshot(vorlagen, "vorlagen");
        Click(vorlagen, "Button9063"); // Schließen: stored, nothing applied
    });
    script.Then([&](QDialog& name) {
        DialogScript::SetText(name, "Edit9062", QStringLiteral("Flur; Eingang"));
        SaveScreenshot(name, "name");
        // The refusal shows "Semikolon im Text nicht erlaubt" and keeps the dialog open, so the
        // same step can type another name.
        DialogScript::Click(name, "IDOK"); // refused: the name holds ";"
        EXPECT_TRUE(name.isVisible());
        DialogScript::SetText(name, "Edit9062", QStringLiteral("Flur Eingang"));
        DialogScript::Click(name, "IDOK");
    });
    script.Then([&](QDialog& vorlagen) {
        auto* list = Find<QListWidget>(vorlagen, "List9059");
        ASSERT_EQ(Texts(*list), QStringList{QStringLiteral("Flur Eingang")});
        Click(vorlagen, "Button1"); // Übernehmen without a selection does nothing
        EXPECT_TRUE(vorlagen.isVisible());
        list->setCurrentRow(0);
        // With row 0 current, Übernehmen applies the template and closes the dialog.
        Click(vorlagen, "Button1");
    });
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unscripted(), 0);
    // The refused name produced the only message of the run.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Semikolon im Text nicht erlaubt"});

    // A fresh CUserSettings reads the same file, so the template must have been written to disk,
    // not only kept in memory.
    CUserSettings read{strings};
    read.FilePath = settings.FilePath;
    ASSERT_EQ(read.Read(), 1);
    ASSERT_EQ(read.Templates.size(), 1u);
    EXPECT_EQ(read.Templates[0].Name, "Flur Eingang");
    // The stored text is a single line of ';'-separated fields.
    EXPECT_EQ(read.Templates[0].Text, "1;0;11;11;2;10000002;0;0;101;0;0;0;0;0");
}

TEST_F(SinglePartDialogsTest, PricesAndPartsOfTheCombinationAreListed)
{
    script.Then([&](QDialog& main) {
        Choose(*Find<QComboBox>(main, "Combo1008"), QStringLiteral("1-fach"));
        // Opens the device dialog for insert 1, answered by the second step.
        ClickAt(*Find<CDrawingView>(main, "Drawing"), 32, 76);
        // Opens the price list, handled by the third step before the click returns.
        Click(main, "Button1039"); // Preise für alle Programme
        // Opens the parts list, handled by the fourth step.
        Click(main, "Button1038"); // Einzelteile auflisten
        Click(main, "Button2");
    });
    script.Then([&](QDialog& geraet) {
        SelectTreeItem(*Find<QTreeWidget>(geraet, "Tree1013"), QStringLiteral("Aus-/Wechselschalter"));
        Click(geraet, "Button1006");
    });
    script.Then([&](QDialog& preise) {
        auto* list = Find<QTreeWidget>(preise, "List9021");
        ASSERT_GE(list->topLevelItemCount(), 2);
        // The first pair, then the same programme and insert colour with the next frame: only its frame shows.
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Lemra"));
        EXPECT_EQ(list->topLevelItem(1)->text(0), QString());
        // Column 3 of the first row must not be empty.
        EXPECT_FALSE(list->topLevelItem(0)->text(3).isEmpty());
        SaveScreenshot(preise, "preise");
        Click(preise, "Button2");
    });
    script.Then([&](QDialog& teile) {
        auto* list = Find<QTreeWidget>(teile, "List1001");
        ASSERT_GE(list->topLevelItemCount(), 2);
        QStringList numbers;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            numbers << list->topLevelItem(i)->text(1);
        EXPECT_TRUE(numbers.contains(QStringLiteral("OX 2001 00")));
        const QListWidget& pictures = *Find<QListWidget>(teile, "List9070");
        // One picture for each listed part.
        EXPECT_EQ(pictures.count(), list->topLevelItemCount());
        EXPECT_EQ(ShownThumbnails(pictures), ThumbnailsForWidth(pictures));
        SaveScreenshot(teile, "einzelteile_dialog");
        // Grows the dialog by 100 in each direction. processEvents then applies the resize before
        // the second comparison.
        teile.resize(teile.width() + 100, teile.height() + 100);
        QApplication::processEvents();
        EXPECT_EQ(ShownThumbnails(pictures), ThumbnailsForWidth(pictures));
        Click(teile, "Button2");
    });
    ASSERT_TRUE(dialogs.RunMainDialog({}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unscripted(), 0);
}
