/*
 * Checks the dialog's title and finds the edit by its object name. It then types text with
 * non-ASCII letters, clicks OK, and expects Text() to hold the ANSI form of that text.
 */
#include "core/colors/ColorScheme.h"
#include "plugins/common/tests/QtTestApp.h"
#include "plugins/simple/textline/ui/TextzeileDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(TextzeileDlg, EditsTheText)
{
    EnsureQApplication();
    CColorScheme scheme;
    textline::CTextzeileDlg dialog(scheme, "alt", nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Textzeile"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit11000"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("alt"));
    edit->setText(QStringLiteral("Maße prüfen"));
    dialog.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Each non-ASCII letter becomes a single byte.
    EXPECT_EQ(dialog.Text(), "Ma\xDF" "e pr\xFC" "fen");
}

} // namespace
