/*
 * Implements the shell's file dialogs with Qt's own dialogs for .tp1 templates, parented to
 * platform::DialogParent. Both dialogs return no path when the user cancels.
 */
#include "designer/ui/ShellFileDialogs.h"

#include "platform/QtDialogParent.h"
#include "platform/QtText.h"

#include <QDialog>
#include <QFileDialog>

namespace {

const char* TemplateFilter = "Formular-Datei (*.tp1)";

std::optional<std::filesystem::path> PathOf(const QString& chosen)
{
    // A cancelled dialog yields an empty string, which becomes nullopt.
    if (chosen.isEmpty())
        return std::nullopt;
    return platform::PathFromQString(chosen);
}

} // namespace

std::optional<std::filesystem::path> QtShellFileDialogs::AskOpenFileName()
{
    return PathOf(QFileDialog::getOpenFileName(platform::DialogParent(), QString::fromUtf8("Öffnen"), QString(),
                                               QString::fromUtf8(TemplateFilter), nullptr,
                                               QFileDialog::DontUseNativeDialog));
}

std::optional<std::filesystem::path> QtShellFileDialogs::AskSaveFileName(const std::filesystem::path& suggested)
{
    QFileDialog dialog(platform::DialogParent(), QString::fromUtf8("Speichern unter"),
                       platform::QStringFromPath(suggested), QString::fromUtf8(TemplateFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".tp1" appended.
    dialog.setDefaultSuffix(QStringLiteral("tp1"));
    // Returns nothing on cancel or when no file was selected, before first() is read.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathOf(dialog.selectedFiles().first());
}
