#pragma once

#include "app/AppDialogs.h"
#include "app/editionui/EditionPictures.h"
#include "core/colors/ColorScheme.h"
#include "core/document/DocumentHost.h"
#include "core/edition/EditionResources.h"
#include "core/host/PlugInManager.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/prices/DiscountSettings.h"
#include "core/settings/ProgramSettings.h"
#include "widgets/shell/CommandTarget.h"
#include "widgets/shell/RecentFileList.h"

#include <filesystem>
#include <memory>
#include <string>

class CMainFrame;
class DocumentManager;

// The main program's application object: it owns the settings, the edition data, the plug-ins and the
// function registry for the whole run, starts the program in a fixed order, carries the program-wide
// commands and unloads the plug-ins at the end. Construct it after the QApplication.
class CPlavoraExeApp : public HostApplication, public DocumentHost, public CommandTarget {
public:
    // The program folder and the base name of the program's file decide where the edition library, the
    // language module and every data folder are found. Empties the function registry and registers the
    // host functions; the dialogs are not owned.
    CPlavoraExeApp(std::filesystem::path programFolder, std::string exeBaseName, AppDialogs& dialogs);
    ~CPlavoraExeApp() override;
    CPlavoraExeApp(const CPlavoraExeApp&) = delete;
    CPlavoraExeApp& operator=(const CPlavoraExeApp&) = delete;

    // Start-up: language module, edition data, settings, main window, plug-ins, their new discount groups,
    // the VAT check, the start screen. False ends the program (edition library missing, or "quit" chosen
    // on the start screen); ExitInstance must run in either case.
    bool InitInstance();
    // Closes the project windows and the main window, then unloads the plug-ins.
    void ExitInstance();

    // Application commands.
    void OnFileNew();
    void OnOpenProject();
    void OnStartScreen();
    void OnSettingsPrices();
    void OnSettingsAddresses();
    void OnSettingsDefaults();
    void OnSettingsForms();
    void OnHelpDocument();
    void OnInfo();
    // Adds the discount groups the plug-ins report and the settings do not know yet, then has the user set
    // their factors.
    void AddNewDiscountGroups();

    // Runs a command of the menus or the tool bar: the active project's view first, then its document, then
    // the application. Enabled when one of them has a handler.
    bool RouteCommand(int id);
    bool IsCommandEnabled(int id) const;
    bool HandlesCommand(int id) const override;
    bool OnCommand(int id) override;

    // HostApplication and DocumentHost.
    HostDocument* LoadingDocument() override;
    HostDocument* ActiveDocument() override;
    bool CollectActiveSelection(std::vector<int>& positions) override;
    const CDiscountSettings& DiscountSettings() const override { return m_discounts; }
    const CProgramSettings& ProgramSettings() const override { return m_settings; }
    const CFunctionRegistry& Registry() const override;
    AppDialogs& Dialogs() override { return m_dialogs; }
    void SetLoadingDocument(CPlavoraExeDoc* document) override { m_loadingDocument = document; }
    int ConvertLegacyProject(CMemStream& stream, CProjectData& project) override;

    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }
    const std::string& ExeBaseName() const { return m_exeBaseName; }
    std::filesystem::path ProjectsFolderPath() const;
    const CEditionResources& Edition() const { return m_edition; }
    // The price-display pictures of the Resource folder.
    const CEditionPictures& Pictures() const { return m_pictures; }
    const CColorScheme& ColorScheme() const { return m_colorScheme; }
    CProgramSettings& Settings() { return m_settings; }
    CDiscountSettings& Discounts() { return m_discounts; }
    const CPlugInManager& PlugIns() const { return m_plugIns; }
    // The functions the plug-ins call, for the room-plan import, which calls them directly.
    CHostFunctions& HostFunctions() { return m_hostFunctions; }
    RecentFileList& RecentFiles() { return m_recentFiles; }
    // Null before start-up created them and after ExitInstance.
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    DocumentManager* Documents() const { return m_documents.get(); }

private:
    void LoadLanguageModule();
    void ReadSettings();
    void CreateMainFrame();
    void LoadPlugIns();
    void CheckVat();
    bool RunStartScreenAnswer(int answer);
    void RefreshAllDocuments();
    bool RunDocumentCommand(int id);

    CDiscountSettings m_discounts;
    CColorScheme m_colorScheme;
    CPlavoraExeDoc* m_loadingDocument = nullptr;
    CEditionResources m_edition;
    CEditionPictures m_pictures;
    CPlugInManager m_plugIns;
    CHostFunctions m_hostFunctions;
    std::filesystem::path m_programFolder;
    std::string m_exeBaseName;
    CProgramSettings m_settings;
    AppDialogs& m_dialogs;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<DocumentManager> m_documents;
};
