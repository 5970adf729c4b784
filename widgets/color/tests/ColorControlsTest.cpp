/*
 * Checks the scheme-coloured combo box, list, header, tool bar and dock bar by rendering them
 * offscreen and counting pixels of exact colours. Scheme builds one scheme with fixed face, text
 * and bar colours and switches the control and bar flags separately. Each test can therefore show
 * that a widget reacts to its own flag and ignores the other one. Each widget is checked with its
 * flag set and again without it.
 */
#include "core/colors/ColorScheme.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorDockBar.h"
#include "widgets/color/ColorHeaderCtrl.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/color/ColorToolBar.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidgetItem>

namespace {

const QColor kFace(0x20, 0x80, 0x40);
const QColor kText(0xF0, 0x10, 0x90);
const QColor kBar(0x10, 0x30, 0xA0);

// The ColorRefs match kFace, kText and kBar channel for channel, so rendered pixels can be
// compared against those QColors.
CColorScheme Scheme(bool controlColours, bool barColour)
{
    CColorScheme scheme;
    scheme.ControlFace = MakeColorRef(0x20, 0x80, 0x40);
    scheme.ControlText = MakeColorRef(0xF0, 0x10, 0x90);
    scheme.BarColour = MakeColorRef(0x10, 0x30, 0xA0);
    scheme.HasControlColours = controlColours;
    scheme.HasBarColour = barColour;
    return scheme;
}

TEST(ColorComboBox, DropButtonInTheControlColours)
{
    const CColorScheme scheme = Scheme(true, false);
    CColorComboBox combo;
    combo.addItem(QStringLiteral("Stk."));
    combo.resize(150, 26);
    combo.SetColorScheme(&scheme);
    const QImage image = Render(combo);
    // The drop button is taken as the right 50 of the 150 pixels; the edit part, x 0 to 99, must
    // show no face pixel.
    const QRect dropButton(100, 0, 50, 26);
    EXPECT_GT(CountPixels(image, dropButton, kFace), 100);
    // The arrow is antialiased, so its pixels are matched within 60 per channel rather than
    // exactly.
    EXPECT_GT(CountPixelsNear(image, dropButton, kText, 60), 0);
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 100, 26), kFace), 0);
}

TEST(ColorComboBox, WithoutControlColoursStandard)
{
    const CColorScheme scheme = Scheme(false, true);
    CColorComboBox combo;
    combo.resize(150, 26);
    combo.SetColorScheme(&scheme);
    EXPECT_EQ(CountPixels(Render(combo), combo.rect(), kFace), 0);
}

TEST(ColorListCtrl, HeaderReplacedOnlyUnderControlColours)
{
    const CColorScheme plain = Scheme(false, true);
    CColorListCtrl standardList;
    standardList.SetColorScheme(&plain);
    // Without control colours the list keeps Qt's own header and ColorHeader() is null; with them,
    // the coloured header is the one that header() returns.
    EXPECT_EQ(standardList.ColorHeader(), nullptr);

    const CColorScheme coloured = Scheme(true, false);
    CColorListCtrl list;
    list.SetColorScheme(&coloured);
    ASSERT_NE(list.ColorHeader(), nullptr);
    EXPECT_EQ(list.header(), list.ColorHeader());
}

TEST(ColorListCtrl, HeaderDrawnInTheControlColours)
{
    const CColorScheme scheme = Scheme(true, false);
    CColorListCtrl list;
    list.SetColorScheme(&scheme);
    list.setHeaderLabels({QStringLiteral("Pos"), QStringLiteral("Beschreibung")});
    new QTreeWidgetItem(&list, QStringList{QStringLiteral("1"), QStringLiteral("Schalter")});
    list.resize(300, 120);
    list.show();
    // Section 0 is 80 pixels wide, so its closing line falls on x = 79 and its caption lies within
    // x 0 to 77.
    list.header()->resizeSection(0, 80);
    const QImage header = Render(*list.header());
    EXPECT_GT(CountPixels(header, header.rect(), kFace), header.width() * header.height() / 2);
    // Each section ends in a line of the text colour, and its caption is drawn in it.
    for (int y = 0; y < header.height(); ++y)
        EXPECT_EQ(header.pixelColor(79, y), kText) << y;
    EXPECT_GT(CountPixels(header, QRect(0, 0, 78, header.height()), kText), 5);
}

TEST(ColorToolBar, BackgroundInTheBarColour)
{
    const CColorScheme scheme = Scheme(false, true);
    CColorToolBar bar(QStringLiteral("Standard"));
    bar.setMovable(false);
    bar.addAction(QStringLiteral("Neu"));
    bar.resize(200, 30);
    bar.SetColorScheme(&scheme);
    const QImage image = Render(bar);
    // The probe at x 190 lies past the single action, on the bar's own background.
    EXPECT_EQ(image.pixelColor(190, 15), kBar);

    const CColorScheme plain = Scheme(true, false);
    bar.SetColorScheme(&plain);
    EXPECT_EQ(CountPixels(Render(bar), bar.rect(), kBar), 0);
}

TEST(ColorDockBar, DockingSitesInTheBarColour)
{
    const CColorScheme scheme = Scheme(false, true);
    QMainWindow frame;
    frame.setCentralWidget(new QWidget);
    // Auto-fill makes the central widget paint its own background, so the pixel at y 150 must not
    // take the bar colour.
    frame.centralWidget()->setAutoFillBackground(true);
    auto* bar = new QToolBar(QStringLiteral("Standard"));
    bar->addAction(QStringLiteral("Neu"));
    frame.addToolBar(bar);
    // statusBar() creates the status bar on its first call; its strip is where the frame's
    // bar-coloured background is expected to show.
    frame.statusBar();
    auto* dockBar = new CColorDockBar(&frame);
    frame.resize(400, 300);
    frame.show();

    dockBar->SetColorScheme(&scheme);
    QImage image = Render(frame);
    // The status bar shows the frame's background; the tool bar and the central widget paint their own.
    EXPECT_EQ(image.pixelColor(200, frame.statusBar()->geometry().center().y()), kBar);
    EXPECT_NE(image.pixelColor(200, bar->geometry().center().y()), kBar);
    EXPECT_NE(image.pixelColor(200, 150), kBar);

    const CColorScheme plain = Scheme(true, false);
    dockBar->SetColorScheme(&plain);
    EXPECT_EQ(CountPixels(Render(frame), frame.rect(), kBar), 0);
}

} // namespace
