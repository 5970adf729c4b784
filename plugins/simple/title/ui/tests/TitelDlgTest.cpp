/*
 * Checks the Qt dialogs by finding their widgets by object name and clicking buttons. The tests
 * cover how values are shown and taken back, how a bad level keeps the dialog open, how cancel
 * leaves the values, what the choice dialog returns and how the scheme colours the dialogs.
 * ScriptedMessages records message boxes instead of showing them.
 */
#include "core/colors/ColorScheme.h"
#include "platform/Messages.h"
#include "plugins/common/tests/QtTestApp.h"
#include "plugins/simple/title/ui/TitelAuswahlDlg.h"
#include "plugins/simple/title/ui/TitelDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using title::TitelValues;

class TitelDlgTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQApplication(); }

    // Looks up a child by object name and records a test failure when it is missing.
    template <typename T>
    static T* Child(QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    CColorScheme scheme;
    platform::ScriptedMessages messages;
};

TEST_F(TitelDlgTest, ShowsTheValuesAndTakesTheEditedOnes)
{
    title::CTitelDlg dialog(scheme, TitelValues{"Keller", 3, 1, "K"}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Titel (Blocküberschrift)"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit11000")->text(), QStringLiteral("Keller"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit11002")->text(), QStringLiteral("3"));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "Check9067")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit9066")->text(), QStringLiteral("K"));

    Child<QLineEdit>(dialog, "Edit11000")->setText(QStringLiteral("Küche"));
    Child<QLineEdit>(dialog, "Edit11002")->setText(QStringLiteral("50"));
    Child<QCheckBox>(dialog, "Check9067")->setChecked(false);
    Child<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The literal is split so that \xFC does not swallow the hex digit c; Küche becomes the single
    // ANSI byte 0xFC between K and che.
    EXPECT_EQ(dialog.Values().Text, "K\xFC" "che");
    EXPECT_EQ(dialog.Values().Level, 50);
    EXPECT_EQ(dialog.Values().ManualNrFlag, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TitelDlgTest, LevelOutOfRangeKeepsTheDialogOpen)
{
    title::CTitelDlg dialog(scheme, TitelValues{}, nullptr);
    // The dialog is shown so that isVisible can prove the refused OK did not close it.
    dialog.show();
    Child<QLineEdit>(dialog, "Edit11002")->setText(QStringLiteral("51"));
    Child<QPushButton>(dialog, "IDOK")->click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Geben Sie eine ganze Zahl zwischen 0 und 50 ein.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Level stays at 1, the default of TitelValues, because accept() returned before copying
    // anything.
    EXPECT_EQ(dialog.Values().Level, 1);
}

TEST_F(TitelDlgTest, CancelLeavesTheValues)
{
    title::CTitelDlg dialog(scheme, TitelValues{"Keller", 3, 0, ""}, nullptr);
    Child<QLineEdit>(dialog, "Edit11000")->setText(QStringLiteral("Dach"));
    Child<QPushButton>(dialog, "IDCANCEL")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // After cancel the edited text is dropped and Values() still holds Keller.
    EXPECT_EQ(dialog.Values().Text, "Keller");
}

TEST_F(TitelDlgTest, ChoiceEndsWithFiveOrSix)
{
    title::CTitelAuswahlDlg titel(scheme, nullptr);
    EXPECT_EQ(titel.windowTitle(), QStringLiteral("Bitte auswählen"));
    Child<QPushButton>(titel, "Button11001")->click();
    // Titel ends the dialog with 5 and Titelsumme with 6, the results NewPosition switches on.
    EXPECT_EQ(titel.result(), 5);
    title::CTitelAuswahlDlg summe(scheme, nullptr);
    Child<QPushButton>(summe, "Button11002")->click();
    EXPECT_EQ(summe.result(), 6);
}

TEST_F(TitelDlgTest, SchemeBackgroundColoursTheDialog)
{
    scheme.HasBackground = true;
    // In 0x00BBGGRR order, 0x00FF00 has only the green byte set, which gives QColor(0, 255, 0).
    scheme.Background = 0x00FF00; // green as 0x00BBGGRR
    title::CTitelAuswahlDlg dialog(scheme, nullptr);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(Qt::black));
}

} // namespace
