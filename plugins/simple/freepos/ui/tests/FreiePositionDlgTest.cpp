/*
 * Builds the free-position dialog directly, without any host calls. It checks the prefilled
 * fields, the reaction to clicks, what OK stores and how invalid numbers are refused. Widgets are
 * found by object name, and the hint texts come from the plug-in singleton's string table.
 */
#include "core/colors/ColorScheme.h"
#include "plugins/common/tests/QtTestApp.h"
#include "plugins/simple/freepos/FreiePositionPlugIn.h"
#include "plugins/simple/freepos/ui/FreiePositionDlg.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using freepos::FreiePositionFields;

class FreiePositionDlgTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQApplication(); }

    template <typename T>
    static T* Child(QWidget& dialog, const char* name)
    {
        // A missing child is flagged by name but null is still returned, so the caller's next line
        // fails.
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    CColorScheme scheme;
    const platform::StringTable& strings = freepos::CFreiePositionPlugIn::Instance().Strings;
};

TEST_F(FreiePositionDlgTest, NewPositionShowsTheOrderableHints)
{
    // With no manual number, the number box is unchecked and its field disabled.
    freepos::CFreiePositionDlg dialog(scheme, strings, freepos::FieldsForNewPosition(nullptr), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Freie Position"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit5000")->text(), QStringLiteral("1.0"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit5004")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Edit5004")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "Check5008")->isChecked());
    EXPECT_EQ(Child<QLabel>(dialog, "Static5009")->text(), QStringLiteral("Listenpreis (ohne Mwst.)"));
    EXPECT_EQ(Child<QLabel>(dialog, "Static5010")->text(),
              QStringLiteral("Die Berechnung von EK und VK erfolgt lt. Kalkulationsfaktoren 'FreiePosition'."));
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Check9067")->isChecked());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "Edit9066")->isEnabled());
}

TEST_F(FreiePositionDlgTest, ClicksSwitchHintsAndTheNumberField)
{
    freepos::CFreiePositionDlg dialog(scheme, strings, freepos::FieldsForNewPosition(nullptr), nullptr);
    // Unchecking orderable swaps the texts of both hint labels.
    Child<QCheckBox>(dialog, "Check5008")->click();
    EXPECT_EQ(Child<QLabel>(dialog, "Static5009")->text(), QStringLiteral("EK, VK, Liste (ohne Mwst.)"));
    EXPECT_EQ(Child<QLabel>(dialog, "Static5010")->text(),
              QStringLiteral("Es erfolgt keine Berechnung! Eingegebener Preis = EK = VK = Liste."));
    Child<QCheckBox>(dialog, "Check9067")->click();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Edit9066")->isEnabled());
}

TEST_F(FreiePositionDlgTest, OkTakesTheTypedFields)
{
    // A given number checks the manual-number box and enables its field.
    freepos::CFreiePositionDlg dialog(scheme, strings, freepos::FieldsForNewPosition("4.10"), nullptr);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Edit9066")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit9066")->text(), QStringLiteral("4.10"));
    Child<QLineEdit>(dialog, "Edit5001")->setText(QStringLiteral("Stück"));
    Child<QLineEdit>(dialog, "Edit5003")->setText(QStringLiteral("Dose"));
    Child<QLineEdit>(dialog, "Edit5004")->setText(QStringLiteral("3,99"));
    Child<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const FreiePositionFields& fields = dialog.Fields();
    // The literal is split so the hex escape ends after FC instead of swallowing the following
    // "ck".
    EXPECT_EQ(fields.Unit, "St\xFC" "ck");
    EXPECT_EQ(fields.Description, "Dose");
    EXPECT_EQ(fields.Price, "3,99");
    EXPECT_TRUE(fields.Orderable);
    EXPECT_TRUE(fields.ManualNrFlag);
    EXPECT_EQ(fields.ManualNr, "4.10");
}

TEST_F(FreiePositionDlgTest, TextThatIsNoNumberIsRefusedNamingItsField)
{
    const struct {
        const char* field;
        const char* text;
        const char* name;
    } cases[] = {{"Edit5000", "abc", "Menge"}, {"Edit5004", "6,20 EUR", "Preis"}, {"Edit5004", "", "Preis"}};
    for (const auto& c : cases) {
        // Created fresh for each case, so each case counts only its own message.
        platform::ScriptedMessages messages;
        freepos::CFreiePositionDlg dialog(scheme, strings, freepos::FieldsForNewPosition(nullptr), nullptr);
        // Shown, so that the dialog's visibility after a refused OK can be checked.
        dialog.show();
        Child<QLineEdit>(dialog, c.field)->setText(QString::fromUtf8(c.text));
        Child<QPushButton>(dialog, "IDOK")->click();
        EXPECT_TRUE(dialog.isVisible()) << c.field;
        ASSERT_EQ(messages.Shown().size(), 1u) << c.field;
        EXPECT_EQ(messages.Shown()[0].text,
                  "Bitte im Feld '" + std::string(c.name) + "' eine Zahl wie 12.50 eingeben.");
        // The refused field gets focus, with its whole text selected.
        EXPECT_EQ(dialog.focusWidget(), Child<QLineEdit>(dialog, c.field)) << c.field;
        EXPECT_EQ(Child<QLineEdit>(dialog, c.field)->selectedText(), QString::fromUtf8(c.text));
    }
}

} // namespace
