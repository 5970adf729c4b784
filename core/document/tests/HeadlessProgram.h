#pragma once

#include "core/document/DocumentHost.h"
#include "core/document/ProjectDialogs.h"
#include "core/host/PlugInManager.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/prices/DiscountSettings.h"
#include "core/settings/ProgramSettings.h"

#include <vector>

// The main program without its windows, for tests and benchmarks of whole projects: the plug-ins of the built
// program folder loaded and the host functions registered as at the program's start, so that a document
// opened on it has every position rebuilt by its own plug-in. The process's function registry serves one
// program at a time.
class HeadlessProgram : public DocumentHost, public HostApplication {
public:
    // On the program folder of the build.
    HeadlessProgram();
    ~HeadlessProgram() override;
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // How many plug-ins loaded; four when the program folder is complete.
    std::size_t LoadedPlugIns() const { return m_plugIns.PlugIns().size(); }
    const CPlugInManager& PlugIns() const { return m_plugIns; }

    // DocumentHost.
    const CProgramSettings& ProgramSettings() const override { return m_settings; }
    const CDiscountSettings& DiscountSettings() const override { return m_discounts; }
    const CFunctionRegistry& Registry() const override;
    ProjectDialogs& Dialogs() override { return m_dialogs; }
    void SetLoadingDocument(CPlavoraExeDoc* document) override;
    int ConvertLegacyProject(CMemStream& stream, CProjectData& project) override;

    // The document that the host functions reach as the active window's once no document is being opened;
    // none unless a test sets one.
    void SetActiveDocument(CPlavoraExeDoc* document) { m_active = document; }

    // HostApplication.
    HostDocument* LoadingDocument() override;
    HostDocument* ActiveDocument() override;
    bool CollectActiveSelection(std::vector<int>&) override { return false; }

private:
    // No dialog is shown: the project information is left as it is.
    struct NoDialogs : ProjectDialogs {
        bool EditProjectInfo(CProjectData&) override { return true; }
        bool ChoosePriceDisplay(int&, bool&) override { return false; }
        void ShowProjectParts(const UnitDataArray&, bool) override {}
    };

    CProgramSettings m_settings;
    CDiscountSettings m_discounts;
    NoDialogs m_dialogs;
    CPlavoraExeDoc* m_loading = nullptr;
    CPlavoraExeDoc* m_active = nullptr;
    CHostFunctions m_hostFunctions;
    CPlugInManager m_plugIns;
};
