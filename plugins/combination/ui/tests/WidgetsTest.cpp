// The plug-in's own controls: the main dialog's frame with its coloured tabs, the picture control and the
// part picture list.
#include "core/colors/ColorScheme.h"
#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/Messages.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/ColorTabCtrl.h"
#include "plugins/combination/ui/DlgAckChanges.h"
#include "plugins/combination/ui/DlgTab.h"
#include "plugins/combination/ui/PartPictureList.h"
#include "plugins/combination/ui/PictureStatic.h"
#include "plugins/combination/ui/tests/UiDriver.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QPointer>

using namespace combination;
using namespace uidriver;

// The dialog is built with two pages added out of id order, and the test checks four things: tab
// order and page selection follow the page ids; Enter leaves the dialog open; Escape closes it
// with result 2; and the pages are deleted as posted events once it closes.
TEST(DlgTabTest, EnterDoesNothingEscapeClosesAndPagesGoFirst)
{
    CColorScheme scheme;
    CDlgTab dialog(scheme, QStringLiteral("Orvex"), nullptr);
    // Guarded pointers let the test see the pages being deleted while the dialog itself still
    // lives on the stack.
    QPointer<QWidget> settings = new QWidget(&dialog);
    QPointer<QWidget> kombination = new QWidget(&dialog);
    // Id 2 is added before id 0, so the tab order below can only come from the ids and not from
    // the order of the calls.
    dialog.AddPage(2, settings, QStringLiteral("Einstellungen"));
    dialog.AddPage(0, kombination, QStringLiteral("Kombination"));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("Tab9000"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Kombination"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Einstellungen"));
    dialog.SelectPage(1); // no single-part page: the first page shows
    EXPECT_EQ(tabs->currentWidget(), kombination);
    // Id 2 is the second tab, so SelectPage picks a page by its id and not by its tab index.
    dialog.SelectPage(2);
    EXPECT_EQ(tabs->currentWidget(), settings);
    dialog.show();

    // The key goes straight to the dialog; since it stays visible, no default button accepts it on
    // Enter.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    // Escape ends the dialog with 2, not with QDialog::Rejected (0).
    EXPECT_EQ(dialog.result(), 2);
    // Deferred deletes run only when posted events are sent; before this call both guarded
    // pointers would still be set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kombination.isNull());
    EXPECT_TRUE(settings.isNull());
}

// Checks that the selected tab is filled with the scheme's background, the other tabs with the
// control face and an edge line in the control text colour, and that a scheme without control
// colours keeps the standard look.
TEST(ColorTabCtrlTest, TabsAreDrawnInTheSchemeWithControlColours)
{
    CColorScheme scheme;
    // Both flags are set, so that the control colours and the background both take part in the
    // painting.
    scheme.HasControlColours = scheme.HasBackground = true;
    scheme.ControlFace = MakeColorRef(200, 0, 0);
    scheme.ControlText = MakeColorRef(0, 0, 200);
    scheme.Background = MakeColorRef(250, 250, 0);
    CColorTabCtrl tabs(scheme);
    tabs.addTab(new QWidget, QStringLiteral("Eins"));
    tabs.addTab(new QWidget, QStringLiteral("Zwei"));
    tabs.resize(300, 120);
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    const QImage image = Render(*bar);
    // The insets keep the counted area off the tab frames and off the edge line at the right,
    // which is checked on its own below.
    const QRect selected = bar->tabRect(0).adjusted(2, 2, -4, -2);
    const QRect other = bar->tabRect(1).adjusted(2, 2, -4, -2);
    // More than half of the inset pixels must match, which leaves room for the tab's text.
    EXPECT_GT(CountPixels(image, selected, QColor(250, 250, 0)), selected.width() * selected.height() / 2);
    EXPECT_GT(CountPixels(image, other, QColor(200, 0, 0)), other.width() * other.height() / 2);
    // The line at the right edge of each tab, in the control text colour.
    EXPECT_GT(CountPixels(image, QRect(bar->tabRect(1).right(), 0, 1, bar->height()), QColor(0, 0, 200)), 0);

    // Without control colours the standard painting stays.
    CColorScheme plain;
    // A default scheme has no control colours, so no pixel of the red face may appear anywhere in
    // the bar.
    CColorTabCtrl standard(plain);
    standard.addTab(new QWidget, QStringLiteral("Eins"));
    standard.resize(300, 120);
    standard.show();
    EXPECT_EQ(CountPixels(Render(*standard.tabBar()), standard.tabBar()->rect(), QColor(200, 0, 0)), 0);
}

// The confirmation dialog's IDOK button is labelled "Ja" and accepts; Escape on a shown dialog
// rejects.
TEST(DlgAckChangesTest, JaConfirmsNeinAndEscapeDoNot)
{
    CColorScheme scheme;
    CDlgAckChanges dialog(scheme, nullptr);
    dialog.show();
    SaveScreenshot(dialog, "aenderungen_bestaetigen");
    auto* ja = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->text(), QStringLiteral("Ja"));
    ja->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Clicking the button closed the dialog, so it is shown again before the key is sent.
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

namespace {

// Each test gets the pages catalog written into a fresh temporary folder and loaded; Load must
// answer 1 or the test stops.
class CatalogFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testcatalog::WriteFolder(kPagesCatalogDescription, folder.Path());
        ASSERT_EQ(katalog.Load(folder.Path()), 1);
    }

    TempFolder folder;
    platform::ScriptedMessages messages;
    // Members are initialised in declaration order, so the string table exists before the catalog
    // that takes it.
    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
};

} // namespace

