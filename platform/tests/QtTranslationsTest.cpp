/*
 * Checks that the German Qt translations loaded at the application's start reach Qt's own
 * widget-based file dialog, both in its labels and in its buttons. It also checks that loading
 * them a second time still succeeds and leaves the default locale German.
 */
#include "platform/QtTranslations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Collects the texts of the dialog's button box, sorted so that the comparison does not depend on
// the buttons' order. The dialog must contain a QDialogButtonBox.
QStringList ButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// The test program's application loaded the translations at its start, as the programs do.
TEST(QtTranslations, FileDialogsSpeakGerman)
{
    QFileDialog open(nullptr, QStringLiteral("Öffnen"));
    // Only Qt's own widget dialog has the named labels and the button box that are looked up
    // below.
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    const std::pair<const char*, const char*> labels[] = {
        {"lookInLabel", "Suchen in:"}, {"fileNameLabel", "Datei&name:"}, {"fileTypeLabel", "Dateien des Typs:"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(QString::fromUtf8(text), open.findChild<QLabel*>(QString::fromLatin1(name))->text()) << name;
    // The ampersands mark the shortcut letters, so they belong to the expected texts.
    EXPECT_EQ(QStringList({"&Öffnen", "Abbrechen"}), ButtonTexts(open));

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(QStringList({"Abbrechen", "S&peichern"}), ButtonTexts(save));
}

TEST(QtTranslations, LoadingAgainSucceeds)
{
    EXPECT_TRUE(platform::LoadGermanQtTranslations());
    EXPECT_EQ(QLocale::German, QLocale().language());
}

} // namespace
