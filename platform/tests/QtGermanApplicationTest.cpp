#include "platform/Numbers.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QLocale>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const QDateTime kModified(QDate(2024, 12, 14), QTime(10, 3));

// The test program's application was made as the programs make theirs.
TEST(QtGermanApplication, QtsOwnLocaleIsGermanWhileStoredNumbersKeepTheirForm)
{
    for (const QLocale& locale : {QLocale(), QLocale::system()}) {
        EXPECT_EQ("14.12.24 10:03", locale.toString(kModified, QLocale::ShortFormat).toStdString());
        EXPECT_EQ("Dez.", locale.monthName(12, QLocale::ShortFormat).toStdString());
        EXPECT_EQ("1,5", locale.toString(1.5).toStdString());
    }
    // The C library formats and reads numbers in the "C" locale; the user's locale stays for the rest, and the
    // environment that started programs inherit is the user's.
    EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    EXPECT_EQ(ctype, std::setlocale(LC_CTYPE, ""));
    EXPECT_EQ(nullptr, std::getenv("LC_ALL"));
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 1234.5);
    EXPECT_STREQ("1234.50", printed);
    EXPECT_DOUBLE_EQ(12.5, std::strtod("12.5", nullptr));

    EXPECT_EQ("19.000000", platform::FormatFixed(19.0, 6));
    EXPECT_DOUBLE_EQ(1.25, platform::ParseDecimal("1.25"));
    EXPECT_DOUBLE_EQ(1.0, platform::ParseDecimal("1,25"));
    EXPECT_DOUBLE_EQ(12.5, platform::ParseTypedNumber("12,50").value_or(0.0));
    EXPECT_DOUBLE_EQ(12.5, platform::ParseTypedNumber("12.50").value_or(0.0));
}

// The detail view of a file dialog shows German dates and sizes in columns as wide as their contents, and the
// places beside it show their whole names.
TEST(QtGermanApplication, FileDialogsShowGermanDatesAndSizesUncut)
{
    // The places list as narrow as an earlier use may have left it.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("FileDialog/sidebarWidth"), 40);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Angebot Familie Selvik, Bürogebäude Süd, Erdgeschoss.spr")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(393, 'x'));
    file.flush();
    ASSERT_TRUE(file.setFileTime(kModified, QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Öffnen"), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(folder.path())});
    dialog.resize(560, 360);
    auto* details = dialog.findChild<QTreeView*>();
    ASSERT_NE(nullptr, details);
    // Column widths that a dialog kept from an earlier use, as Qt restores them.
    for (int column = 0; column < 4; ++column)
        details->header()->resizeSection(column, 20);
    dialog.show();
    QModelIndex name;
    for (int wait = 0; wait < 500 && !name.isValid(); ++wait) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        const QModelIndex root = details->rootIndex();
        if (details->model()->rowCount(root) > 0 && !details->model()->index(0, 3, root).data().toString().isEmpty())
            name = details->model()->index(0, 0, root);
    }
    ASSERT_TRUE(name.isValid());
    const auto text = [&](int column) { return name.siblingAtColumn(column).data().toString().toStdString(); };
    EXPECT_EQ("393 Bytes", text(1));
    EXPECT_EQ("14.12.24 10:03", text(3));
    QApplication::processEvents();
    const QAbstractItemView& view = *details; // the widest cell of a column, as the view measures it
    for (int column = 0; column < 4; ++column)
        EXPECT_GE(details->header()->sectionSize(column), view.sizeHintForColumn(column)) << text(column);
    const auto* places = qobject_cast<QListView*>(dialog.findChild<QSplitter*>()->widget(0));
    EXPECT_EQ(0, places->horizontalScrollBar()->maximum());
    dialog.grab().save(QStringLiteral(PLAVORA_TEST_BINARY_DIR "/file_dialog.png"));
}

} // namespace