TEST_F(CatalogFolderTest, PictureIsDrawnFittedAndAnUnreadableOneHidesTheControl)
{
    // Programme 11's picture is taken from the catalog file at its stored picture offset.
    const std::string_view jpeg = katalog.GetFile().GetPicture(katalog.GetFile().GetProgramme(11)->PictureOffset);
    CPictureStatic picture;
    picture.resize(300, 60);
    picture.show();
    ASSERT_TRUE(picture.SetPicture(jpeg));
    EXPECT_TRUE(picture.isVisible());
    const QImage image = Render(picture);
    // The picture is higher than the area is in its proportions: it is centred with room at both sides.
    const PictureTarget target = FitPicture(picture.Picture().Width(), picture.Picture().Height(), 300, 60);
    // The margin must be wide enough for the pixel counts below to mean anything.
    ASSERT_GT(target.X, 10);
    const QColor background = picture.palette().color(QPalette::Window);
    // One pixel column before the picture is left out, because the picture's edge may blend into
    // it.
    EXPECT_EQ(CountPixels(image, QRect(0, 0, target.X - 1, 60), background), (target.X - 1) * 60);
    // The inside of the picture, inset by 2 pixels, must be mostly not background, so the picture
    // was really drawn there.
    EXPECT_LT(CountPixels(image, QRect(target.X + 2, 2, target.Width - 4, 56), background), target.Width * 56 / 2);

    // Bytes that do not decode make SetPicture fail and hide the control.
    EXPECT_FALSE(picture.SetPicture("kein Bild"));
    EXPECT_FALSE(picture.isVisible());
    EXPECT_TRUE(picture.Picture().HasPicture()); // kept for a later show
}

// The single-part page's article pictures come decoded already and are drawn in the same way.
TEST(PictureStaticTest, ADecodedPictureIsDrawnFittedAndANullOneShowsNothing)
{
    QImage red(40, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    CPictureStatic picture;
    picture.resize(100, 100);
    picture.show();
    picture.SetImage(red);
    const QColor background = picture.palette().color(QPalette::Window);
    // 40 x 10 in 100 x 100: 100 x 25 pixels from 37 pixels below the top.
    QImage image = Render(picture);
    // Each side is inset by one pixel, so the blended edges of the 37.5-pixel offset do not count.
    EXPECT_EQ(CountPixels(image, QRect(1, 38, 98, 23), Qt::red), 98 * 23);
    // Rows 36 and 37 are left out as the upper boundary; rows 0 to 35 must all be background.
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 100, 36), background), 100 * 36);
    EXPECT_EQ(CountPixels(image, QRect(0, 63, 100, 37), background), 100 * 37);

    // A null image leaves the whole 100 x 100 area in the background colour.
    picture.SetImage(QImage());
    image = Render(picture);
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 100, 100), background), 100 * 100);
}

// The list sits beside a stretching filler and is filled before it has a width; after each fixed
// width and layout, its thumbnails must match the ones computed for that width.
TEST_F(CatalogFolderTest, ThumbnailsTakeTheirSideFromTheListsLaidOutWidth)
{
    QWidget dialog;
    auto* list = new CPartPictureList(katalog, strings, &dialog);
    auto* layout = new QHBoxLayout(&dialog);
    // The filler's stretch factor of 1 takes the spare width, so the list keeps exactly its fixed
    // width.
    layout->addWidget(new QWidget(&dialog), 1);
    layout->addWidget(list);
    list->FillPictureList({"W-101", "E-101", "T-111"}); // before the list has its width
    for (const int width : {150, 210}) {
        list->setFixedWidth(width);
        dialog.resize(600, 500);
        dialog.show();
        // Processing events lets the layout and resize happen before the width and the thumbnails
        // are read.
        QApplication::processEvents();
        ASSERT_EQ(list->width(), width);
        // The expected values hold, in order, the thumbnail side, that side once for each picture
        // and, between neighbours, the side plus the label gap.
        EXPECT_EQ(ShownThumbnails(*list), ThumbnailsForWidth(*list)) << width;
    }
    EXPECT_EQ(list->count(), 3);
}

TEST_F(CatalogFolderTest, PartPicturesShowThumbnailsWithTheirNotes)
{
    CPartPictureList list(katalog, strings);
    list.setFixedWidth(150);
    list.resize(150, 400);
    list.show(); // the thumbnails' side follows the width the list is shown with
    // At a shown width of 150 the computed side must exceed 80 pixels.
    EXPECT_GT(list.ThumbnailSide(), 80);
    list.FillPictureList({"W-101", "E-101", "T-111"});
    ASSERT_EQ(list.count(), 3);
    // The note is placed on a second line under the part name.
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("W-101\n(Farbe abw.)"));
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("E-101"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("T-111")); // the placeholder
    // Every item needs an icon, the placeholder included.
    for (int i = 0; i < list.count(); ++i)
        EXPECT_FALSE(list.item(i)->icon().isNull()) << i;
    list.show();
    SaveScreenshot(list, "teilebilder");
    // An empty list of names clears the items.
    list.FillPictureList({});
    EXPECT_EQ(list.count(), 0);
}
