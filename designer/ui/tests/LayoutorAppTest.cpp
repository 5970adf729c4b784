/*
 * Tests the whole designer through its main frame. The cases cover starting with or without a
 * file, command enabling, zoom, sheet settings, page switching, closing with a save question,
 * fields outside the sheet, window arrangements and the main window's title. Each test starts the
 * application through the fixture, then uses menu actions, tool buttons, menu entries or mouse
 * drags. It then checks the document, the views and the messages shown.
 */
#include "designer/ui/tests/DesignerAppFixture.h"

#include "designer/ui/DesignerCommandIds.h"
#include "widgets/shell/tests/MenuClicks.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

using namespace DesignerCommandId;

TEST_F(DesignerAppFixture, StartedOnAMissingFileItOpensAStandardTemplateBoundToIt)
{
    const auto path = folder / "neu.tp1";
    // A missing path is still accepted: one message announces a standard template, and the
    // document is bound to the path, marked modified and listed first among the recent files.
    ASSERT_TRUE(Start({path.string()}));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Die Datei: '" + path.string() + "' ist noch nicht vorhanden!\nEs wird automatisch ein Standardformular "
                                               "erstellt.",
              messages.Shown()[0].text);
    EXPECT_EQ(path, Document().GetPathName());
    EXPECT_EQ("neu.tp1", Document().GetTitle());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(ActiveFrame().isMaximized());
    EXPECT_EQ(path, app->RecentFiles().Files().at(0));
    SaveScreenshot(Frame(), QStringLiteral("layoutor-neu"));

    // Saving writes to the bound path with no file answer queued, and clears the modified mark.
    Command(CommandId::FileSave);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(DesignerAppFixture, WithoutArgumentANewTemplateAndARefusedFileEndsTheStart)
{
    ASSERT_TRUE(Start({}));
    EXPECT_EQ("Formular1", Document().GetTitle());
    EXPECT_TRUE(Document().GetPathName().empty());

    // The file's ID is not the designer's; answering No to the question the start asks makes Start
    // return false.
    WriteTestFile(folder / "fremd.tp1", "[GENERAL]\r\nID=Anderes\r\nVersion=1\r\n");
    messages.QueueAnswer(platform::MessageAnswer::No);
    EXPECT_FALSE(Start({(folder / "fremd.tp1").string()}));
}

TEST_F(DesignerAppFixture, CommandsWithoutHandlerStayDisabledAndTheTemplateMenusFollowTheWindows)
{
    ASSERT_TRUE(Start({}));
    for (int id : {EditUndo, CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste, CommandId::FilePrint})
        EXPECT_FALSE(Frame().Action(id)->isEnabled()) << id;
    EXPECT_TRUE(Frame().Action(SheetDialog)->isVisible());
    EXPECT_TRUE(Frame().FileMenu().actions().contains(Frame().Action(CommandId::FileSave)));
    EXPECT_TRUE(Frame().DialogBarButton(WorkArea)->isEnabled());
    for (QAction* menu : Frame().menuBar()->actions()) {
        if (!menu->menu())
            continue;
        // Each top-level menu is opened only to take its picture and is closed again.
        menu->menu()->popup(QPoint(0, 0));
        SaveScreenshot(*menu->menu(), QStringLiteral("menu-") + menu->text().remove(QLatin1Char('&')));
        menu->menu()->hide();
    }

    // Closing the last window hides the sheet command and drops Save from the File menu, while the
    // tool bar keeps Save visible but disabled.
    messages.QueueAnswer(platform::MessageAnswer::No); // do not save Formular1
    Command(CommandId::FileClose);
    EXPECT_TRUE(Frame().MdiArea().subWindowList().isEmpty());
    EXPECT_FALSE(Frame().Action(SheetDialog)->isVisible());
    EXPECT_FALSE(Frame().FileMenu().actions().contains(Frame().Action(CommandId::FileSave)));
    EXPECT_TRUE(Frame().Action(CommandId::FileSave)->isVisible()) << "the tool bar keeps it, disabled";
    EXPECT_FALSE(Frame().Action(CommandId::FileSave)->isEnabled());
    EXPECT_FALSE(Frame().DialogBarButton(WorkArea)->isEnabled());
    SaveScreenshot(Frame(), QStringLiteral("layoutor-ohne-formular"));
}

