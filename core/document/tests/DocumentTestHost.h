/*
 * Test doubles for a document's host. ScriptedProjectDialogs answers each dialog as its public
 * fields say and records what it was shown. TestDocumentHost hands out its own settings,
 * discounts, registry and dialogs, and keeps the document last set as loading. CountingView counts
 * list rebuilds. A test sets the fields before acting and reads them afterwards; nothing is reset
 * between calls, so counters add up over a whole test.
 */
#pragma once

#include "core/document/DocumentHost.h"
#include "core/document/DocumentView.h"
#include "core/document/ProjectDialogs.h"
#include "core/host/FunctionRegistry.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

// Dialogs that answer as a test tells them and remember what they were shown.
struct ScriptedProjectDialogs : ProjectDialogs {
    bool EditProjectInfo(CProjectData& project) override
    {
        ++projectInfoShown;
        // On OK the project number is overwritten, so a project saved and reopened afterwards
        // carries this text instead of its own.
        if (projectInfoOk)
            project.ProjectNr = "from the dialog";
        return projectInfoOk;
    }
    bool ChoosePriceDisplay(int& price, bool& withVat) override
    {
        // Recorded before the cancel check, so a test sees the VAT flag the document offered even
        // when the dialog is cancelled.
        shownWithVat = withVat;
        if (!priceChoice)
            return false;
        std::tie(price, withVat) = *priceChoice;
        return true;
    }
    void ShowProjectParts(const UnitDataArray& parts, bool hidePrices) override
    {
        shownParts = parts;
        partsHidePrices = hidePrices;
        ++partsShown;
    }

    bool projectInfoOk = true;
    int projectInfoShown = 0;
    std::optional<std::pair<int, bool>> priceChoice; // none: cancelled
    std::optional<bool> shownWithVat;
    UnitDataArray shownParts;
    bool partsHidePrices = false;
    int partsShown = 0;
};

struct TestDocumentHost : DocumentHost {
    const CProgramSettings& ProgramSettings() const override { return settings; }
    const CDiscountSettings& DiscountSettings() const override { return discounts; }
    const CFunctionRegistry& Registry() const override { return registry; }
    ProjectDialogs& Dialogs() override { return dialogs; }
    void SetLoadingDocument(CPlavoraExeDoc* document) override { loading = document; }
    // The test host never converts older files; reaching this fails the running test and returns
    // 0.
    int ConvertLegacyProject(CMemStream&, CProjectData&) override
    {
        ADD_FAILURE() << "no file of the previous version is opened here";
        return 0;
    }

    CProgramSettings settings;
    CDiscountSettings discounts;
    CFunctionRegistry registry;
    ScriptedProjectDialogs dialogs;
    CPlavoraExeDoc* loading = nullptr;
};

struct CountingView : DocumentView {
    void RebuildList() override { ++rebuilt; }
    int rebuilt = 0;
};
