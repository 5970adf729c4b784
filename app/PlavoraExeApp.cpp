/*
 * Runs the program. InitInstance loads the recent files, the language module, the edition
 * resources and the settings, creates the main window and the document manager, loads plug-ins,
 * checks discount groups and VAT, shows the window and acts on the start screen's answer. Menu and
 * tool bar commands reach RouteCommand, which offers each one to the active window's view, then to
 * that window's document, and then to the application's own handlers; IsCommandEnabled asks the
 * same chain. Every modal window goes through the AppDialogs given to the constructor. The
 * application also answers the host queries of plug-ins about documents, the selection and the
 * registry.
 */
#include "app/PlavoraExeApp.h"

#include "app/ChildFrame.h"
#include "app/DocumentCommands.h"
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/NewDiscountGroups.h"
#include "app/listview/ProjectView.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/host/FunctionRegistry.h"
#include "core/strings/MainStrings.h"
#include "import/legacy/LegacyProject.h"
#include "import/legacy/LegacyTables.h"
#include "platform/Messages.h"
#include "platform/QtText.h"
#include "widgets/color/QtColors.h"
#include "widgets/shell/CommandIds.h"

#include <QApplication>
#include <QMdiArea>

#include <system_error>

namespace {

// The registry key of the recent-file list.
constexpr const char* RegistryKey = "Local AppWizard-Generated Applications";

// Start screen answers.
constexpr int StartNewProject = 10;
constexpr int StartOpenProject = 11;
constexpr int StartQuit = 12;

// Like SetCurrentDirectory: a folder that does not exist leaves the current one.
void SetCurrentFolder(const std::filesystem::path& folder)
{
    // With the error_code overload a failure changes nothing and throws nothing.
    std::error_code error;
    std::filesystem::current_path(folder, error);
}

} // namespace

CPlavoraExeApp::CPlavoraExeApp(std::filesystem::path programFolder, std::string exeBaseName, AppDialogs& dialogs)
    : m_hostFunctions(*this, ExeRegistry()), m_programFolder(std::move(programFolder)),
      m_exeBaseName(std::move(exeBaseName)), m_dialogs(dialogs),
      m_recentFiles(QString::fromUtf8(RegistryKey), QString::fromStdString(m_exeBaseName))
{
    // The registry is emptied before the host functions register, so it holds nothing from before
    // this instance.
    ExeRegistry().RemoveAll();
    m_hostFunctions.Register();
}

CPlavoraExeApp::~CPlavoraExeApp()
{
    // The manager's destructor finds frames through the main window's work area, so ExitInstance
    // destroys the manager first. The main window goes next, and plug-ins are unloaded only after
    // both.
    ExitInstance();
}

bool CPlavoraExeApp::InitInstance()
{
    m_recentFiles.Load();
    LoadLanguageModule();
    // Without edition resources start-up ends with false before any window is created.
    if (!m_edition.LoadEditionResources(m_programFolder, m_exeBaseName))
        return false;
    platform::SetDefaultCaption(m_edition.ApplicationTitle);
    QApplication::setWindowIcon(ProgramIcon(m_edition));
    m_pictures.Load(m_programFolder);
    ReadSettings();
    // The main window uses the edition title and the colour scheme, so it must come after the
    // edition resources and the language module.
    CreateMainFrame();
    // The command line never opens or prints a file.
    LoadPlugIns();
    // This needs the plug-ins just loaded and the discount table read by ReadSettings, so it must
    // run after both.
    AddNewDiscountGroups();
    CheckVat();
    m_mainFrame->ShowFrame(m_settings.WindowSize);
    // Start-up returns false only for the quit answer.
    return RunStartScreenAnswer(m_dialogs.ShowStartScreen(m_edition));
}

void CPlavoraExeApp::ExitInstance()
{
    m_documents.reset();
    m_mainFrame.reset();
    m_plugIns.UnloadAllPlugIns();
}

void CPlavoraExeApp::LoadLanguageModule()
{
    // Without a language module the colour scheme is never loaded and the dialog palette stays as
    // it is.
    if (!MainStrings().LoadLanguageModule(m_programFolder / (m_exeBaseName + ".lng")))
        return;
    m_colorScheme.LoadColors(MainStrings());
    if (m_colorScheme.HasBackground) {
        // Only dialogs get the background colour; their text is set to black against it.
        QPalette palette = QApplication::palette("QDialog");
        palette.setColor(QPalette::Window, ToQColor(m_colorScheme.Background));
        palette.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(palette, "QDialog");
    }
}

