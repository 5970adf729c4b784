#pragma once

#include "core/document/DocumentHost.h"
#include "core/document/DocumentView.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/document/ProjectDialogs.h"
#include "core/host/PlugInManager.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/listview/ListLines.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PrintRow.h"
#include "core/settings/ProgramSettings.h"

#include <memory>
#include <vector>

// The main program as far as project documents need it: the host functions, then the title, text-line
// and free-position plug-ins of the built program folder, loaded once per process in the program's order.
// Prices are shown as selling prices with VAT; questions are answered Yes until a target says otherwise. Its
// program data folder is ProgData in the scratch folder.
class FuzzApplication : public DocumentHost, public HostApplication {
public:
    static FuzzApplication& Instance();

    // A new document in the active window with a list view that rebuilds its rows on every refresh.
    CPlavoraExeDoc& NewDocument();
    // Closes every document.
    void CloseDocuments();
    // The rows the document's list view shows now.
    ListContent Rows(const CPlavoraExeDoc& document) const;
    // The project's print data, by positions and as single parts (merged and not), and its parts list; the rows
    // by positions.
    std::vector<PrintRow> PrintData(CPlavoraExeDoc& document) const;

    const CPlugInManager& PlugIns() const { return m_plugIns; }
    CHostFunctions& HostFunctions() { return m_hostFunctions; }

    // DocumentHost.
    const CProgramSettings& ProgramSettings() const override { return m_settings; }
    const CDiscountSettings& DiscountSettings() const override { return m_discounts; }
    const CFunctionRegistry& Registry() const override;
    ProjectDialogs& Dialogs() override { return m_dialogs; }
    void SetLoadingDocument(CPlavoraExeDoc* document) override { m_loading = document; }
    int ConvertLegacyProject(CMemStream& stream, CProjectData& project) override;

    // HostApplication.
    HostDocument* LoadingDocument() override { return m_loading; }
    HostDocument* ActiveDocument() override { return m_active; }
    bool CollectActiveSelection(std::vector<int>& positions) override;

private:
    FuzzApplication();

    // Dialogs that are cancelled at once; the parts list only makes its rows.
    struct CancelledDialogs : ProjectDialogs {
        bool EditProjectInfo(CProjectData&) override { return false; }
        bool ChoosePriceDisplay(int&, bool&) override { return false; }
        void ShowProjectParts(const UnitDataArray& parts, bool hidePrices) override;
    };
    struct ListView : DocumentView {
        ListView(const FuzzApplication& application, CPlavoraExeDoc& document);
        void RebuildList() override;
        const FuzzApplication& Application;
        CPlavoraExeDoc& Document;
        ListContent Content;
    };
    struct Window {
        std::unique_ptr<CPlavoraExeDoc> Document;
        std::unique_ptr<ListView> View;
    };

    CProgramSettings m_settings;
    CDiscountSettings m_discounts;
    CancelledDialogs m_dialogs;
    CHostFunctions m_hostFunctions;
    CPlugInManager m_plugIns;
    std::vector<Window> m_windows;
    CPlavoraExeDoc* m_loading = nullptr;
    CPlavoraExeDoc* m_active = nullptr;
};
