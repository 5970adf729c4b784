// The built edition library's dialogs, called as the main program calls them.
#include "core/edition/EditionResources.h"
#include "edition/tests/TestFolder.h"
#include "platform/Messages.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Acts on the modal window once it shows.
void WhenModalShows(std::function<void(QWidget&)> action)
{
    // ShowSplash and ShowInfo block until their modal window closes, so the action is queued on a
    // zero-delay timer that fires inside the dialog's event loop; each action here ends by closing
    // the window so the call can return.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(*modal);
    });
}

void Click(QWidget& window, const char* buttonName)
{
    // Buttons are found by object name, e.g. "Quit", so a renamed widget fails here with that name
    // in the message.
    auto* button = window.findChild<QAbstractButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    button->click();
}

void PressEscape(QWidget& window)
{
    // Sent straight to the window, not queued, so the dialog handles Escape as its cancel key
    // within this call.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
}

class EditionLibraryTest : public ::testing::Test {
protected:
    EditionLibraryTest()
    {
        // The built library is copied into the test folder under the name given to the loader, so
        // the library's own folder is where it looks for Resource/Start.
        fs::copy_file(EDITION_LIBRARY, folder.Path() / "PlavoraExe.so");
        EXPECT_TRUE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    }

    void AddDefaultStartScreen() const
    {
        const fs::path start = fs::path("Resource") / "Start";
        fs::create_directories(folder.Path() / start);
        // Copies the demo start-screen files beside the library; a test that skips this takes the
        // missing-description path.
        fs::copy(fs::path(PLAVORA_SOURCE_DIR) / "demo" / start, folder.Path() / start, fs::copy_options::recursive);
    }

    TestFolder folder;
    // Catches message boxes instead of showing them, so Shown() lists what the library reported
    // and in what order.
    platform::ScriptedMessages messages;
    CEditionResources edition;
};

TEST_F(EditionLibraryTest, StartScreenAnswers)
{
    AddDefaultStartScreen();
    // Each fixed button's name paired with the answer ShowSplash returns to the caller when that
    // button is clicked.
    const std::pair<const char*, int> answers[] = {{"ProjectNew", 10}, {"ProjectOpen", 11}, {"Quit", 12}};
    for (const auto& [button, answer] : answers) {
        WhenModalShows([button](QWidget& window) { Click(window, button); });
        EXPECT_EQ(edition.ShowSplash(), answer) << button;
    }
    WhenModalShows(PressEscape);
    // Escape closes the start screen with 2, and the whole run shows no message.
    EXPECT_EQ(edition.ShowSplash(), 2);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EditionLibraryTest, StartScreenOfTheLibrarysOwnFolder)
{
    AddDefaultStartScreen();
    WhenModalShows([](QWidget& window) {
        int visible = 0;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            visible += button->isVisibleTo(&window) ? 1 : 0;
        EXPECT_EQ(visible, 3);
        // The window takes the size of the demo background picture.
        EXPECT_EQ(window.size(), QSize(560, 340));
        PressEscape(window);
    });
    EXPECT_EQ(edition.ShowSplash(), 2);
}

TEST_F(EditionLibraryTest, StartScreenWithoutDescriptionShowsOnlyTheBackground)
{
    WhenModalShows([](QWidget& window) {
        // With no description read, every button stays hidden and only the background remains.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->isVisibleTo(&window));
        PressEscape(window);
    });
    EXPECT_EQ(edition.ShowSplash(), 2);
    // Exactly one message: the missing description, named by its full path inside the library's
    // folder.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Error: Can't open file\n" + (folder.Path() / "Resource" / "Start" / "startscreen.xml").string());
}

TEST_F(EditionLibraryTest, InfoBoxShowsTheProgramTitle)
{
    WhenModalShows([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Info"));
        auto* programName = window.findChild<QLabel*>("ProgramName");
        ASSERT_NE(programName, nullptr);
        EXPECT_EQ(programName->text(), QStringLiteral("PLAVORA"));
        bool disclaimer = false;
        for (QLabel* label : window.findChildren<QLabel*>())
            disclaimer = disclaimer || label->text().startsWith(QStringLiteral("Es wird keine Haftung für Schäden"));
        EXPECT_TRUE(disclaimer);
        // The first button found is taken as the box's only button; clicking it closes the box so
        // ShowInfo returns 0.
        auto* ok = window.findChild<QAbstractButton*>();
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    EXPECT_EQ(edition.ShowInfo(), 0);
}

} // namespace
