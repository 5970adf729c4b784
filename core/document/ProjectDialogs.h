#pragma once

#include "core/position/UnitData.h"

class CPlavoraExeDoc;
class CProjectData;

// The modal dialogs that the document's commands open, behind an interface so that the document's logic is
// tested without them.
class ProjectDialogs {
public:
    virtual ~ProjectDialogs() = default;

    // The project-information dialog on the project data, which it changes on OK: true for OK.
    virtual bool EditProjectInfo(CProjectData& project) = 0;
    // The price display dialog, its VAT box showing withVat: true for OK with the chosen price (0 none,
    // 1 list, 2 purchase, 4 selling price) and the box as it was left.
    virtual bool ChoosePriceDisplay(int& price, bool& withVat) = 0;
    // The list of the project's single parts, priced in their ListPrice; no prices when hidePrices.
    virtual void ShowProjectParts(const UnitDataArray& parts, bool hidePrices) = 0;

    // The output of a project, each through a form of the form list: the text, GAEB and Excel export dialogs, and
    // printing with the print dialog, at once, or in the preview.
    enum class PrintMode { WithDialog, Direct, Preview };
    virtual void ExportText(CPlavoraExeDoc&) {}
    virtual void ExportGaeb(CPlavoraExeDoc&) {}
    virtual void ExportExcel(CPlavoraExeDoc&) {}
    virtual void PrintProject(CPlavoraExeDoc&, PrintMode) {}
    // The room-plan import, which adds its positions to the project of the active window.
    virtual void ImportRaumplaner() {}
};
