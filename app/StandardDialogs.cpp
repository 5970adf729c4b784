/*
 * Implements the application's dialog interface with Qt dialogs, each shown over the window that
 * platform::DialogParent returns. SetApplication must run first: it records the application and
 * builds the MainDialogs object that the price, address, defaults, project info, price display and
 * parts calls forward to. It also gives MainDialogs callbacks into the application for the price
 * settings command and for renumbering. The form, export, print and import dialogs are built
 * afresh on each call from the application's program folder, edition data and colour scheme. A
 * single QPrinter is created on the first print or page set-up and kept, so page settings carry
 * over to later prints.
 */
#include "app/StandardDialogs.h"

#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/ProjectFileFilter.h"
#include "core/dialogs/NumberingChange.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/edition/EditionResources.h"
#include "core/settings/SettingsFile.h"
#include "import/ui/DlgImportRaumplanerFile.h"
#include "output/forms/TemplateList.h"
#include "output/ui/DlgFormulare.h"
#include "output/ui/DlgSpaltentypen.h"
#include "output/ui/ExportDialogs.h"
#include "output/ui/ProjectPrinter.h"
#include "platform/Files.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"
#include "xls/ui/DlgExportExcel.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>

namespace {

// The open project whose rules the numbering dialog changed is renumbered; a new project that is not
// open yet has no positions to renumber.
void RenumberChangedProject(CPlavoraExeApp& application, CProjectData& project)
{
    // Without a document manager, which is the case before start-up and after ExitInstance, there
    // is no open project to renumber.
    if (!application.Documents())
        return;
    for (CPlavoraExeDoc* document : application.Documents()->Documents()) {
        // Matching is by the address of the project data, so only the document that owns the
        // edited project is renumbered; a project that belongs to no open document is left alone.
        if (&document->ProjectData() == &project)
            ApplyNumberingChange(*document, application.Registry());
    }
}

std::filesystem::path FormsFolder(const CPlavoraExeApp& application)
{
    // The edition names the forms folder in the ANSI code page, relative to the program folder, so
    // the name is converted before it is joined to the program folder.
    return application.ProgramFolder() / platform::PathFromAnsi(application.Edition().FormsFolder);
}

ExportSource SourceOf(CPlavoraExeApp& application, CPlavoraExeDoc& document)
{
    // Bundles what every export and print needs: the project, the discount and program settings,
    // the document's print template and the forms folder.
    return {document.ProjectData(), application.DiscountSettings(), application.ProgramSettings(),
            document.PrintTemplate(), FormsFolder(application)};
}

// ExportDialog is the text, GAEB or Excel export dialog; each one gets the same source, template
// list file and colour scheme, plus asker objects for column types and file names that live only
// for this call.
template <typename ExportDialog>
void RunExportDialog(CPlavoraExeApp& application, CPlavoraExeDoc& document)
{
    DlgColumnTypesAsker columnTypes(application.ColorScheme());
    DlgExportFileAsker files;
    ExportDialog dialog({SourceOf(application, document),
                         CTemplateList::IniPath(application.ProgramFolder(), application.Edition()),
                         application.ColorScheme(), columnTypes, files},
                        platform::DialogParent());
    dialog.exec();
}

} // namespace

StandardDialogs::StandardDialogs() = default;
StandardDialogs::~StandardDialogs() = default;

void StandardDialogs::SetApplication(CPlavoraExeApp& application)
{
    // The form, export, print and import methods use this pointer and the forwarding methods use
    // m_mainDialogs, so this call must come before any of them.
    m_application = &application;
    // The lambdas capture the application by reference, so the application must outlive this
    // object. They let the dialogs run the application's price settings command and renumber a
    // project after its numbering rules changed.
    m_mainDialogs = std::make_unique<MainDialogs>(MainDialogs::Services{
        application.ColorScheme(), application.ProgramSettings(), application.ProgramFolder(), m_opener,
        [&application] { application.OnSettingsPrices(); },
        [&application](CProjectData& project) { RenumberChangedProject(application, project); }});
}

