#include "core/ui/StandardDialogs.h"

#include "core/edition/EditionResources.h"
#include "core/ui/ProjectFileFilter.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::filesystem::path ToPath(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

} // namespace

int StandardDialogs::ShowStartScreen(const CEditionResources& edition)
{
    return edition.ShowSplash();
}

bool StandardDialogs::EditPriceSettings(CDiscountSettings&)
{
    return false;
}

bool StandardDialogs::EditAddresses(CProgramSettings&)
{
    return false;
}

bool StandardDialogs::EditDefaults(CProgramSettings&)
{
    return false;
}

void StandardDialogs::EditForms() {}

std::optional<std::filesystem::path> StandardDialogs::AskOpenFileName(const std::filesystem::path& folder)
{
    const QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromUtf8("Öffnen"), ToQString(folder),
                                                      QString::fromUtf8(ProjectFileFilterText));
    if (name.isEmpty())
        return std::nullopt;
    return ToPath(name);
}

std::optional<std::filesystem::path> StandardDialogs::AskSaveFileName(const std::filesystem::path& folder,
                                                                      const std::string& suggestedName)
{
    const QString start = ToQString(folder) + '/' + platform::FromAnsi(suggestedName);
    const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromUtf8("Speichern unter"), start,
                                                      QString::fromUtf8(ProjectFileFilterText));
    if (name.isEmpty())
        return std::nullopt;
    return WithProjectExtension(ToPath(name));
}

bool StandardDialogs::EditProjectInfo(CProjectData&)
{
    return true;
}

bool StandardDialogs::ChoosePriceDisplay(int&, bool&)
{
    return false;
}

void StandardDialogs::ShowProjectParts(const UnitDataArray&, bool) {}
