#pragma once

#include "core/document/ProjectDialogs.h"

#include <filesystem>
#include <optional>
#include <string>

class CDiscountSettings;
class CEditionResources;
class CProgramSettings;

// The modal windows that start-up, the application's commands and the document manager open, behind an
// interface so that tests drive the program without them. StandardDialogs shows the real ones.
class AppDialogs : public ProjectDialogs {
public:
    // The edition's start screen: 10 new project, 11 open a project, 12 quit; anything else does nothing.
    virtual int ShowStartScreen(const CEditionResources& edition) = 0;
    // The price settings on the discount table, VAT and currency; true for OK, after which the settings and
    // Discounts.ini hold the new values.
    virtual bool EditPriceSettings(CDiscountSettings& discounts) = 0;
    // The addresses and the start-up defaults on the program settings; true for OK (Base.ini written).
    virtual bool EditAddresses(CProgramSettings& settings) = 0;
    virtual bool EditDefaults(CProgramSettings& settings) = 0;
    // The form list.
    virtual void EditForms() = 0;
    // The printer set-up that the next prints use.
    virtual void SetUpPrinter() {}
    // A project file to open, the dialog starting in the folder; none when cancelled.
    virtual std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& folder) = 0;
    // The file to save a project as, offering the name (Windows-1252) in the folder; none when cancelled.
    virtual std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& folder,
                                                                 const std::string& suggestedName) = 0;
};
