/*
 * Tests CStartScreenDlg built from a read description and a background image: its size, where
 * texts are drawn, each button's pictures and placement, the answers the fixed buttons give, and
 * the external button's launch. The fixture saves plain-coloured BMP pictures and the description
 * into the start-screen folder, so a pixel's colour in a rendered image tells which picture shows
 * there. Each test calls ReadStartScreenXml before building the dialog, so the dialog sees the
 * description that was read.
 */
#include "edition/VitrineApp.h"
#include "edition/tests/FakeLauncher.h"
#include "edition/tests/TestFolder.h"
#include "edition/ui/StartScreenButton.h"
#include "edition/ui/StartScreenDlg.h"
#include "platform/Messages.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QKeyEvent>

namespace {

// Each picture has its own colour so that one pixel read shows which picture, or the background,
// is drawn.
const QColor kBackground(10, 20, 30);
const QColor kNormal(200, 0, 0);
const QColor kPushed(0, 0, 200);
const QColor kFocus(0, 200, 0);
const QColor kTextColour(255, 255, 0);

// cancel names a picture that is never saved, and the external button names N.BMP in capitals
// while only n.bmp exists.
const std::string kDescription = R"(<content>
  <header program="Plavora" filetype="StartScreen" fvmajor="1"/>
  <fonts><font id="f" family="DejaVu Sans" size="-20" weight="700"/></fonts>
  <items>
    <button type="projectnew" posx="20" posy="20" nfile="n.bmp" sfile="s.bmp" pfile="p.bmp"/>
    <button type="quit" posx="20" posy="100" nfile="n.bmp"/>
    <button type="cancel" posx="100" posy="100" nfile="missing.bmp"/>
    <button type="createprocess" posx="200" posy="20" nfile="N.BMP" cfile="Tools/run.sh -x"/>
    <text value="XXXX" posx="280" posy="180" fontid="f" fontcolor="255;255;0"/>
  </items>
</content>)";

class StartScreenDlgTest : public ::testing::Test {
protected:
    StartScreenDlgTest()
    {
        // The background's 300 by 200 size becomes the dialog's size.
        SavePicture("startscreen.bmp", QSize(300, 200), kBackground);
        SavePicture("n.bmp", QSize(40, 30), kNormal);
        SavePicture("s.bmp", QSize(40, 30), kFocus);
        SavePicture("p.bmp", QSize(40, 30), kPushed);
        folder.Write("Resource/Start/startscreen.xml", kDescription);
    }

    void SavePicture(const char* name, QSize size, QColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const std::filesystem::path path = app.StartScreenFolder() / name;
        std::filesystem::create_directories(path.parent_path());
        // Saved in BMP format under the names the description uses, inside the start-screen
        // folder.
        ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "BMP"));
    }

    QImage Background() const { return QImage(QString::fromStdString(app.StartScreenBitmapPath().string())); }

    TestFolder folder;
    CVitrineApp app{folder.Path()};
    FakeLauncher launcher;
    platform::ScriptedMessages messages;
};

TEST_F(StartScreenDlgTest, TextsDrawnOnceOntoACopyOfTheBackground)
{
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    const QImage background = Background();
    // The background is passed in as an image; texts go onto the dialog's own copy, which is why
    // the caller's image has no text pixels below.
    CStartScreenDlg dialog(app, background, launcher);
    EXPECT_EQ(dialog.size(), QSize(300, 200));

    // The text's bottom-right corner lies at (280, 180).
    const QRect text = BoundsOf(dialog.Surface(), kTextColour);
    ASSERT_FALSE(text.isEmpty());
    // The text stays inside its corner point, with right and bottom at most 279 and 179, yet it
    // reaches past 270 and is wider than 40 pixels.
    EXPECT_LE(text.right(), 279);
    EXPECT_LE(text.bottom(), 179);
    EXPECT_GT(text.right(), 270);
    EXPECT_GT(text.width(), 40);
    EXPECT_EQ(CountPixels(background, background.rect(), kTextColour), 0);

    const QImage first = Render(dialog);
    // Two renders give the same image, and the text sits where it was on the surface: texts are
    // drawn once, not again on each paint.
    EXPECT_EQ(Render(dialog), first);
    EXPECT_EQ(BoundsOf(first, kTextColour), text);
    EXPECT_EQ(first.pixelColor(150, 150), kBackground);
}

