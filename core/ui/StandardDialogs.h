#pragma once

#include "core/ui/AppDialogs.h"

// The program's real dialogs, shown over the active window. Settings and project dialogs that do not exist
// yet answer as if cancelled; a new project is then created without its project-information dialog.
class StandardDialogs : public AppDialogs {
public:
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
};
