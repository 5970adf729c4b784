/*
 * Tests MakeDigitsOnly on a line edit in a shown dialog. Typed or pasted text holding anything but
 * digits is refused, and a child label named DigitsOnlyHint shows the hint text at the field. The
 * hint goes with the next accepted key, a change of focus or the end of its duration. Text that
 * the program sets is not checked.
 */
#include "platform/QtDigitsField.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString kHintText = QString::fromUtf8("Nur Ziffern sind hier zulässig.");

// A shown dialog with a plain field and a digits-only field below it, the user's cursor in the digits.
struct DigitsDialog {
    explicit DigitsDialog(std::chrono::milliseconds hintDuration = std::chrono::seconds(5))
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(plain);
        layout->addWidget(digits);
        platform::MakeDigitsOnly(*digits, hintDuration);
        dialog.show();
        // Key and mouse events only reach an active window, so construction waits for it and then
        // clicks into the digits field to give it focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(digits, Qt::LeftButton);
    }

    // The balloon at the digits field, shown with its text.
    bool HintShown() const
    {
        const auto* hint = digits->findChild<QLabel*>(QStringLiteral("DigitsOnlyHint"));
        // A label that is hidden, or that shows other text, does not count as the hint.
        return hint && hint->isVisible() && hint->text().contains(kHintText);
    }

    QDialog dialog;
    QLineEdit* plain = new QLineEdit(&dialog);
    QLineEdit* digits = new QLineEdit(&dialog);
};

TEST(DigitsField, ARefusedKeyIsShownBesideTheFieldUntilTheNextAcceptedKey)
{
    const struct {
        const char* typed;
        const char* shown;
        bool hint;
    } cases[] = {
        {"125", "125", false}, {"12,", "12", true}, {"12.", "12", true}, {"-", "", true},
        {"1 ", "1", true},     {"e", "", true},     {"12,5", "125", false}, // the 5 was taken: the hint goes
    };
    // Each row starts from a fresh dialog; in 12,5 the comma is refused, leaving 12, and the
    // accepted 5 then takes the hint away.
    for (const auto& c : cases) {
        DigitsDialog shown;
        QTest::keyClicks(shown.digits, QString::fromLatin1(c.typed));
        EXPECT_EQ(QString::fromLatin1(c.shown), shown.digits->text()) << c.typed;
        EXPECT_EQ(c.hint, shown.HintShown()) << c.typed;
    }
}

TEST(DigitsField, APasteWithOtherCharactersIsRefusedWholeWithTheHint)
{
    DigitsDialog shown;
    QTest::keyClicks(shown.digits, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3,5"));
    // The clipboard text is refused as a whole rather than filtered down to its digits, so 3,5
    // adds nothing.
    QTest::keySequence(shown.digits, QKeySequence::Paste);
    EXPECT_EQ(QStringLiteral("12"), shown.digits->text());
    EXPECT_TRUE(shown.HintShown());

    QApplication::clipboard()->setText(QStringLiteral("35"));
    QTest::keySequence(shown.digits, QKeySequence::Paste);
    EXPECT_EQ(QStringLiteral("1235"), shown.digits->text());
    EXPECT_FALSE(shown.HintShown());
}

TEST(DigitsField, TheHintGoesWithTheFocusAndAfterItsDuration)
{
    // A 200 ms duration lets the wait below see the hint disappear on its own well within two
    // seconds.
    DigitsDialog shown(std::chrono::milliseconds(200));
    QTest::keyClicks(shown.digits, QStringLiteral("x"));
    ASSERT_TRUE(shown.HintShown());
    QTest::mouseClick(shown.plain, Qt::LeftButton);
    EXPECT_FALSE(shown.HintShown());

    QTest::mouseClick(shown.digits, Qt::LeftButton);
    QTest::keyClicks(shown.digits, QStringLiteral("x"));
    ASSERT_TRUE(shown.HintShown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.HintShown(); }, 2000));
}

TEST(DigitsField, ATextThatTheProgramSetsShowsNoHint)
{
    DigitsDialog shown;
    // Text set through setText is not filtered, so the minus sign stays.
    shown.digits->setText(QStringLiteral("-2"));
    EXPECT_EQ(QStringLiteral("-2"), shown.digits->text());
    EXPECT_FALSE(shown.HintShown());
}

} // namespace