TEST_F(DesignerAppFixture, TenPressesOfPlusDoubleTheZoomOfEveryTemplate)
{
    ASSERT_TRUE(Start({}));
    Command(CommandId::FileNew);
    const QSize before = Sheet().size();
    // Ten presses raise the zoom of every open document to 2.0, not just the active one, and the
    // sheet grows to about twice its width, within 2 pixels.
    for (int i = 0; i < 10; ++i)
        Button(ZoomIn);
    for (CLayoutorDoc* document : app->Documents().Documents())
        EXPECT_NEAR(2.0, document->Zoom(), 1e-9);
    EXPECT_NEAR(2.0 * before.width(), Sheet().width(), 2);
    // Thirty presses down stop at MinZoom, so the sheet keeps a positive width.
    for (int i = 0; i < 30; ++i)
        Button(ZoomOut);
    EXPECT_EQ(CLayoutorDoc::MinZoom, Document().Zoom()) << "the zoom never reaches zero";
    EXPECT_GT(Sheet().width(), 0);
}

TEST_F(DesignerAppFixture, AfterTenPressesOfPlusTheSheetDialogShowsTheZoomAsTwo)
{
    ASSERT_TRUE(Start({}));
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(Frame().DialogBarButton(ZoomIn), Qt::LeftButton);
    QString shown;
    // The sheet dialog is answered before the command opens it, and it must show zoom 2.0 as "2".
    OnNextModalDialog([&shown](QDialog& sheet) {
        shown = Control<QLineEdit>(sheet, "Edit1011")->text();
        SaveScreenshot(sheet, QStringLiteral("dialog132-nach-zehnmal-plus"));
        QTest::mouseClick(Control<QPushButton>(sheet, "IDCANCEL"), Qt::LeftButton);
    });
    Command(SheetDialog);
    EXPECT_EQ("2", shown.toStdString());
}

TEST_F(DesignerAppFixture, TheSiteButtonsSwitchEveryWindowToTheOtherPage)
{
    ASSERT_TRUE(Start({}));
    // This adds a field on the second page at {100, 100, 500, 200}; the second window of the same
    // document is titled "Formular1:2".
    Document().Site2Objects.push_back({});
    Document().Site2Objects.back().rect = {100, 100, 500, 200};
    Command(NewWindow);
    ASSERT_EQ(2, Frame().MdiArea().subWindowList().size());
    EXPECT_EQ(QStringLiteral("Formular1:2"), ActiveFrame().windowTitle());
    // The page button sets the application-wide state, not just that of one window.
    Button(FollowingPages);
    EXPECT_EQ(Site::FollowingPages, app->State().CurrentSite);
    Button(ModeDelete);
    // In delete mode a click at 60, 50 on the sheet hits the field and removes it from the
    // document.
    Click({60, 50});
    EXPECT_TRUE(Document().Site2Objects.empty());
    Button(FirstPage);
    EXPECT_EQ(Site::FirstPage, app->State().CurrentSite);

    // The document stays open in the other window, so no save question is asked.
    Frame().MdiArea().currentSubWindow()->close(); // one window of two: no question
    // Posted deferred deletes are processed, so the closed window is gone before the remaining
    // window's title is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(QStringLiteral("Formular1"), ActiveFrame().windowTitle());
}

