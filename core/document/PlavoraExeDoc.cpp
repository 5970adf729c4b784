/*
 * Implements the project document: creating, opening and saving a project, and the commands that
 * change how prices are shown or hand the document to the host's dialogs. Opening reads the whole
 * file into a memory stream and parses it, with a hook that sends files of the previous version to
 * the host for conversion. It then renumbers while the host functions act on this document. Views
 * are held as raw pointers and rebuilt on each refresh. Price display changes only refresh the
 * views and leave the modified flag alone.
 */
#include "core/document/PlavoraExeDoc.h"

#include "core/document/DocumentHost.h"
#include "core/document/DocumentView.h"
#include "core/document/PriceDisplayMode.h"
#include "core/document/ProjectDialogs.h"
#include "core/document/ProjectParts.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/PriceDisplay.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/stream/MemStream.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/MainStrings.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace {

// Ids in the main string table of the warnings for a failed open and a failed save.
constexpr int MsgOpenFailed = 61697;
constexpr int MsgSaveFailed = 61698;

void ReportFileFailure(int messageId)
{
    platform::ShowMessage(LoadMainString(messageId), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

// The document on which the host functions act while its positions are rebuilt, for as long as it lives.
class LoadingDocumentScope {
public:
    // Points the host at the document for this object's lifetime and resets it to null when the
    // scope ends, also when renumbering throws.
    LoadingDocumentScope(DocumentHost& host, CPlavoraExeDoc& document) : m_host(host)
    {
        m_host.SetLoadingDocument(&document);
    }
    ~LoadingDocumentScope() { m_host.SetLoadingDocument(nullptr); }
    LoadingDocumentScope(const LoadingDocumentScope&) = delete;
    LoadingDocumentScope& operator=(const LoadingDocumentScope&) = delete;

private:
    DocumentHost& m_host;
};

// A file of the previous program version is converted by the host: the conversion and its tables lie above
// the document.
LegacyProjectReader LegacyConversionOf(DocumentHost& host)
{
    // The lambda holds the host by reference, so the reader must not outlive the host.
    return [&host](CMemStream& old, CProjectData& project) { return host.ConvertLegacyProject(old, project); };
}

} // namespace

CPlavoraExeDoc::CPlavoraExeDoc(DocumentHost& host) : m_host(host) {}

bool CPlavoraExeDoc::OnNewDocument()
{
    // The mode and the numbering rule are set before the dialog opens; on cancel the method
    // returns false and the document is never marked modified.
    m_priceDisplayMode = m_host.ProgramSettings().StandardPriceMode;
    m_project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    if (!m_host.Dialogs().EditProjectInfo(m_project))
        return false;
    SetModifiedFlag();
    return true;
}

bool CPlavoraExeDoc::OnOpenDocument(const std::filesystem::path& path)
{
    try {
        CMemStream stream;
        if (!stream.LoadFromFile(path)) {
            ReportFileFailure(MsgOpenFailed);
            return false;
        }
        // Until ReadProjectFile succeeds the document counts as modified, and the flag is cleared
        // only after a successful read.
        SetModifiedFlag();
        m_priceDisplayMode = m_host.ProgramSettings().StandardPriceMode;
        if (!ReadProjectFile(std::move(stream), m_project, LegacyConversionOf(m_host)))
            return false;
        // The flag is cleared before renumbering, so whatever renumbering or the plug-ins do to
        // the flag is kept.
        m_modified = false;
        LoadingDocumentScope loading(m_host, *this);
        m_project.Renumber(1, m_host.Registry());
        return true;
    } catch (const std::bad_alloc&) {
        ReportFileFailure(MsgOpenFailed);
        return false;
    }
}

bool CPlavoraExeDoc::OnSaveDocument(const std::filesystem::path& path)
{
    try {
        CMemStream stream;
        WriteProjectFile(m_project, stream);
        // A view of the stream's own buffer, passed to the write without being copied.
        const std::string_view bytes(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
        if (!platform::WriteFileAtomic(path, bytes)) {
            ReportFileFailure(MsgSaveFailed);
            return false;
        }
    } catch (const std::bad_alloc&) {
        ReportFileFailure(MsgSaveFailed);
        return false;
    }
    // Cleared only after the write succeeded; on any failure the flag stays as it was.
    m_modified = false;
    return true;
}

void CPlavoraExeDoc::OnProjectInfo()
{
    if (m_host.Dialogs().EditProjectInfo(m_project))
        SetModifiedFlag();
    // The views are refreshed even when the dialog was cancelled.
    RefreshAllViews();
}

void CPlavoraExeDoc::OnPriceDisplayMode()
{
    if (m_host.ProgramSettings().SimplePriceModeSwitch != 0) {
        // With the simple switch, each command steps the mode at once, without a dialog.
        m_priceDisplayMode = PriceDisplayMode::NextSimpleMode(m_priceDisplayMode);
    } else {
        // The dialog opens with no price chosen and with the VAT box taken from the current mode's
        // VAT bit.
        int price = 0;
        bool withVat = (m_priceDisplayMode & PriceFlags::WithVat) != 0;
        if (!m_host.Dialogs().ChoosePriceDisplay(price, withVat))
            return;
        // For example, purchase price 2 with VAT becomes 2 + 8 = 10.
        m_priceDisplayMode = PriceDisplayMode::FromDialog(price, withVat);
    }
    RefreshAllViews();
}

void CPlavoraExeDoc::OnToggleVat()
{
    // While no price is shown, the command does nothing and no view is refreshed.
    if (!IsPriceShown(m_priceDisplayMode))
        return;
    // XOR flips only the VAT bit: 4 becomes 12, and 12 becomes 4.
    m_priceDisplayMode ^= PriceFlags::WithVat;
    RefreshAllViews();
}

void CPlavoraExeDoc::OnShowProjectParts()
{
    UnitDataArray parts;
    // When the parts cannot be collected, an internal error naming this file and line is shown and
    // no dialog opens.
    if (!CollectProjectParts(m_project, m_host.DiscountSettings(), m_priceDisplayMode, parts)) {
        ErrorMessage("PlavoraExeDoc", __LINE__);
        return;
    }
    m_host.Dialogs().ShowProjectParts(parts, !IsPriceShown(m_priceDisplayMode));
}

void CPlavoraExeDoc::OnExportText()
{
    m_host.Dialogs().ExportText(*this);
}

void CPlavoraExeDoc::OnExportGaeb()
{
    m_host.Dialogs().ExportGaeb(*this);
}

void CPlavoraExeDoc::OnExportExcel()
{
    m_host.Dialogs().ExportExcel(*this);
}

void CPlavoraExeDoc::OnImportRaumplaner()
{
    m_host.Dialogs().ImportRaumplaner();
}

void CPlavoraExeDoc::OnPrint(ProjectDialogs::PrintMode mode)
{
    m_host.Dialogs().PrintProject(*this, mode);
}

void CPlavoraExeDoc::AddView(DocumentView* view)
{
    // Duplicates are not checked: a view added twice is rebuilt twice, and std::erase in
    // RemoveView removes every copy.
    m_views.push_back(view);
}

void CPlavoraExeDoc::RemoveView(DocumentView* view)
{
    std::erase(m_views, view);
}

void CPlavoraExeDoc::RefreshAllViews()
{
    // Views are rebuilt in the order they were added.
    for (DocumentView* view : m_views)
        view->RebuildList();
}