TEST_F(StartScreenDlgTest, ButtonsPlacedWithTheirPictures)
{
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    CStartScreenDlg dialog(app, Background(), launcher);
    EXPECT_EQ(dialog.Button(kSlotProjectNew)->geometry(), QRect(20, 20, 40, 30));
    EXPECT_EQ(dialog.Button(kSlotQuit)->geometry(), QRect(20, 100, 40, 30));
    // A picture that cannot be loaded leaves the button without a size; a name found ignoring case loads.
    EXPECT_EQ(dialog.Button(kSlotCancel)->size(), QSize(0, 0));
    EXPECT_EQ(dialog.Button(kSlotExtern1)->geometry(), QRect(200, 20, 40, 30));
    // Slots with no button in the description stay hidden.
    for (StartScreenSlot unused : {kSlotProjectOpen, static_cast<StartScreenSlot>(kSlotExtern1 + 1), kSlotExtern5})
        EXPECT_TRUE(dialog.Button(unused)->isHidden()) << unused;
    EXPECT_EQ(dialog.Button(kSlotProjectNew)->cursor().shape(), Qt::PointingHandCursor);
    // The dialog keeps a child with this object name, sized 0 by 0.
    const auto* hidden = dialog.findChild<QWidget*>(QStringLiteral("Static6007"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->size(), QSize(0, 0));

    dialog.show();
    QImage image = Render(dialog);
    // (25,25) lies inside the project-new button placed at (20,20), (205,25) inside the external
    // button, and (100,25) between buttons.
    EXPECT_EQ(image.pixelColor(25, 25), kNormal);
    EXPECT_EQ(image.pixelColor(205, 25), kNormal);
    EXPECT_EQ(image.pixelColor(100, 25), kBackground);

    // setDown switches the drawn picture to the pushed one without a click.
    dialog.Button(kSlotProjectNew)->setDown(true);
    image = Render(dialog);
    EXPECT_EQ(image.pixelColor(25, 25), kPushed);
    // Without a pushed picture the normal one shows.
    dialog.Button(kSlotQuit)->setDown(true);
    EXPECT_EQ(Render(dialog).pixelColor(25, 105), kNormal);
}

TEST_F(StartScreenDlgTest, FixedButtonsAnswer)
{
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    const std::pair<StartScreenSlot, int> answers[] = {
        {kSlotProjectNew, 10}, {kSlotProjectOpen, 11}, {kSlotQuit, 12}, {kSlotCancel, 2}};
    for (const auto& [slot, answer] : answers) {
        // A fresh dialog each time, since a fixed button closes it; project-open has no entry in
        // the description, yet its hidden button still answers when clicked.
        CStartScreenDlg dialog(app, Background(), launcher);
        dialog.show();
        dialog.Button(slot)->click();
        EXPECT_EQ(dialog.result(), answer) << slot;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(StartScreenDlgTest, EscapeAnswersCancelWithoutACancelButton)
{
    // An empty description fails to read, leaving every slot hidden.
    folder.Write("Resource/Start/startscreen.xml", "");
    EXPECT_EQ(app.ReadStartScreenXml(), 0);
    CStartScreenDlg dialog(app, Background(), launcher);
    for (int slot = 0; slot < kStartScreenSlotCount; ++slot)
        EXPECT_TRUE(dialog.Button(static_cast<StartScreenSlot>(slot))->isHidden());
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    // Escape gives 2, the same answer as the cancel button, even though no cancel button exists.
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(StartScreenDlgTest, ExternalButtonStartsItsProgramAndStaysOpen)
{
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    CStartScreenDlg dialog(app, Background(), launcher);
    dialog.show();
    dialog.Button(kSlotExtern1)->click();
    // An external button does not close the dialog.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(launcher.starts.size(), 1u);
    // The program path lies under the app's base folder, and the rest of the command becomes its
    // arguments.
    EXPECT_EQ(launcher.starts[0].program, folder.Path() / "Tools" / "run.sh");
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{"-x"});
}

TEST_F(StartScreenDlgTest, WithoutBackgroundAPlainSurface)
{
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    // A null background gives the dialog kPlainSize, and the texts are still drawn.
    CStartScreenDlg dialog(app, QImage(), launcher);
    EXPECT_EQ(dialog.size(), CStartScreenDlg::kPlainSize);
    EXPECT_FALSE(BoundsOf(dialog.Surface(), kTextColour).isEmpty());
}

TEST_F(StartScreenDlgTest, TheDefaultStartScreen)
{
    const std::filesystem::path start = std::filesystem::path("Resource") / "Start";
    // Removes the fixture's files first so that only the demo files are present.
    std::filesystem::remove_all(folder.Path() / start);
    std::filesystem::create_directories(folder.Path() / start);
    std::filesystem::copy(std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo" / start, folder.Path() / start,
                          std::filesystem::copy_options::recursive);
    ASSERT_EQ(app.ReadStartScreenXml(), 1);
    CStartScreenDlg dialog(app, Background(), launcher);
    dialog.show();
    const QImage image = Render(dialog);
    // Left for a look at the default screen.
    image.save(QString::fromStdString(PLAVORA_TEST_BINARY_DIR) + "/default_startscreen.png");
    EXPECT_EQ(dialog.size(), QSize(560, 340));
    EXPECT_GT(CountPixels(image, QRect(0, 0, 260, 300), QColor(Qt::white)), 500);
    for (StartScreenSlot slot : {kSlotProjectNew, kSlotProjectOpen, kSlotQuit})
        EXPECT_EQ(dialog.Button(slot)->size(), QSize(48, 48)) << slot;
}

} // namespace