TEST_F(DesignerAppFixture, ClosingAModifiedTemplateAsksAndCancelKeepsItOpen)
{
    ASSERT_TRUE(Start({}));
    // Cancel refuses the close and keeps the template open; Yes then saves it through the queued
    // file answer.
    messages.QueueAnswer(platform::MessageAnswer::Cancel);
    EXPECT_FALSE(Frame().close());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("\xC4nderungen in Formular1 speichern?", messages.Shown()[0].text);

    fileDialogs.answers.push_back(folder / "gesichert.tp1");
    messages.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_TRUE(Frame().close());
    // The save dialog was offered the title plus ".tp1".
    EXPECT_EQ(std::vector<std::filesystem::path>{"Formular1.tp1"}, fileDialogs.suggestions);
    EXPECT_TRUE(std::filesystem::exists(folder / "gesichert.tp1"));
}

TEST_F(DesignerAppFixture, TheSheetCommandResizesTheViewsOfTheTemplate)
{
    ASSERT_TRUE(Start({}));
    OnNextModalDialog([](QDialog& sheet) {
        SaveScreenshot(sheet, QStringLiteral("dialog132-aus-dem-menue"));
        // 210 in Edit1009 and 148 in Edit1010 set Height 2100 and Width 1480, and the sheet widget
        // then takes the width that ViewGeometry computes for that size at zoom 1.0.
        Control<QLineEdit>(sheet, "Edit1009")->setText(QStringLiteral("210"));
        Control<QLineEdit>(sheet, "Edit1010")->setText(QStringLiteral("148"));
        Control<QPushButton>(sheet, "IDOK")->click();
    });
    Command(SheetDialog);
    EXPECT_EQ(1480, Document().Width);
    EXPECT_EQ(2100, Document().Height);
    EXPECT_EQ(ViewGeometry(Sheet().logicalDpiX(), Sheet().logicalDpiY(), 1.0).ScrollSize(1480, 2100).width,
              Sheet().width());
}

