// The position list on a project opened from a file, with stand-in plug-ins: rows, selection by mouse and
// keys, and the commands that add, edit, delete, copy, cut and paste positions.

#include "app/editionui/EditionPictures.h"
#include "app/listview/PlavoraExeView.h"
#include "app/tests/MenuChoice.h"
#include "core/colors/ColorScheme.h"
#include "core/document/DocumentHost.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/document/ProjectDialogs.h"
#include "core/host/PlugInManager.h"
#include "core/listview/ListLines.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/projectfile/ProjectFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/stream/MemStream.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/QtText.h"
#include "platform/tests/TestApplication.h"
#include "widgets/color/ColorListView.h"
#include "widgets/color/IconMenu.h"
#include "widgets/color/StatusLight.h"
#include "widgets/shell/CommandIds.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using listtest::Texts;
using platform::MessageAnswer;
using Strings = std::vector<std::string>;

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "core_ui_listview_tests";
    static char* argv[] = {name, nullptr};
    MakeTestApplication(argc, argv).release();
}

// Counts how often the list asks for the size of one row's cells.
class RowSizeCounter : public QStyledItemDelegate {
public:
    RowSizeCounter(int row, QObject* parent) : QStyledItemDelegate(parent), m_row(row) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        asked += index.row() == m_row ? 1 : 0;
        return QStyledItemDelegate::sizeHint(option, index);
    }

    mutable int asked = 0;

private:
    int m_row;
};

struct Dialogs : ProjectDialogs {
    bool EditProjectInfo(CProjectData&) override { return true; }
    bool ChoosePriceDisplay(int&, bool&) override { return false; }
    void ShowProjectParts(const UnitDataArray&, bool) override {}
};

struct Host : DocumentHost {
    const CProgramSettings& ProgramSettings() const override { return settings; }
    const CDiscountSettings& DiscountSettings() const override { return discounts; }
    const CFunctionRegistry& Registry() const override { return ExeRegistry(); }
    ProjectDialogs& Dialogs() override { return dialogs; }
    void SetLoadingDocument(CPlavoraExeDoc*) override {}
    int ConvertLegacyProject(CMemStream&, CProjectData&) override
    {
        ADD_FAILURE() << "no file of the previous version is opened here";
        return 0;
    }

    CProgramSettings settings;
    CDiscountSettings discounts;
    ::Dialogs dialogs;
};

class PlavoraExeViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    PlavoraExeViewTest()
    {
        host.settings.SetDefaultColumnWidths();
        host.settings.StandardPriceMode = 1;
        host.discounts.Currency = "EUR";
        plugIns.TitlePlugInNr = 1;
        plugIns.FreePlugInNr = 1;
        pictures.Load(PLAVORA_PROGRAM_DIR);
        QApplication::clipboard()->clear();
    }

    // A project saved with a title, two positions (the second of three lines) and the title's sum, opened
    // as the program opens files: its positions rebuilt by their plug-ins. A second room adds an empty row, a
    // title, a position of two lines and the title's sum:
    //   0 Küche, 1 Steckdose, 2-4 Rahmen Einsatz Wippe, 5 sum, 6 empty, 7 Bad, 8-9 Spiegel Leuchte, 10 sum.
    void OpenProject(bool secondRoom = false)
    {
        CProjectData saved;
        saved.AppendPosition(listtest::Title("K\xFC" "che"));
        saved.AppendPosition(listtest::Free("Steckdose", 2.5));
        listtest::BlobFields threeLines;
        threeLines.Lines = {"Rahmen", "Einsatz", "Wippe"};
        threeLines.Price = 4;
        saved.AppendPosition(listtest::Blob(threeLines));
        saved.AppendPosition(listtest::TitleSum());
        if (secondRoom) {
            saved.AppendPosition(listtest::Title("Bad"));
            listtest::BlobFields twoLines;
            twoLines.Lines = {"Spiegel", "Leuchte"};
            saved.AppendPosition(listtest::Blob(twoLines));
            saved.AppendPosition(listtest::TitleSum());
        }
        OpenProject(saved);
    }

    void OpenProject(const CProjectData& saved)
    {
        CMemStream file;
        ASSERT_EQ(WriteProjectFile(saved, file), 1);
        const fs::path path = fs::path(PLAVORA_TEST_BINARY_DIR) / "view-project.spr";
        ASSERT_TRUE(platform::WriteFileAtomic(path, {reinterpret_cast<const char*>(file.GetBuffer()),
                                                         file.GetLength()}));
        ASSERT_TRUE(document.OnOpenDocument(path));
        view = std::make_unique<CPlavoraExeView>(document, environment);
        view->resize(900, 500);
        view->show();
    }

    // 3000 positions with prices, shown at their end; the one of row FarRow has the widest numbers.
    static constexpr int FarRow = 1500;
    void ShowWidestNumbersFarFromTheShownRows()
    {
        listtest::BlobFields large;
        large.Amount = 123456.5;
        large.RangeEnd = 1; // amount decimals
        large.Price = 98765.43;
        for (int i = 0; i < 3000; ++i)
            document.ProjectData().AppendPosition(i == FarRow ? listtest::Blob(large) : listtest::Free("P"));
        document.SetPriceDisplayMode(1);
        view = std::make_unique<CPlavoraExeView>(document, environment);
        view->resize(1000, 500);
        view->show();
        QApplication::processEvents();
    }

    // The amount and price columns are as wide as the row's texts (and the amount's status picture) need.
    void ExpectNumbersNotCut(int row, const char* after) const
    {
        const CColorListView& list = List();
        const QFontMetrics metrics(list.font());
        for (const int column : {ListColumnIndex::Amount, ListColumnIndex::UnitPrice, ListColumnIndex::Total}) {
            const int icon = column == ListColumnIndex::Amount ? list.iconSize().width() : 0;
            EXPECT_GE(list.columnWidth(column), metrics.horizontalAdvance(Text(row, column)) + icon + 6)
                << after << ", column " << column;
        }
    }

    CColorListView& List() const { return *view->findChild<CColorListView*>(QStringLiteral("List1035")); }
    QModelIndex Cell(int row, int column) const { return List().model()->index(row, column); }
    QString Text(int row, int column) const { return Cell(row, column).data().toString(); }
    template <typename T>
    T& Control(const char* name) const
    {
        T* control = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    // Each row as "number description", "-" for an empty row, and "*" after the number of a bold row.
    Strings Rows() const
    {
        Strings rows;
        const QAbstractItemModel& list = *List().model();
        for (int i = 0; i < list.rowCount(); ++i) {
            bool empty = true;
            for (int column = 0; column < list.columnCount(); ++column)
                empty &= Text(i, column).isEmpty();
            if (empty) {
                rows.push_back("-");
                continue;
            }
            const bool bold = Cell(i, 2).data(Qt::FontRole).value<QFont>().bold();
            rows.push_back(platform::ToAnsi(Text(i, 1) + (bold ? "* " : " ") + Text(i, 2)));
        }
        return rows;
    }

    void SelectRows(const std::vector<int>& rows)
    {
        List().clearSelection();
        for (const int row : rows)
            List().selectionModel()->select(Cell(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::vector<int> SelectedRows() const { return view->GetSelectedRows(); }

    // The positions whose selection flag is set in the project.
    std::vector<int> MarkedPositions() const
    {
        std::vector<int> marked;
        const std::vector<PositionEntry>& positions = document.ProjectData().GetPositions();
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i].Selected)
                marked.push_back(static_cast<int>(i));
        return marked;
    }

    // Where the user points at the row: in its description, or in the given column.
    QPoint At(int row, int column = ListColumnIndex::Description) const
    {
        return List().visualRect(Cell(row, column)).center();
    }
    void Click(int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, keys, At(row));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(&List(), key, keys); }
    // As the system reports a double click: a click, then the second press as a double click, and its release.
    void DoubleClick(int row, int column = ListColumnIndex::Description)
    {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, At(row, column));
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, At(row, column));
        QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, At(row, column));
    }
    // A move of the mouse while its left button is held.
    void DragTo(int row) { QTest::mouseMove(List().viewport(), At(row)); }
    // How many ranges the list's selection is kept in.
    qsizetype SelectionRanges() const { return List().selectionModel()->selection().size(); }

    platform::ScriptedMessages messages;
    Host host;
    CPlavoraExeDoc document{host};
    listtest::TestPlugIns testPlugIns{document};
    CPlugInManager plugIns;
    CColorScheme scheme;
    CEditionPictures pictures;
    ListViewEnvironment environment{plugIns, ExeRegistry(), host.settings, host.discounts, scheme, pictures};
    std::unique_ptr<CPlavoraExeView> view;
};

