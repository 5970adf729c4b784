#pragma once

#include "app/AppDialogs.h"
#include "app/dialogs/MainDialogs.h"
#include "core/dialogs/NumberingHelp.h"

#include <memory>

class QPrinter;

class CPlavoraExeApp;

// The program's real dialogs, shown over the active window.
class StandardDialogs : public AppDialogs {
public:
    // The application whose colour scheme, settings and commands the settings and project dialogs use;
    // set before its start-up.
    void SetApplication(CPlavoraExeApp& application);

    int ShowStartScreen(const CEditionResources& edition) override;
    bool EditPriceSettings(CDiscountSettings& discounts) override;
    bool EditAddresses(CProgramSettings& settings) override;
    bool EditDefaults(CProgramSettings& settings) override;
    void EditForms() override;
    std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& folder,
                                                         const std::string& suggestedName) override;

    bool EditProjectInfo(CProjectData& project) override;
    bool ChoosePriceDisplay(int& price, bool& withVat) override;
    void ShowProjectParts(const UnitDataArray& parts, bool hidePrices) override;
    void ExportText(CPlavoraExeDoc& document) override;
    void ExportGaeb(CPlavoraExeDoc& document) override;
    void ExportExcel(CPlavoraExeDoc& document) override;
    void PrintProject(CPlavoraExeDoc& document, PrintMode mode) override;
    void SetUpPrinter() override;
    void ImportRaumplaner() override;

    StandardDialogs();
    ~StandardDialogs() override;

private:
    DesktopDocumentOpener m_opener;
    std::unique_ptr<MainDialogs> m_mainDialogs;
    CPlavoraExeApp* m_application = nullptr;
    // The printer set-up is kept from one print to the next.
    std::unique_ptr<QPrinter> m_printer;
};
