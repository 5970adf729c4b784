#include "platform/QtDialogTitles.h"
#include "platform/tests/TestApplication.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A dialog whose contents need far less room than its title.
struct SmallDialog {
    explicit SmallDialog(const QString& title)
    {
        dialog.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(label);
        layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    }

    QDialog dialog;
    QLabel* label = new QLabel(QStringLiteral("Ja"), &dialog);
};

TEST(DialogTitles, ADialogIsAsWideAsItsTitleNeeds)
{
    for (const char* title : {"Preisanzeige", "Projekt als Excel XLS-Datei exportieren",
                              "Blattgröße, Zoom, Standardschrift festlegen"}) {
        SmallDialog shown(QString::fromUtf8(title));
        shown.dialog.show();
        EXPECT_GE(shown.dialog.width(), UncutTitleWidth(shown.dialog.windowTitle())) << title;
        EXPECT_GE(shown.dialog.minimumWidth(), UncutTitleWidth(shown.dialog.windowTitle())) << title;
    }
}

TEST(DialogTitles, ALongerTitleWidensTheShownDialog)
{
    SmallDialog shown(QStringLiteral("Info"));
    shown.dialog.show();
    shown.dialog.setWindowTitle(QStringLiteral("Einzelgeräte zu Kombinationen zusammenfassen"));
    EXPECT_GE(shown.dialog.width(), UncutTitleWidth(shown.dialog.windowTitle()));
}

// The minimum width that the title asks for never holds the contents below what they need.
TEST(DialogTitles, ContentsThatGrowAfterShowingStillGetTheirRoom)
{
    SmallDialog shown(QStringLiteral("Preisanzeige"));
    shown.dialog.show();
    shown.label->setText(QString(200, QLatin1Char('W')));
    QApplication::sendPostedEvents(&shown.dialog, QEvent::LayoutRequest);
    const int wide = shown.label->sizeHint().width();
    EXPECT_GE(shown.dialog.minimumWidth(), wide);
    EXPECT_GE(shown.dialog.width(), wide);

    // Shorter again: the title keeps its room, the long text's is given back.
    shown.label->setText(QStringLiteral("Ja"));
    QApplication::sendPostedEvents(&shown.dialog, QEvent::LayoutRequest);
    EXPECT_GE(shown.dialog.minimumWidth(), UncutTitleWidth(shown.dialog.windowTitle()));
    EXPECT_LT(shown.dialog.minimumWidth(), wide);
}

// A minimum width that the dialog sets on itself, before it is shown or while it is, is never taken away; the
// room a longer title asked for is given back with a shorter one.
TEST(DialogTitles, TheDialogsOwnMinimumWidthStays)
{
    SmallDialog shown(QStringLiteral("Info"));
    shown.dialog.setMinimumWidth(420);
    shown.dialog.show();
    EXPECT_EQ(420, shown.dialog.minimumWidth());
    EXPECT_GE(shown.dialog.width(), 420);

    const QString longer = QStringLiteral("Einzelgeräte zu Kombinationen zusammenfassen");
    shown.dialog.setWindowTitle(longer);
    EXPECT_GE(shown.dialog.minimumWidth(), std::max(420, UncutTitleWidth(longer)));
    shown.dialog.setWindowTitle(QStringLiteral("Info"));
    EXPECT_EQ(420, shown.dialog.minimumWidth());

    shown.dialog.setMinimumWidth(500);
    shown.dialog.setWindowTitle(QStringLiteral("Info über Layoutor"));
    EXPECT_EQ(500, shown.dialog.minimumWidth());
}

// Windows that show no title bar keep the width of their contents; message boxes size themselves for their
// titles.
TEST(DialogTitles, WindowsWithoutATitleBarKeepTheirWidth)
{
    const QString title = QStringLiteral("Projekt als Excel XLS-Datei exportieren");
    SmallDialog frameless(title);
    frameless.dialog.setWindowFlag(Qt::FramelessWindowHint);
    frameless.dialog.show();
    EXPECT_LT(frameless.dialog.width(), UncutTitleWidth(title));
    EXPECT_EQ(0, platform::TitleBarWidth(frameless.dialog));

    QMessageBox box(QMessageBox::Information, title, QStringLiteral("Ja"));
    EXPECT_EQ(0, platform::TitleBarWidth(box));
    SmallDialog untitled({});
    EXPECT_EQ(0, platform::TitleBarWidth(untitled.dialog));
    EXPECT_EQ(0, platform::TitleBarWidth(*untitled.label));
}

} // namespace