TEST_F(PlavoraExeViewTest, ShowsTheOpenedProjectRowByRow)
{
    OpenProject();
    EXPECT_EQ(Rows(), (Strings{"1* K\xFC" "che", "1.1 Steckdose", "1.2 Rahmen", " Einsatz", " Wippe", "* Summe ab 0"}));
    EXPECT_EQ(Text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(Text(1, 5), QStringLiteral("2.50"));
    EXPECT_EQ(Text(1, 6), QStringLiteral("2.50"));
    EXPECT_EQ(Cell(1, 6).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(List().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pos"));
    EXPECT_EQ(List().model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Gesamtpreis"));
    EXPECT_EQ(Control<QLineEdit>("Edit1044").text(), QStringLiteral("6.50"));
    EXPECT_EQ(Control<QLabel>("Static1141").text(), QStringLiteral("EUR"));
    EXPECT_EQ(Control<CStatusLight>("Light1006").FillColour(), ProjectLightColour::Green);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlavoraExeViewTest, ColumnsShareTheListWidthAsConfigured)
{
    OpenProject();
    view->resize(1200, 600);
    QApplication::processEvents();
    const int width = List().viewport()->width();
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(List().columnWidth(column),
                  static_cast<int>(host.settings.ColumnWidths2[static_cast<std::size_t>(column)] * (width * 0.01)));
}

TEST_F(PlavoraExeViewTest, NumbersAreNeverCutFrom1024PixelsUp)
{
    listtest::BlobFields large;
    large.Amount = 12;
    large.RangeEnd = 2; // amount decimals
    large.Price = 12345.67;
    document.ProjectData().AppendPosition(listtest::Blob(large));
    view = std::make_unique<CPlavoraExeView>(document, environment);
    view->resize(1000, 500);
    view->show();
    QApplication::processEvents();

    const CColorListView& list = List();
    ASSERT_EQ(Text(0, ListColumnIndex::Amount), QStringLiteral("12.00"));
    const QFontMetrics metrics(list.font());
    for (const int column : {ListColumnIndex::Amount, ListColumnIndex::UnitPrice, ListColumnIndex::Total}) {
        const int icon = column == ListColumnIndex::Amount ? list.iconSize().width() : 0;
        EXPECT_GE(list.columnWidth(column), metrics.horizontalAdvance(Text(0, column)) + icon + 6) << column;
        EXPECT_GE(list.columnWidth(column), list.header()->sectionSizeHint(column)) << column;
    }
    // The description gave the room, and the columns still fill the list.
    const int width = list.viewport()->width();
    int total = 0;
    for (int column = 0; column < ListColumnIndex::Count; ++column)
        total += list.columnWidth(column);
    EXPECT_LT(list.columnWidth(ListColumnIndex::Description),
              static_cast<int>(host.settings.ColumnWidths2[ListColumnIndex::Description] * (width * 0.01)));
    EXPECT_LE(total, width);
}

// The list writes only the rows it shows, yet a number far from them is not cut once it is scrolled to.
TEST_F(PlavoraExeViewTest, NumbersFarFromTheShownRowsAreNotCutEither)
{
    ShowWidestNumbersFarFromTheShownRows();
    ASSERT_EQ(Text(FarRow, ListColumnIndex::Amount), QStringLiteral("123456.5"));
    ASSERT_EQ(Text(FarRow, ListColumnIndex::UnitPrice), QStringLiteral("98765.43"));
    ExpectNumbersNotCut(FarRow, "open");
}

// The widest numbers are measured once per rebuild of the rows and once per font: resizing the window shares
// the width out again from the widths measured before. Only the measuring asks for the size of the row of the
// widest numbers, far from the rows shown.
TEST_F(PlavoraExeViewTest, ResizingKeepsTheMeasuredWidthsUntilTheRowsOrTheFontChange)
{
    ShowWidestNumbersFarFromTheShownRows();
    CColorListView& list = List();
    auto* counter = new RowSizeCounter(FarRow, &list);
    list.setItemDelegate(counter);

    for (const int width : {1300, 800, 1100}) {
        view->resize(width, 500);
        QApplication::processEvents();
        EXPECT_EQ(list.columnWidth(ListColumnIndex::Number),
                  static_cast<int>(host.settings.ColumnWidths2[ListColumnIndex::Number] *
                                   (list.viewport()->width() * 0.01)))
            << width;
        ExpectNumbersNotCut(FarRow, "resize");
    }
    EXPECT_EQ(counter->asked, 0);

    // Once for each of the three number columns.
    document.RefreshAllViews();
    QApplication::processEvents();
    EXPECT_EQ(counter->asked, 3);
    QFont larger = list.font();
    larger.setPointSize(larger.pointSize() * 2);
    list.setFont(larger);
    QApplication::processEvents();
    EXPECT_EQ(counter->asked, 6);
    ExpectNumbersNotCut(FarRow, "font change");
}

// Rows are written when the list shows them: a position changed without a refresh shows its new text once it
// is scrolled into view for the first time.
TEST_F(PlavoraExeViewTest, RowsAreWrittenWhenTheyAreShown)
{
    for (int i = 0; i < 3000; ++i)
        document.ProjectData().AppendPosition(listtest::Free("P" + std::to_string(i)));
    view = std::make_unique<CPlavoraExeView>(document, environment);
    view->resize(700, 300);
    view->show();
    QApplication::processEvents();
    // A project that was appended to shows its end; the middle has not been shown.
    document.ProjectData().ReplacePositionAt(1500, listtest::Free("Mitte"));

    List().scrollTo(Cell(1500, 0));
    QApplication::processEvents();
    EXPECT_EQ(Text(1500, ListColumnIndex::Description), QStringLiteral("Mitte"));
}

// Every rebuild starts the rows afresh, as the program deletes and refills them: the marked positions are
// selected again and no row is current, also when no row moved.
TEST_F(PlavoraExeViewTest, RebuildSelectsTheMarkedPositionsAndLeavesNoRowCurrent)
{
    OpenProject();
    SelectRows({3});
    List().selectionModel()->setCurrentIndex(Cell(3, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));

    document.SetPriceDisplayMode(8);
    document.RefreshAllViews();
    EXPECT_TRUE(Text(1, 5).isEmpty());
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(List().currentIndex().isValid());

    List().selectionModel()->setCurrentIndex(Cell(3, 0), QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(view->OnCommand(CommandId::AddTitle));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(List().currentIndex().isValid());
}

TEST_F(PlavoraExeViewTest, GrowingWindowWidensTheListAndKeepsTheControlsAtTheBottom)
{
    OpenProject();
    view->resize(800, 400);
    QApplication::processEvents();
    const QRect listBefore = List().geometry();
    view->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(List().width() - listBefore.width(), 300);
    EXPECT_EQ(List().height() - listBefore.height(), 300);
    // The buttons at the bottom left, the totals at the bottom right.
    const QWidget& button = Control<QPushButton>("Button1004");
    const QWidget& total = Control<QLineEdit>("Edit1044");
    EXPECT_LT(button.mapTo(view.get(), QPoint(0, 0)).x(), 30);
    EXPECT_GT(button.mapTo(view.get(), QPoint(0, button.height())).y(), 670);
    EXPECT_GT(total.mapTo(view.get(), QPoint(total.width(), total.height())).x(), 1000);
    EXPECT_GT(total.mapTo(view.get(), QPoint(total.width(), total.height())).y(), 670);
}

TEST_F(PlavoraExeViewTest, AppendScrollsToTheEndAndOtherChangesKeepTheScrollPosition)
{
    for (int i = 0; i < 100; ++i)
        document.ProjectData().AppendPosition(listtest::Free("P" + std::to_string(i)));
    view = std::make_unique<CPlavoraExeView>(document, environment);
    view->resize(700, 300);
    view->show();
    QApplication::processEvents();
    QScrollBar& scrollBar = *List().verticalScrollBar();
    scrollBar.setValue(10);

    SelectRows({12});
    view->OnCommand(ListCommand::EditButton);
    EXPECT_EQ(scrollBar.value(), 10);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{12}));

    view->OnCommand(CommandId::AddTitle);
    EXPECT_EQ(scrollBar.value(), scrollBar.maximum());
    EXPECT_GT(scrollBar.maximum(), 10);
}

TEST_F(PlavoraExeViewTest, MenuOfKindsTakesTheSchemesMenuColours)
{
    scheme.HasMenuColours = true;
    scheme.MenuBackground = 0x00FFEEDD;
    scheme.MenuText = 0x00112233;
    OpenProject();
    ChooseInNextMenu(QStringLiteral("Titelsumme"));
    Control<QPushButton>("Button1002").click();
    EXPECT_EQ(CIconMenu::Settings().MenuBackground, QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(CIconMenu::Settings().TextColour, QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(Texts(document.ProjectData()).back(), "Summe");
}

TEST_F(PlavoraExeViewTest, SelectingOneRowSelectsTheWholePosition)
{
    OpenProject();
    SelectRows({3});
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    std::vector<int> positions;
    view->CollectSelectedPositions(positions);
    EXPECT_EQ(positions, (std::vector<int>{2}));
    EXPECT_EQ(document.ProjectData().GetPosition(2)->Selected, 1);
}

// Whatever the user selects by mouse or keys, the list selects whole positions and the positions are marked
// so; empty rows are never selected and never counted, and a range across them stays one range.
TEST_F(PlavoraExeViewTest, MouseAndKeysSelectWholePositionsAndTheMarksFollow)
{
    OpenProject(true);
    ASSERT_EQ(Rows()[6], "-");
    ASSERT_EQ(Rows()[9], " Leuchte");
    const std::vector<int> everyRow{0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    const struct {
        const char* what;
        std::function<void()> step;
        std::vector<int> rows;
        std::vector<int> marked;
    } steps[] = {
        {"click on the second of three rows", [&] { Click(3); }, {2, 3, 4}, {2}},
        {"Ctrl+click on the other room", [&] { Click(9, Qt::ControlModifier); }, {2, 3, 4, 8, 9}, {2, 5}},
        {"Ctrl+click takes a whole position out", [&] { Click(4, Qt::ControlModifier); }, {8, 9}, {5}},
        {"click", [&] { Click(1); }, {1}, {1}},
        {"Shift+click across the empty row", [&] { Click(8, Qt::ShiftModifier); }, {1, 2, 3, 4, 5, 7, 8, 9},
         {1, 2, 3, 4, 5}},
        {"click on the empty row", [&] { Click(6); }, {1, 2, 3, 4, 5, 7, 8, 9}, {1, 2, 3, 4, 5}},
        {"Ctrl+A", [&] { Press(Qt::Key_A, Qt::ControlModifier); }, everyRow, {0, 1, 2, 3, 4, 5, 6}},
        {"Down after Ctrl+A, within the position", [&] { Press(Qt::Key_Down); }, {8, 9}, {5}},
        {"Down", [&] { Press(Qt::Key_Down); }, {10}, {6}},
        {"Up twice",
         [&] {
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
         },
         {8, 9},
         {5}},
        {"Up twice, over the empty row",
         [&] {
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
         },
         {5},
         {3}},
        {"Shift+End", [&] { Press(Qt::Key_End, Qt::ShiftModifier); }, {5, 7, 8, 9, 10}, {3, 4, 5, 6}},
        {"Ctrl+A and a rebuild",
         [&] {
             Press(Qt::Key_A, Qt::ControlModifier);
             document.RefreshAllViews();
         },
         everyRow,
         {0, 1, 2, 3, 4, 5, 6}},
        {"Home", [&] { Press(Qt::Key_Home); }, {0}, {0}},
        {"press and drag over three rows",
         [&] {
             QTest::mousePress(List().viewport(), Qt::LeftButton, {}, At(1));
             DragTo(3);
         },
         {1, 2, 3, 4},
         {1, 2}},
        {"drag on into the other room", [&] { DragTo(9); }, {1, 2, 3, 4, 5, 7, 8, 9}, {1, 2, 3, 4, 5}},
        {"drag back and let go",
         [&] {
             DragTo(2);
             QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, At(2));
         },
         {1, 2, 3, 4},
         {1, 2}},
    };
    for (const auto& step : steps) {
        step.step();
        EXPECT_EQ(SelectedRows(), step.rows) << step.what;
        EXPECT_EQ(MarkedPositions(), step.marked) << step.what;
        // What the list shows selected is what it counts.
        for (int row = 0; row < List().model()->rowCount(); ++row) {
            EXPECT_EQ(List().selectionModel()->isSelected(Cell(row, 2)),
                      std::find(step.rows.begin(), step.rows.end(), row) != step.rows.end())
                << step.what << ", row " << row;
        }
        // However many rooms, all of them are one range.
        if (step.rows == everyRow) {
            EXPECT_EQ(SelectionRanges(), 1) << step.what;
        }
    }
}

TEST_F(PlavoraExeViewTest, AddsAppendsAndInsertsThroughThePlugIns)
{
    OpenProject();
    ASSERT_TRUE(view->OnCommand(CommandId::AddTitle));
    EXPECT_EQ(Rows().back(), "2* Neuer Titel");
    EXPECT_EQ(Rows()[6], "-");

    // "Hinzufügen" opens the menu of kinds; the free position goes to the end.
    ChooseInNextMenu(QStringLiteral("Freie Position"));
    Control<QPushButton>("Button1002").click();
    EXPECT_EQ(Texts(document.ProjectData()).back(), "Neu");
    EXPECT_EQ(Rows().back(), "2.1 Neu");

    // "Einfügen" puts it before the selected position, which stays selected.
    SelectRows({1});
    ChooseInNextMenu(QStringLiteral("Freie Position"));
    Control<QPushButton>("Button1007").click();
    EXPECT_EQ(Texts(document.ProjectData()),
              (Strings{"K\xFC" "che", "Neu", "Steckdose", "Rahmen", "Summe ab 0", "Neuer Titel", "Neu"}));
    EXPECT_EQ(Rows()[1], "1.1 Neu");
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlavoraExeViewTest, InsertWithoutSelectionAsksForOne)
{
    OpenProject();
    ChooseInNextMenu(QStringLiteral("Titel"));
    Control<QPushButton>("Button1007").click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Erst Position ausw\xE4hlen vor der eingef\xFCgt werden soll!");
    EXPECT_EQ(document.ProjectData().GetCount(), 4u);
}

TEST_F(PlavoraExeViewTest, EditsByButtonAndByDoubleClick)
{
    OpenProject();
    SelectRows({1});
    Control<QPushButton>("Button1003").click();
    EXPECT_EQ(Rows()[1], "1.1 Steckdose bearbeitet");

    // A double click on the amount column does nothing; elsewhere it edits the clicked row's position.
    DoubleClick(4, ListColumnIndex::Amount);
    QApplication::processEvents();
    EXPECT_EQ(Rows()[2], "1.2 Rahmen");
    DoubleClick(4);
    QApplication::processEvents();
    EXPECT_EQ(Rows()[2], "1.2 Rahmen bearbeitet");
    EXPECT_EQ(Rows().size(), 4u); // the edited position has one line now
}

// The edit of a double click runs once the click is done with. A rebuild before then that moves the clicked
// position's rows, and positions pasted or cut by keys that move the position itself, do not change which
// position is edited; once it is cut itself, none is.
TEST_F(PlavoraExeViewTest, DoubleClickEditsTheClickedPositionWhereverItMovedOrNoneOnceItIsGone)
{
    const auto keys = [this](Qt::Key key) { QTest::keyClick(&List(), key, Qt::ControlModifier); };
    listtest::BlobFields twoLines;
    twoLines.Lines = {"Dose", "Abdeckung"};
    const struct {
        const char* what;
        std::function<void()> before;
        Strings edited;
    } cases[] = {
        {"a position before it given a second row",
         [&] {
             document.ProjectData().ReplacePositionAt(1, listtest::Blob(twoLines));
             document.RefreshAllViews();
             EXPECT_EQ(Rows()[8], "2* Bad"); // the clicked rows moved down
         },
         {"Spiegel bearbeitet"}},
        {"a copy pasted before it",
         [&] {
             Click(1);
             keys(Qt::Key_C);
             messages.QueueAnswer(MessageAnswer::Yes);
             keys(Qt::Key_V);
         },
         {"Spiegel bearbeitet"}},
        {"a position before it cut",
         [&] {
             Click(1);
             keys(Qt::Key_X);
         },
         {"Spiegel bearbeitet"}},
        {"the position itself cut", [&] { keys(Qt::Key_X); }, {}},
    };
    for (const auto& c : cases) {
        OpenProject(true);
        QApplication::setActiveWindow(view.get());
        const Strings before = Texts(document.ProjectData());
        DoubleClick(8);
        c.before();
        ASSERT_NE(Texts(document.ProjectData()), before) << c.what;

        QApplication::processEvents();
        Strings edited;
        for (const std::string& text : Texts(document.ProjectData()))
            if (text.ends_with(" bearbeitet"))
                edited.push_back(text);
        EXPECT_EQ(edited, c.edited) << c.what;
    }
}

TEST_F(PlavoraExeViewTest, DeletesTheSelectedPositionsAfterAsking)
{
    OpenProject();
    document.ClearModifiedFlag();
    SelectRows({1, 3});
    messages.QueueAnswer(MessageAnswer::Yes);
    Control<QPushButton>("Button1004").click();
    EXPECT_EQ(Texts(document.ProjectData()), (Strings{"K\xFC" "che", "Summe ab 0"}));
    EXPECT_EQ(Rows(), (Strings{"1* K\xFC" "che", "* Summe ab 0"}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Control<QLineEdit>("Edit1044").text(), QStringLiteral("0.00"));

    Control<QPushButton>("Button1004").click();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, "Keine Positionen markiert!");
}

TEST_F(PlavoraExeViewTest, CopiesCutsAndPastesThroughTheClipboard)
{
    OpenProject();
    EXPECT_FALSE(view->HandlesCommand(CommandId::EditPaste));
    EXPECT_FALSE(view->OnCommand(CommandId::EditPaste));

    SelectRows({1, 2});
    ASSERT_TRUE(view->OnCommand(CommandId::EditCopy));
    EXPECT_TRUE(view->HandlesCommand(CommandId::EditPaste));

    // Pasted before the title sum, in their copied order.
    SelectRows({5});
    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(view->OnCommand(CommandId::EditPaste));
    EXPECT_EQ(Texts(document.ProjectData()),
              (Strings{"K\xFC" "che", "Steckdose", "Rahmen", "Steckdose", "Rahmen", "Summe ab 0"}));
    EXPECT_EQ(Rows()[5], "1.3 Steckdose");
    EXPECT_EQ(Control<QLineEdit>("Edit1044").text(), QStringLiteral("13.00"));

    // Cut the title sum and paste it at the end of another title: it is rebuilt for its new place.
    SelectRows({static_cast<int>(Rows().size()) - 1});
    ASSERT_TRUE(view->OnCommand(CommandId::EditCut));
    EXPECT_EQ(document.ProjectData().GetCount(), 5u);
    ASSERT_TRUE(view->OnCommand(CommandId::AddTitle));
    List().clearSelection();
    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(view->OnCommand(CommandId::EditPaste));
    EXPECT_EQ(Texts(document.ProjectData()).back(), "Summe ab 5");
    EXPECT_EQ(messages.Shown().back().text,
              "Keine Position markiert, vor der eingef\xFCgt werden soll !\n\nAm Ende hinzuf\xFCgen?");
}

TEST_F(PlavoraExeViewTest, CutAndPasteByKeysKeepAPositionWhoseBytesDoNotRead)
{
    // Three free positions, the second 8 bytes short: a damaged file keeps such a position as it is.
    CProjectData saved;
    saved.AppendPosition(listtest::Free("Erste"));
    const CSharedBytes whole = listtest::Free("Zweite");
    CSharedBytes damaged;
    damaged.CopyFrom(whole.GetData(), whole.GetSize() - 8);
    saved.AppendPosition(damaged);
    saved.AppendPosition(listtest::Free("Dritte"));
    const auto storedBytes = [](const CProjectData& project) {
        Strings bytes;
        for (const PositionEntry& entry : project.GetPositions())
            bytes.emplace_back(reinterpret_cast<const char*>(entry.Data.GetData()),
                               static_cast<std::size_t>(entry.Data.GetSize()));
        return bytes;
    };
    OpenProject(saved);
    QApplication::setActiveWindow(view.get());
    // The damaged position keeps its row, numbered, and says what it is.
    const Strings rows{"1 Erste", "2 Position nicht lesbar (bleibt unver\xe4ndert)", "3 Dritte"};
    ASSERT_EQ(Rows(), rows);

    Click(1);
    QTest::keyClick(&List(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Rows(), (Strings{"1 Erste", "2 Dritte"}));
    Click(1);
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::Yes);
    QTest::keyClick(&List(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().front().text, "Vor markierter Position einf\xFCgen? (Nein = am Ende hinzuf\xFCgen)");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(storedBytes(document.ProjectData()), storedBytes(saved));
}

TEST_F(PlavoraExeViewTest, PicturesFollowThePriceDisplayModeAndTheWorstStatus)
{
    OpenProject();
    document.SetPriceDisplayMode(8);
    listtest::BlobFields failed;
    failed.Status = 2;
    document.ProjectData().AppendPosition(listtest::Blob(failed));
    document.RefreshAllViews();

    EXPECT_TRUE(Control<QLineEdit>("Edit1044").text().isEmpty());
    EXPECT_TRUE(Text(1, 6).isEmpty());
    const auto shows = [](const QPushButton& button, const QImage& picture) {
        return button.icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_RGB32) ==
               picture.convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_FALSE(pictures.NoPricePicture.isNull());
    EXPECT_TRUE(shows(Control<QPushButton>("Button1083"), pictures.NoPricePicture));
    EXPECT_TRUE(shows(Control<QPushButton>("Button1099"), pictures.VatPicture));
    EXPECT_EQ(Control<CStatusLight>("Light1006").FillColour(), ProjectLightColour::Red);

    document.SetPriceDisplayMode(2);
    document.RefreshAllViews();
    EXPECT_TRUE(shows(Control<QPushButton>("Button1083"), pictures.PurchasePricePicture));
    EXPECT_TRUE(shows(Control<QPushButton>("Button1099"), pictures.NoVatPicture));
}

} // namespace