// A template window in a small main window, so that its view scrolls, with one field on its first page.
struct FieldViewFixture : DesignerAppFixture {
    void StartWithField(TemplateRect rect)
    {
        ASSERT_TRUE(Start({}));
        // The small frame makes the view scroll.
        Frame().resize(640, 480);
        Document().Site1Objects.push_back({});
        Document().Site1Objects.back().rect = rect;
        Document().Site1Objects.back().Value = "Summe";
        // The field is pushed straight into the document, so the views are redrawn to show it.
        Document().RedrawAllViews();
    }
    CLayoutorView& View() const { return ActiveFrame().View(); }
    PixelRect FieldOnScreen() const
    {
        // Converts the field's rectangle from tenths to sheet pixels at the document's current
        // zoom and the sheet's DPI.
        return ViewGeometry(Sheet().logicalDpiX(), Sheet().logicalDpiY(), Document().Zoom())
            .ToPixels(Document().Site1Objects.at(0).rect);
    }
    // This is the integer midpoint, so left 10 and right 21 give x 15.
    static QPoint Centre(const PixelRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    // The point of the sheet widget as the viewport shows it, scrolled into view first as a user would.
    QPoint InViewport(QPoint onSheetWidget) const
    {
        // Scrolling first brings the point into the viewport, where a drag can start.
        View().ensureVisible(onSheetWidget.x(), onSheetWidget.y());
        return Sheet().mapTo(View().viewport(), onSheetWidget);
    }
};

TEST_F(FieldViewFixture, AFieldBeyondTheSheetIsDrawnAndCanBeReachedMovedAndDeleted)
{
    // At 1950..2090 the field lies right of the work area; both sheet sizes are then set to 100
    // mm, so Width becomes 1000 and the field lies beyond the sheet.
    StartWithField({1950, 1200, 2090, 1300}); // right of the work area
    OnNextModalDialog([](QDialog& sheet) { // the sheet made smaller: the field lies beyond it
        for (const char* edit : {"Edit1009", "Edit1010"}) {
            // Selects all and then types, as a user replaces a value.
            Control<QLineEdit>(sheet, edit)->selectAll();
            QTest::keyClicks(Control<QLineEdit>(sheet, edit), QStringLiteral("100"));
        }
        QTest::mouseClick(Control<QPushButton>(sheet, "IDOK"), Qt::LeftButton);
    });
    Command(SheetDialog);
    ASSERT_EQ(1000, Document().Width);

    // Selected by a click on its rectangle and moved with the mouse (nothing lies left of or above the sheet, so
    // its widget counts in the sheet's pixels).
    const PixelRect before = FieldOnScreen();
    const QPoint grabbed = InViewport(Centre(before));
    // A drag of 30 by 10 pixels moves the field, and the expected rectangle is converted back to
    // tenths at zoom 1.0.
    DragInView(grabbed, grabbed + QPoint(30, 10));
    const ViewGeometry geometry(Sheet().logicalDpiX(), Sheet().logicalDpiY(), 1.0);
    EXPECT_EQ(geometry.ToTenths(before.Moved(31, 11)), Document().Site1Objects.at(0).rect);
    const PixelRect after = FieldOnScreen();
    // The field's top-left pixel must be black, showing that its frame is drawn although the field
    // lies outside the sheet.
    EXPECT_EQ(QColor(Qt::black), QColor(Sheet().grab().toImage().pixel(after.left, after.top))) << "its frame is drawn";

    Button(ModeDelete);
    const QPoint onField = InViewport(Centre(after));
    SaveScreenshot(Frame(), QStringLiteral("layoutor-feld-ausserhalb"));
    DragInView(onField, onField);
    EXPECT_TRUE(Document().Site1Objects.empty());
}

TEST_F(FieldViewFixture, AFieldDraggedOffTheSheetsLeftEdgeStaysReachableAndTheViewStaysPut)
{
    StartWithField({300, 300, 700, 400});
    const PixelRect before = FieldOnScreen();
    const QPoint grabbed = InViewport(Centre(before));
    const QPoint sheetEdgeBefore = Sheet().mapTo(View().viewport(), QPoint(Sheet().width(), 0));
    // Releasing 100 pixels beyond the field's right edge, to the left, leaves the field left of
    // the sheet's origin.
    DragInView(grabbed, grabbed - QPoint(before.right + 100, 0)); // let go left of the window
    const PixelRect after = FieldOnScreen();
    ASSERT_LT(after.left, 0);
    // The sheet's right edge stays at the same viewport point, so the view did not jump although
    // the drawn area grew.
    EXPECT_EQ(sheetEdgeBefore, Sheet().mapTo(View().viewport(), QPoint(Sheet().width(), 0)))
        << "the area grew to the left without moving what the view shows";

    // The leftmost thing drawn, the field now begins at the left edge of the sheet's widget.
    const QPoint onField = InViewport(QPoint(5, Centre(after).y()));
    SaveScreenshot(Frame(), QStringLiteral("layoutor-feld-links-vom-blatt"));
    Button(ModeDelete);
    DragInView(onField, onField);
    EXPECT_TRUE(Document().Site1Objects.empty());
}

// The entries below the window menu's commands as it shows them when it opens, the checked one marked "* ";
// the menu is closed again with Escape.
std::vector<std::string> WindowEntries(CMainFrame& frame)
{
    QMenu* menu = OpenMenu(*frame.menuBar(), QStringLiteral("&Fenster"));
    // If the menu does not open, no entries are returned.
    if (!menu)
        return {};
    std::vector<std::string> entries;
    bool listed = false;
    for (QAction* action : menu->actions()) {
        if (listed)
            entries.push_back((action->isChecked() ? "* " : "") + action->text().toStdString());
        // Only entries after the first separator are collected, which skips the menu's commands.
        listed = listed || action->isSeparator();
    }
    SaveScreenshot(*menu, QStringLiteral("menu-fenster-mit-liste"));
    QTest::keyClick(menu, Qt::Key_Escape);
    return entries;
}

TEST_F(DesignerAppFixture, CascadedOrTiledTheTitleNamesTheActiveWindowAndTheWindowMenuListsThemAll)
{
    ASSERT_TRUE(Start({}));
    Command(CommandId::FileNew);
    // A new template takes the next number, and the title names it in brackets.
    EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString());

    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QString::fromUtf8("Über&lappend"));
    EXPECT_FALSE(ActiveFrame().isMaximized());
    EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString());
    // The cascaded windows are listed with "&n" numbers, and the active one is checked.
    EXPECT_EQ((std::vector<std::string>{"&1 Formular1", "* &2 Formular2"}), WindowEntries(Frame()));
    SaveScreenshot(Frame(), QStringLiteral("layoutor-ueberlappend"));

    // Choosing an entry activates that window, and the title follows it.
    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QStringLiteral("&1 Formular1"));
    EXPECT_EQ("Formular1", Document().GetTitle());
    EXPECT_EQ("Layoutor - [Formular1]", Frame().windowTitle().toStdString());

    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QStringLiteral("&Nebeneinander"));
    EXPECT_EQ("Layoutor - [Formular1]", Frame().windowTitle().toStdString());
    EXPECT_EQ((std::vector<std::string>{"* &1 Formular1", "&2 Formular2"}), WindowEntries(Frame()));
    SaveScreenshot(Frame(), QStringLiteral("layoutor-nebeneinander"));

    // A new window opens maximized; switching between maximized windows names only the one chosen.
    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QStringLiteral("Neues &Fenster"));
    // A second window of Formular1 opens maximized, and both of its windows now carry a ":n"
    // suffix.
    EXPECT_TRUE(ActiveFrame().isMaximized());
    EXPECT_EQ("Layoutor - [Formular1:2]", Frame().windowTitle().toStdString());
    EXPECT_EQ((std::vector<std::string>{"&1 Formular1:1", "&2 Formular2", "* &3 Formular1:2"}),
              WindowEntries(Frame()));
    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QStringLiteral("&2 Formular2"));
    EXPECT_EQ("Formular2", Document().GetTitle());
    EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString());
    // Save as renames the template, and the window title takes the file name.
    fileDialogs.answers.push_back(folder / "angebot.tp1"); // saved under a name, the window takes it
    ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Datei"), QStringLiteral("Speichern &unter..."));
    EXPECT_EQ("Layoutor - [angebot.tp1]", Frame().windowTitle().toStdString());

    // Only Formular1 is unsaved, so one No is queued; after the two closes no template remains and
    // the title drops its brackets.
    messages.QueueAnswer(platform::MessageAnswer::No); // Formular1 is not saved
    Command(CommandId::FileClose);
    Command(CommandId::FileClose);
    EXPECT_EQ("Layoutor", Frame().windowTitle().toStdString());
}

