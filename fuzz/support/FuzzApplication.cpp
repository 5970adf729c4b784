/*
 * Builds one process-wide host that documents call back into for settings, discounts, the function
 * registry, dialogs and legacy conversion. It also serves the plug-ins' host functions with the
 * loading and active document. Construction answers questions Yes, sets prices, empties and fills
 * the registry, then loads three plug-ins in a fixed order. Targets create documents with
 * NewDocument, optionally run PrintData, and must call CloseDocuments, which drops every window
 * and clears the loading and active pointers.
 */
#include "fuzz/support/FuzzApplication.h"

#include "core/dialogs/PartsListRows.h"
#include "core/host/FunctionRegistry.h"
#include "core/printdata/PrintDataBuilder.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/ScratchFolder.h"
#include "import/legacy/LegacyProject.h"
#include "import/legacy/LegacyTables.h"

#include <filesystem>

namespace {

// The bits 4 and 8 together, value 12. The constructor uses this as the standard price mode, and
// NewDocument uses it as every document's display mode.
constexpr int kSellingPriceWithVat = 4 | 8;

} // namespace

FuzzApplication& FuzzApplication::Instance()
{
    // A function-local static is built on the first call only, so the constructor and the plug-in
    // loading run once per process.
    static FuzzApplication application;
    return application;
}

// m_hostFunctions is declared after m_settings, m_discounts and m_dialogs, so those members
// already exist when it takes *this.
FuzzApplication::FuzzApplication() : m_hostFunctions(*this, ExeRegistry())
{
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    m_settings.StandardPriceMode = kSellingPriceWithVat;
    m_settings.SetLocation(ScratchFolder() / "ProgData", "Base.ini");
    m_discounts.Tax = 19.0;
    m_discounts.Currency = "EUR";

    // The registry is emptied before the host functions register, so what the plug-ins load
    // against holds only this host's entries.
    ExeRegistry().RemoveAll();
    m_hostFunctions.Register();
    const std::filesystem::path folder = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";
    m_plugIns.LoadPlugInDll(folder / "Kapstan.so", m_plugIns.TitlePlugInNr);
    m_plugIns.LoadPlugInDll(folder / "Skribo.so", m_plugIns.TextPlugInNr);
    m_plugIns.LoadPlugInDll(folder / "Falbor.so", m_plugIns.FreePlugInNr);
}

const CFunctionRegistry& FuzzApplication::Registry() const
{
    return ExeRegistry();
}

int FuzzApplication::ConvertLegacyProject(CMemStream& stream, CProjectData& project)
{
    return ReadLegacyProject(stream, project, LegacyTablesPath(m_settings));
}

CPlavoraExeDoc& FuzzApplication::NewDocument()
{
    // Window owns its document and view through unique_ptr, so growing m_windows moves pointers
    // only. The returned reference stays valid until CloseDocuments.
    Window& window = m_windows.emplace_back();
    window.Document = std::make_unique<CPlavoraExeDoc>(*this);
    window.Document->SetPriceDisplayMode(kSellingPriceWithVat);
    // The view keeps references to this host and the document, so it must not outlive the window
    // that owns both.
    window.View = std::make_unique<ListView>(*this, *window.Document);
    window.Document->AddView(window.View.get());
    // The newest document becomes the active one for the host functions.
    m_active = window.Document.get();
    return *window.Document;
}

void FuzzApplication::CloseDocuments()
{
    // Destroying the windows frees every document and view. The raw pointers are reset so they do
    // not point at them afterwards.
    m_windows.clear();
    m_active = nullptr;
    m_loading = nullptr;
}

ListContent FuzzApplication::Rows(const CPlavoraExeDoc& document) const
{
    return BuildListContent(document.ProjectData(), m_discounts, document.GetPriceDisplayMode());
}

std::vector<PrintRow> FuzzApplication::PrintData(CPlavoraExeDoc& document) const
{
    const CPrintDataBuilder builder(document.ProjectData(), m_discounts);
    std::vector<PrintRow> positionRows;
    std::vector<ExportRow> exportRows;
    std::vector<PriceGroupSum> sums;
    double total = 0;
    const int priceFlags = document.GetPriceDisplayMode();
    builder.CreatePrintPositionData(positionRows, priceFlags, total, &exportRows, &sums);
    std::vector<PrintRow> partRows;
    // Two passes, without and then with merging. The merge flag is passed as its own value, its
    // inverse, and its value again. The export rows and sums are cleared before each pass.
    for (const bool merge : {false, true}) {
        exportRows.clear();
        sums.clear();
        builder.CreatePrintDataUnits(partRows, priceFlags, total, merge, !merge, &exportRows, &sums, merge);
    }
    // Runs the document's parts-list command after the print data.
    document.OnShowProjectParts();
    return positionRows;
}

bool FuzzApplication::CollectActiveSelection(std::vector<int>& positions)
{
    // With no active document there is nothing to select; otherwise every position is selected, so
    // 3 positions give {0, 1, 2}.
    if (m_active == nullptr)
        return false;
    positions.clear();
    for (std::size_t i = 0; i < m_active->ProjectData().GetCount(); ++i)
        positions.push_back(static_cast<int>(i));
    return true;
}

FuzzApplication::ListView::ListView(const FuzzApplication& application, CPlavoraExeDoc& document)
    : Application(application), Document(document)
{
}

void FuzzApplication::CancelledDialogs::ShowProjectParts(const UnitDataArray& parts, bool hidePrices)
{
    // The rows are built and then discarded, because no dialog is shown.
    MakePartsListRows(parts, hidePrices);
}

void FuzzApplication::ListView::RebuildList()
{
    // Each rebuild replaces the whole content with the document's current rows.
    Content = Application.Rows(Document);
}
