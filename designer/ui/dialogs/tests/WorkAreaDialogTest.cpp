/*
 * Tests the work-area dialog, whose columns page and rows page write into the vectors passed to it
 * as the user adds, inserts, deletes and saves. The fixture builds the dialog on empty vectors
 * with a work width of 1700 tenths. The tests drive its buttons and lists by object name and
 * compare both the list texts and the vectors.
 */
#include "app/dialogs/tests/DialogTestSupport.h"
#include "designer/ui/dialogs/DlgArbeitsbereich.h"
#include "designer/ui/tests/Screenshots.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

void Click(QWidget& dialog, const char* name)
{
    if (auto* button = Control<QPushButton>(dialog, name))
        button->click();
}

void ClickRow(QTreeWidget& list, int row)
{
    list.setCurrentItem(list.topLevelItem(row));
    // setCurrentItem alone does not emit itemClicked, so the signal is emitted as a user's click
    // would emit it.
    emit list.itemClicked(list.topLevelItem(row), 0);
}

QStringList Rows(const QTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(i)->text(column);
        // Joins the cells with '|', one string per row, such as "1|Fest|20 mm".
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

struct WorkAreaFixture : testing::Test {
    WorkAreaFixture() { dialog.resize(900, 560); dialog.show(); }
    QWidget& ColumnsPage() { return *Control<QTabWidget>(dialog, "Tab1034")->widget(0); }
    QWidget& RowsPage()
    {
        // Makes the rows page current first, so it is shown as a user would see it.
        Control<QTabWidget>(dialog, "Tab1034")->setCurrentIndex(1);
        return *Control<QTabWidget>(dialog, "Tab1034")->widget(1);
    }

    std::vector<TemplateColumn> columns;
    std::vector<RowDefinition> rows;
    LogFont defaultFont;
    // 1700 tenths is a work width of 170 mm; the members it binds are declared above it, so they
    // are built before the dialog.
    CDlgArbeitsbereich dialog{columns, rows, 1700, defaultFont, nullptr};
};

TEST_F(WorkAreaFixture, TheColumnsPageAddsInsertsAndDeletesColumnsAtOnce)
{
    QWidget& page = ColumnsPage();
    auto* width = Control<QLineEdit>(page, "Edit1027");
    auto* type = Control<QComboBox>(page, "Combo1026");
    EXPECT_EQ(0, type->currentIndex());
    width->setText(QStringLiteral("20"));
    Click(page, "Button1040");
    type->setCurrentIndex(1);
    Click(page, "Button1040");
    type->setCurrentIndex(0);
    width->setText(QStringLiteral("30"));
    Click(page, "Button1040");
    SaveScreenshot(dialog, QStringLiteral("dialog136-spalten"));
    // 170 mm minus the fixed 20 and 30 mm leaves 120 mm for the rest-width column, which spans 200
    // to 1400, so the label shows 0 mm left over.
    EXPECT_EQ((QStringList{QStringLiteral("1|Fest|20 mm"), QStringLiteral("2|Restbreite|auto: 120 mm"),
                           QStringLiteral("3|Fest|30 mm")}),
              Rows(*Control<QTreeWidget>(page, "List1022")));
    EXPECT_EQ(QStringLiteral("Restbreite: 0 mm"), Control<QLabel>(page, "Static1032")->text());
    EXPECT_EQ((std::vector<TemplateColumn>{{0, 0, 200}, {1, 200, 1400}, {0, 1400, 1700}}), columns);

    // With no row selected, delete changes nothing.
    Click(page, "Button1041"); // no selection
    EXPECT_EQ(3u, columns.size());
    ClickRow(*Control<QTreeWidget>(page, "List1022"), 1);
    Click(page, "Button1041");
    // Deleting the rest-width column moves the 30 mm column to 200..500 and leaves 120 mm
    // unassigned.
    EXPECT_EQ((std::vector<TemplateColumn>{{0, 0, 200}, {0, 200, 500}}), columns);
    EXPECT_EQ(QStringLiteral("Restbreite: 120 mm"), Control<QLabel>(page, "Static1032")->text());
}

TEST_F(WorkAreaFixture, TheRowsPageBuildsAndSavesARowDefinition)
{
    QWidget& page = RowsPage();
    auto* rowTypes = Control<QTreeWidget>(page, "List1051");
    // Fourteen row types are listed, and the check box starts checked.
    ASSERT_EQ(14, rowTypes->topLevelItemCount());
    EXPECT_TRUE(Control<QCheckBox>(page, "Check1052")->isChecked());
    ClickRow(*rowTypes, 2); // Kombination

    // "von" 2 and "bis" 3 are stored as FromColumn 1 and ToColumn 2, counted from zero.
    Control<QLineEdit>(page, "Edit1038")->setText(QStringLiteral("2"));
    Control<QLineEdit>(page, "Edit1039")->setText(QStringLiteral("3"));
    Control<QPlainTextEdit>(page, "Edit1007")->setPlainText(QStringLiteral("#POS_AMOUNT# "));
    OnNextModalDialog([](QDialog& picker) {
        // Row 9 of the picker appends "#POS_UNIT#" after the typed text.
        Control<QListWidget>(picker, "List1056")->setCurrentRow(9); // Mengeneinheit
        Control<QPushButton>(picker, "IDOK")->click();
    });
    Click(page, "Button1055");
    Control<QComboBox>(page, "Combo1012")->setCurrentIndex(1);
    Click(page, "Button1040");
    Control<QRadioButton>(page, "Radio1047")->setChecked(true);
    Control<QLineEdit>(page, "Edit1010")->setText(QStringLiteral("2"));
    // 45 typed here is listed as "Abstand oben:4.5 mm" and appears as 45 in the stored RowLine.
    Control<QLineEdit>(page, "Edit1050")->setText(QStringLiteral("45"));
    Click(page, "Button1040");
    Control<QLineEdit>(page, "Edit1044")->setText(QStringLiteral("3"));
    // The 3 typed before saving is stored as DistanceBefore 30.
    Click(page, "Button1043");
    SaveScreenshot(dialog, QStringLiteral("dialog136-zeilen"));

    EXPECT_EQ((QStringList{QStringLiteral("Text|2|3|#POS_AMOUNT# #POS_UNIT#|Arial 10, rechts"),
                           QStringLiteral("Linie|2|3|Linienbreite:2 Pixel|Abstand oben:4.5 mm")}),
              Rows(*Control<QTreeWidget>(page, "List1035")));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(1, rows[0].PlugInTyp);
    EXPECT_EQ(1, rows[0].PlugInPositionID);
    EXPECT_EQ(30, rows[0].DistanceBefore);
    ASSERT_EQ(1u, rows[0].Texts.size());
    EXPECT_EQ("#POS_AMOUNT# #POS_UNIT#", rows[0].Texts[0].Value);
    EXPECT_EQ(1, rows[0].Texts[0].FromColumn);
    EXPECT_EQ(2, rows[0].Texts[0].ToColumn);
    EXPECT_EQ((std::vector<RowLine>{{1, 2, 45, 2}}), rows[0].Lines);
    // Saving marks the row type with "X" in its second column and keeps it selected.
    EXPECT_EQ(QStringLiteral("X"), rowTypes->topLevelItem(2)->text(1));
    EXPECT_TRUE(rowTypes->topLevelItem(2)->isSelected()) << "the row type stays selected after saving";
}

TEST_F(WorkAreaFixture, ARefusedNumberSaysSoAndFehler)
{
    QWidget& page = RowsPage();
    platform::ScriptedMessages messages;
    // A value outside 1..100 and one that is no integer each give their own message followed by
    // "Fehler", and no row is added.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Geben Sie eine ganze Zahl zwischen 1 und 100 ein."},
        {"eins", "Bitte im Feld 'von' eine ganze Zahl wie 10 eingeben."},
    };
    for (const auto& [from, message] : cases) {
        // The messages are cleared for each case, so the count of two holds for both cases.
        messages.Clear();
        Control<QLineEdit>(page, "Edit1038")->setText(QString::fromUtf8(from));
        Click(page, "Button1040");
        ASSERT_EQ(2u, messages.Shown().size());
        EXPECT_EQ(message, messages.Shown()[0].text);
        EXPECT_EQ("Fehler", messages.Shown()[1].text);
        EXPECT_EQ(0, Control<QTreeWidget>(page, "List1035")->topLevelItemCount());
    }
}

} // namespace