// The user turns to another program: the program loses its activation first, then its window is
// deactivated, in the order Qt reports it when the focus leaves the program.
void TurnToAnotherProgram()
{
    QEvent deactivated(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivated);
    QApplication::setActiveWindow(nullptr);
}

void ReturnToTheProgram(CMainFrame& frame)
{
    // Undoes TurnToAnotherProgram in the same order: the application is activated first, then the
    // frame becomes the active window.
    QEvent activated(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &activated);
    QApplication::setActiveWindow(&frame);
}

// Qt's own title of a maximized window stays while the program is inactive; ours, of windows side by side,
// must name the active window then too.
TEST_F(DesignerAppFixture, CascadedOrTiledTheTitleNamesTheActiveWindowWhileAnotherProgramIsActive)
{
    ASSERT_TRUE(Start({}));
    Command(CommandId::FileNew);
    // The frame must be active before the test starts, so the later deactivation changes
    // something.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    for (const char* arrangement : {"Über&lappend", "&Nebeneinander"}) {
        ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Fenster"), QString::fromUtf8(arrangement));
        ASSERT_FALSE(ActiveFrame().isMaximized()) << arrangement;
        EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString()) << arrangement;
        TurnToAnotherProgram();
        // With no active window the title must still name Formular2, for both arrangements and
        // again after the return.
        ASSERT_FALSE(QApplication::activeWindow());
        EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString()) << arrangement << ", inactive";
        ReturnToTheProgram(Frame());
        EXPECT_EQ("Layoutor - [Formular2]", Frame().windowTitle().toStdString()) << arrangement << ", back";
    }
}

} // namespace
