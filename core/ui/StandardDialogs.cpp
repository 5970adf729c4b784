/*
 * Implements the application's dialog interface. File names come from Qt file dialogs over the
 * active window, and the start screen comes from the edition's splash. Settings and project
 * dialogs are forwarded to MainDialogs. SetApplication must run before any forwarded call, because
 * it creates that object from the application's colour scheme, settings, folder and m_opener, plus
 * two callbacks. One callback calls the application's OnSettingsPrices; the other renumbers an
 * open project after its numbering rules change.
 */
#include "core/ui/StandardDialogs.h"

#include "core/dialogs/NumberingChange.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/edition/EditionResources.h"
#include "core/ui/DocumentManager.h"
#include "core/ui/PlavoraExeApp.h"
#include "core/ui/ProjectFileFilter.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"

#include <QFileDialog>

namespace {

// Paths and Qt strings convert through std::string: the path's native narrow text on one side,
// UTF-8 on the other.
QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::filesystem::path ToPath(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

// The open project whose rules the numbering dialog changed is renumbered; a new project that is not
// open yet has no positions to renumber.
void RenumberChangedProject(CPlavoraExeApp& application, CProjectData& project)
{
    // With no document manager there is no open project, so nothing is renumbered.
    if (!application.Documents())
        return;
    for (CPlavoraExeDoc* document : application.Documents()->Documents()) {
        // Projects are matched by address, so only the document that holds this very project
        // object is renumbered.
        if (&document->ProjectData() == &project)
            ApplyNumberingChange(*document, application.Registry());
    }
}

} // namespace

void StandardDialogs::SetApplication(CPlavoraExeApp& application)
{
    // The callbacks keep a reference to the application, which therefore must outlive
    // m_mainDialogs.
    m_mainDialogs = std::make_unique<MainDialogs>(MainDialogs::Services{
        application.ColorScheme(), application.ProgramSettings(), application.ProgramFolder(), m_opener,
        [&application] { application.OnSettingsPrices(); },
        [&application](CProjectData& project) { RenumberChangedProject(application, project); }});
}

int StandardDialogs::ShowStartScreen(const CEditionResources& edition)
{
    return edition.ShowSplash();
}

bool StandardDialogs::EditPriceSettings(CDiscountSettings& discounts)
{
    // This and the other forwarding methods dereference m_mainDialogs, which exists only after
    // SetApplication.
    return m_mainDialogs->EditPriceSettings(discounts);
}

bool StandardDialogs::EditAddresses(CProgramSettings& settings)
{
    return m_mainDialogs->EditAddresses(settings);
}

bool StandardDialogs::EditDefaults(CProgramSettings& settings)
{
    return m_mainDialogs->EditDefaults(settings);
}

// Editing forms does nothing here.
void StandardDialogs::EditForms() {}

std::optional<std::filesystem::path> StandardDialogs::AskOpenFileName(const std::filesystem::path& folder)
{
    const QString name = QFileDialog::getOpenFileName(platform::DialogParent(), QString::fromUtf8("Öffnen"),
                                                      ToQString(folder), QString::fromUtf8(ProjectFileFilterText));
    // Qt returns an empty name when the dialog is cancelled; the caller then gets no path.
    if (name.isEmpty())
        return std::nullopt;
    return ToPath(name);
}

std::optional<std::filesystem::path> StandardDialogs::AskSaveFileName(const std::filesystem::path& folder,
                                                                      const std::string& suggestedName)
{
    // The dialog opens in the folder with the suggested name already filled in; that name is
    // converted with platform::FromAnsi like the program's other narrow texts.
    const QString start = ToQString(folder) + '/' + platform::FromAnsi(suggestedName);
    const QString name = QFileDialog::getSaveFileName(platform::DialogParent(), QString::fromUtf8("Speichern unter"),
                                                      start, QString::fromUtf8(ProjectFileFilterText));
    if (name.isEmpty())
        return std::nullopt;
    // Unlike the open dialog, the chosen save name goes through WithProjectExtension before it is
    // returned.
    return WithProjectExtension(ToPath(name));
}

bool StandardDialogs::EditProjectInfo(CProjectData& project)
{
    return m_mainDialogs->EditProjectInfo(project);
}

bool StandardDialogs::ChoosePriceDisplay(int& price, bool& withVat)
{
    return m_mainDialogs->ChoosePriceDisplay(price, withVat);
}

void StandardDialogs::ShowProjectParts(const UnitDataArray& parts, bool hidePrices)
{
    m_mainDialogs->ShowProjectParts(parts, hidePrices);
}