void CPlavoraExeApp::ReadSettings()
{
    // Both ini files are located in the edition's program-data folder inside the program folder.
    const std::filesystem::path programData = m_programFolder / m_edition.ProgDataFolder;
    m_settings.SetLocation(programData, m_edition.BaseIniName);
    m_settings.ReadBaseIni();
    m_discounts.SetLocation(programData, m_edition.DiscountsIniName);
    m_discounts.ReadDiscounts();
}

void CPlavoraExeApp::CreateMainFrame()
{
    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_documents = std::make_unique<DocumentManager>(*this, m_mainFrame->MdiArea(), m_recentFiles);
    m_mainFrame->UpdateCommandStates();
}

void CPlavoraExeApp::LoadPlugIns()
{
    m_plugIns.LoadAllPlugIns(m_programFolder / m_edition.PlugInsFolder,
                             {m_edition.CombinationPlugInFile, m_edition.TitlePlugInFile, m_edition.TextPlugInFile,
                              m_edition.FreePlugInFile});
}

void CPlavoraExeApp::AddNewDiscountGroups()
{
    const std::vector<std::string> added =
        AddMissingDiscountGroups(m_discounts, CollectPlugInDiscountGroups(m_plugIns.PlugIns(), ExeRegistry()));
    if (added.empty())
        return;
    platform::ShowMessage(NewDiscountGroupsMessage(added));
    // The price dialog opens so the new entries can be given their values; whether it ends with OK
    // is not checked.
    m_dialogs.EditPriceSettings(m_discounts);
}

void CPlavoraExeApp::CheckVat()
{
    // A tax of exactly zero counts as unset; the dialog opens once, whatever is then entered.
    if (m_discounts.Tax != 0.0)
        return;
    platform::ShowMessage("Please enter the VAT");
    m_dialogs.EditPriceSettings(m_discounts);
}

bool CPlavoraExeApp::RunStartScreenAnswer(int answer)
{
    // Any answer other than the three named ones does nothing and lets start-up continue.
    switch (answer) {
    case StartNewProject:
        OnFileNew();
        return true;
    case StartOpenProject:
        OnOpenProject();
        return true;
    case StartQuit:
        return false;
    default:
        return true;
    }
}

std::filesystem::path CPlavoraExeApp::ProjectsFolderPath() const
{
    return m_programFolder / m_edition.ProjectsFolder;
}

void CPlavoraExeApp::OnFileNew()
{
    if (m_documents)
        m_documents->OnFileNew();
}

void CPlavoraExeApp::OnOpenProject()
{
    if (!m_documents)
        return;
    const std::filesystem::path projects = ProjectsFolderPath();
    // The current folder is set to the projects folder both before and after the dialog, so it is
    // the projects folder again whatever the dialog or the open left it as.
    SetCurrentFolder(projects);
    if (const auto path = m_dialogs.AskOpenFileName(projects))
        m_documents->OpenDocumentFile(*path);
    SetCurrentFolder(projects);
}

void CPlavoraExeApp::OnStartScreen()
{
    const int answer = m_dialogs.ShowStartScreen(m_edition);
    // From the menu, quit closes the main window, which goes through its close event and the save
    // questions, instead of returning false as at start-up.
    if (answer == StartQuit) {
        if (m_mainFrame)
            m_mainFrame->close();
        return;
    }
    RunStartScreenAnswer(answer);
}

void CPlavoraExeApp::OnSettingsPrices()
{
    // Only OK refreshes every open project's views, so they show values under the new settings.
    if (m_dialogs.EditPriceSettings(m_discounts))
        RefreshAllDocuments();
}

void CPlavoraExeApp::OnSettingsAddresses()
{
    m_dialogs.EditAddresses(m_settings);
}

void CPlavoraExeApp::OnSettingsDefaults()
{
    m_dialogs.EditDefaults(m_settings);
}

void CPlavoraExeApp::OnSettingsForms()
{
    m_dialogs.EditForms();
}

void CPlavoraExeApp::OnHelpDocument()
{
    m_edition.ShowHelp();
}

void CPlavoraExeApp::OnInfo()
{
    m_edition.ShowInfo();
}

void CPlavoraExeApp::RefreshAllDocuments()
{
    if (!m_documents)
        return;
    for (CPlavoraExeDoc* document : m_documents->Documents())
        document->RefreshAllViews();
}