int StandardDialogs::ShowStartScreen(const CEditionResources& edition)
{
    // The start screen comes from the edition data; its answer is passed back unchanged for the
    // application to act on.
    return edition.ShowSplash();
}

bool StandardDialogs::EditPriceSettings(CDiscountSettings& discounts)
{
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

void StandardDialogs::EditForms()
{
    // The forms dialog gets two paths under the program folder: the forms folder and the edition's
    // designer program.
    const TemplateFolders folders{FormsFolder(*m_application),
                                  m_application->ProgramFolder() /
                                      platform::PathFromAnsi(m_application->Edition().DesignerProgramName)};
    DlgTemplateFileServices files;
    CDlgPropertyFormulare dialog(CTemplateList::IniPath(m_application->ProgramFolder(), m_application->Edition()),
                                 folders, files, m_application->ColorScheme(), platform::DialogParent());
    dialog.exec();
}

void StandardDialogs::ExportText(CPlavoraExeDoc& document)
{
    RunExportDialog<CDlgExportText>(*m_application, document);
}

void StandardDialogs::ExportGaeb(CPlavoraExeDoc& document)
{
    RunExportDialog<CDlgExportGaeb>(*m_application, document);
}

void StandardDialogs::ExportExcel(CPlavoraExeDoc& document)
{
    RunExportDialog<CDlgExportExcel>(*m_application, document);
}

void StandardDialogs::PrintProject(CPlavoraExeDoc& document, PrintMode mode)
{
    // Created only once, in high resolution; SetUpPrinter shares the same object, so its page
    // settings apply here.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ProjectPrinter printer(CTemplateList::IniPath(m_application->ProgramFolder(), m_application->Edition()),
                           m_application->ColorScheme(), *m_printer);
    // ProjectPrinter is rebuilt on each call but prints through the kept QPrinter in the chosen
    // mode.
    printer.Print(SourceOf(*m_application, document), mode, platform::DialogParent());
}

void StandardDialogs::ImportRaumplaner()
{
    // The import's settings file is the one ProgramDataFile gives for ImportElektroplus.xml in the
    // edition's program data folder.
    const std::filesystem::path settingsFile = ProgramDataFile(
        m_application->ProgramFolder() / platform::PathFromAnsi(m_application->Edition().ProgDataFolder),
        "ImportElektroplus.xml");
    DlgRaumplanerFileAsker files;
    // The dialog gets the application's host functions directly, along with a file asker that
    // lives only for this call.
    CDlgImportRaumplanerFile dialog({settingsFile, m_application->HostFunctions(), m_application->ColorScheme(), files},
                                    platform::DialogParent());
    dialog.exec();
}

void StandardDialogs::SetUpPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Page set-up works on the kept printer, so its settings reach the next PrintProject.
    QPageSetupDialog dialog(m_printer.get(), platform::DialogParent());
    dialog.exec();
}

std::optional<std::filesystem::path> StandardDialogs::AskOpenFileName(const std::filesystem::path& folder)
{
    const QString name =
        QFileDialog::getOpenFileName(platform::DialogParent(), QString::fromUtf8("Öffnen"),
                                     platform::QStringFromPath(folder), QString::fromUtf8(ProjectFileFilterText));
    // An empty name means the user cancelled, which becomes nullopt.
    if (name.isEmpty())
        return std::nullopt;
    return platform::PathFromQString(name);
}

std::optional<std::filesystem::path> StandardDialogs::AskSaveFileName(const std::filesystem::path& folder,
                                                                      const std::string& suggestedName)
{
    // The start path is the folder followed by the suggested name converted from ANSI, so the
    // dialog opens with that name already filled in.
    const QString start = platform::QStringFromPath(folder) + '/' + platform::FromAnsi(suggestedName);
    const QString name = QFileDialog::getSaveFileName(platform::DialogParent(), QString::fromUtf8("Speichern unter"),
                                                      start, QString::fromUtf8(ProjectFileFilterText));
    if (name.isEmpty())
        return std::nullopt;
    // The extension is added only when the user typed none: "Angebot" becomes "Angebot.spr", while
    // "Angebot.alt" stays as it is.
    return WithProjectExtension(platform::PathFromQString(name));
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
