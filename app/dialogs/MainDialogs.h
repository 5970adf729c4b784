#pragma once

#include "core/position/UnitData.h"

#include <filesystem>
#include <functional>

class CColorScheme;
class CDiscountSettings;
class CProgramSettings;
class CProjectData;
class DocumentOpener;
class QWidget;

// The main program's settings and project dialogs, each shown modally over the active window with the
// program's colour scheme.
class MainDialogs {
public:
    struct Services {
        const CColorScheme& Scheme;
        // Where the lists take their column widths from.
        const CProgramSettings& Settings;
        // The folder of ItemNumbering.pdf, and what opens it.
        std::filesystem::path ProgramFolder;
        DocumentOpener& Opener;
        // The application's price-settings command, for "Einstellungen" of the project-information dialog.
        std::function<void()> RunPriceSettings;
        // Called after the numbering dialog changed the rules of the project.
        std::function<void(CProjectData&)> NumberingChanged;
    };

    explicit MainDialogs(Services services);

    // Dialog 131 on the project: true for OK, after which the project holds the edited texts and level.
    bool EditProjectInfo(CProjectData& project);
    // Dialog 174 on the project's numbering rules: true for OK.
    bool EditNumbering(CProjectData& project);
    // Dialog 158, its VAT box showing withVat: true for OK with the chosen price and VAT choice.
    bool ChoosePriceDisplay(int& price, bool& withVat);
    // Dialog 138 with the priced parts.
    void ShowProjectParts(const UnitDataArray& parts, bool hidePrices);
    // Dialog 153: true for OK, after which the settings and Discounts.ini hold the new values.
    bool EditPriceSettings(CDiscountSettings& discounts);
    // Dialogs 163 and 159: true for OK, after which the settings and Base.ini hold the new values.
    bool EditAddresses(CProgramSettings& settings);
    bool EditDefaults(CProgramSettings& settings);

private:
    static QWidget* Parent();

    Services m_services;
};