bool CPlavoraExeApp::RouteCommand(int id)
{
    // A view that handles an id takes precedence over the document and the application for that
    // id.
    if (m_documents) {
        if (CChildFrame* frame = m_documents->ActiveFrame()) {
            if (frame->View().OnCommand(id))
                return true;
            // A DocumentCommands is built for each call; it holds only a reference to the active
            // document.
            DocumentCommands commands(frame->Document());
            if (commands.OnCommand(id))
                return true;
        }
    }
    return OnCommand(id);
}

// This mirrors RouteCommand's order but asks HandlesCommand, so an enabled command is one that
// routing would carry out.
bool CPlavoraExeApp::IsCommandEnabled(int id) const
{
    if (m_documents) {
        if (CChildFrame* frame = m_documents->ActiveFrame()) {
            if (frame->View().HandlesCommand(id) || DocumentCommands(frame->Document()).HandlesCommand(id))
                return true;
        }
    }
    return HandlesCommand(id);
}

bool CPlavoraExeApp::HandlesCommand(int id) const
{
    switch (id) {
    case CommandId::FileNew:
    case CommandId::FileOpen:
    case CommandId::AppExit:
    case CommandId::AppAbout:
    case CommandId::SettingsPrices:
    case CommandId::SettingsAddresses:
    case CommandId::SettingsDefaults:
    case CommandId::SettingsForms:
    case CommandId::FilePrintSetup:
    case CommandId::HelpDocument:
    case CommandId::StartScreen:
        return true;
    case CommandId::FileClose:
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
        return m_documents && m_documents->ActiveDocument();
    default:
        // A recent-file id is enabled only while its position exists; for example, FileMru1 + 2
        // needs at least three files in the list and a DefaultSize above 2.
        return id >= CommandId::FileMru1 && id < CommandId::FileMru1 + RecentFileList::DefaultSize &&
               static_cast<std::size_t>(id - CommandId::FileMru1) < m_recentFiles.Files().size();
    }
}

bool CPlavoraExeApp::OnCommand(int id)
{
    // This check protects the cases below. Close, Save and Save As pass it only with an active
    // document, so active is not null there, and the default case sees only recent-file ids in
    // range.
    if (!HandlesCommand(id))
        return false;
    CPlavoraExeDoc* active = m_documents ? m_documents->ActiveDocument() : nullptr;
    switch (id) {
    case CommandId::FileNew:
        OnFileNew();
        break;
    case CommandId::FileOpen:
        OnOpenProject();
        break;
    case CommandId::FileClose:
        m_documents->CloseDocument(*active);
        break;
    case CommandId::FileSave:
        m_documents->OnFileSave(*active);
        break;
    case CommandId::FileSaveAs:
        m_documents->OnFileSaveAs(*active);
        break;
    case CommandId::AppExit:
        // close() goes through the main window's close event, which asks about saving modified
        // projects.
        if (m_mainFrame)
            m_mainFrame->close();
        break;
    case CommandId::AppAbout:
        OnInfo();
        break;
    case CommandId::SettingsPrices:
        OnSettingsPrices();
        break;
    case CommandId::SettingsAddresses:
        OnSettingsAddresses();
        break;
    case CommandId::SettingsDefaults:
        OnSettingsDefaults();
        break;
    case CommandId::SettingsForms:
        OnSettingsForms();
        break;
    case CommandId::FilePrintSetup:
        m_dialogs.SetUpPrinter();
        break;
    case CommandId::HelpDocument:
        OnHelpDocument();
        break;
    case CommandId::StartScreen:
        OnStartScreen();
        break;
    default:
        if (m_documents)
            m_documents->OpenRecentFile(static_cast<std::size_t>(id - CommandId::FileMru1));
        break;
    }
    return true;
}

HostDocument* CPlavoraExeApp::LoadingDocument()
{
    return m_loadingDocument;
}

HostDocument* CPlavoraExeApp::ActiveDocument()
{
    return m_documents ? m_documents->ActiveDocument() : nullptr;
}

bool CPlavoraExeApp::CollectActiveSelection(std::vector<int>& positions)
{
    CChildFrame* frame = m_documents ? m_documents->ActiveFrame() : nullptr;
    // Returns false when no project window is active; otherwise the view fills positions.
    if (!frame)
        return false;
    frame->View().CollectSelectedPositions(positions);
    return true;
}

const CFunctionRegistry& CPlavoraExeApp::Registry() const
{
    return ExeRegistry();
}

int CPlavoraExeApp::ConvertLegacyProject(CMemStream& stream, CProjectData& project)
{
    // The legacy tables' location is taken from the program settings.
    return ReadLegacyProject(stream, project, LegacyTablesPath(m_settings));
}
