/*
 * Owns every open project document in m_documents and gives each its own CChildFrame in the work
 * area. A document's life ends with its frame: deleting a frame runs its destructor, which calls
 * FrameDestroyed and erases the document. New and opened documents reach the screen through
 * ShowInNewFrame, and saves go through DoSave. SetPathName keeps the path, the title, the frame
 * title and the recent-file list in step. Frames are found again by scanning the work area's
 * sub-windows for the one whose document matches.
 */
#include "app/DocumentManager.h"

#include "app/ChildFrame.h"
#include "app/PlavoraExeApp.h"
#include "app/ProjectFileFilter.h"
#include "app/ProjectViewFactory.h"
#include "app/listview/ProjectView.h"
#include "core/document/PlavoraExeDoc.h"
#include "platform/CodePage.h"
#include "widgets/shell/RecentFileList.h"
#include "widgets/shell/SaveChangesQuestion.h"

#include <QMdiArea>

#include <algorithm>
#include <system_error>

namespace {

constexpr const char* UntitledName = "Projekt";

// Only the last path element, passed through AnsiFromUtf8, is used; it serves as a title and as a
// suggested file name.
std::string AnsiFileName(const std::filesystem::path& path)
{
    return platform::AnsiFromUtf8(path.filename().string());
}

// The error_code overload turns a missing file or any other failure into false instead of
// throwing, so a document whose file has gone simply does not match.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

DocumentManager::DocumentManager(CPlavoraExeApp& application, QMdiArea& area, RecentFileList& recentFiles)
    : m_application(application), m_area(area), m_recentFiles(recentFiles)
{
}

// Each pass deletes the last document's frame, whose destructor erases that document through
// FrameDestroyed, so the vector shrinks. A document without a frame is popped directly, so the
// loop ends in both cases.
DocumentManager::~DocumentManager()
{
    while (!m_documents.empty()) {
        CChildFrame* frame = FrameOf(*m_documents.back());
        if (frame)
            delete frame;
        else
            m_documents.pop_back();
    }
}

CPlavoraExeDoc* DocumentManager::OnFileNew()
{
    auto document = std::make_unique<CPlavoraExeDoc>(m_application);
    // For example, after two projects were made the new one is titled "Projekt3"; if OnNewDocument
    // fails, the next attempt is offered "Projekt3" again.
    const int number = m_untitledCount + 1;
    document->SetTitle(UntitledName + std::to_string(number));
    if (!document->OnNewDocument())
        return nullptr;
    // Only a project that was made uses up its number.
    m_untitledCount = number;
    return ShowInNewFrame(std::move(document));
}

CPlavoraExeDoc* DocumentManager::OpenDocumentFile(const std::filesystem::path& path)
{
    // A document already showing the same file is brought forward and returned instead of being
    // opened twice. Files are compared by identity, so two spellings of one path match. Untitled
    // documents have an empty path and are skipped.
    for (const auto& open : m_documents) {
        if (!open->GetPathName().empty() && SameFile(open->GetPathName(), path)) {
            if (CChildFrame* frame = FrameOf(*open))
                frame->ActivateFrame();
            return open.get();
        }
    }
    auto document = std::make_unique<CPlavoraExeDoc>(m_application);
    if (!document->OnOpenDocument(path))
        return nullptr;
    // The path becomes the document's, and enters the recent-file list, only after a successful
    // open.
    SetPathName(*document, path);
    return ShowInNewFrame(std::move(document));
}

CPlavoraExeDoc* DocumentManager::OpenRecentFile(std::size_t index)
{
    // An index past the end of the list returns null and leaves the list untouched.
    if (index >= m_recentFiles.Files().size())
        return nullptr;
    CPlavoraExeDoc* document = OpenDocumentFile(m_recentFiles.Files()[index]);
    if (!document)
        m_recentFiles.Remove(index);
    return document;
}

bool DocumentManager::OnFileSave(CPlavoraExeDoc& document)
{
    return DoSave(document, false);
}

bool DocumentManager::OnFileSaveAs(CPlavoraExeDoc& document)
{
    return DoSave(document, true);
}

// A document is saved under its current path unless Save As was chosen or it has no path yet. In
// those cases the user is asked for a name in the projects folder. An untitled document is offered
// its title plus the project extension, a named one its current file name. A cancel returns false
// without saving, and the chosen name is passed through WithProjectExtension.
bool DocumentManager::DoSave(CPlavoraExeDoc& document, bool askForName)
{
    std::filesystem::path path = document.GetPathName();
    if (askForName || path.empty()) {
        const std::string suggested =
            path.empty() ? document.GetTitle() + ProjectFileExtension : AnsiFileName(path);
        const auto chosen = m_application.Dialogs().AskSaveFileName(m_application.ProjectsFolderPath(), suggested);
        if (!chosen)
            return false;
        path = WithProjectExtension(*chosen);
    }
    // The path, title and recent list change only after a successful save, and only when the path
    // differs, so a plain Save leaves the recent-file list as it is.
    if (!document.OnSaveDocument(path))
        return false;
    if (path != document.GetPathName())
        SetPathName(document, path);
    return true;
}

bool DocumentManager::SaveModified(CPlavoraExeDoc& document)
{
    if (!document.IsModified())
        return true;
    // The question names an untitled project by its title and a saved one by its full path.
    const std::string name = document.GetPathName().empty() ? document.GetTitle()
                                                             : platform::AnsiFromUtf8(document.GetPathName().string());
    return AskToSaveChanges(name, [&] { return OnFileSave(document); });
}

bool DocumentManager::SaveAllModified()
{
    // all_of stops at the first false, so after one project's Cancel the remaining projects are
    // not asked. It runs over a copy of the pointers made by Documents().
    return std::ranges::all_of(Documents(), [this](CPlavoraExeDoc* document) { return SaveModified(*document); });
}

bool DocumentManager::CloseDocument(CPlavoraExeDoc& document)
{
    if (!SaveModified(document))
        return false;
    // If the document has no frame, deleting null does nothing and the document stays open.
    // Otherwise the frame's destructor erases it, and the reference passed in must not be used
    // afterwards.
    delete FrameOf(document);
    return true;
}

void DocumentManager::FrameDestroyed(CPlavoraExeDoc& document)
{
    std::erase_if(m_documents, [&](const auto& open) { return open.get() == &document; });
}

CPlavoraExeDoc* DocumentManager::ActiveDocument() const
{
    CChildFrame* frame = ActiveFrame();
    return frame ? &frame->Document() : nullptr;
}

CChildFrame* DocumentManager::ActiveFrame() const
{
    // Null when no sub-window is active or when the active one is not a CChildFrame.
    return dynamic_cast<CChildFrame*>(m_area.currentSubWindow());
}

CChildFrame* DocumentManager::FrameOf(const CPlavoraExeDoc& document) const
{
    for (QMdiSubWindow* window : m_area.subWindowList()) {
        auto* frame = dynamic_cast<CChildFrame*>(window);
        if (frame && &frame->Document() == &document)
            return frame;
    }
    return nullptr;
}

std::vector<CPlavoraExeDoc*> DocumentManager::Documents() const
{
    std::vector<CPlavoraExeDoc*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

// The document moves into m_documents before its view and frame are made. The manager keeps
// ownership while the view and frame only hold references to it.
CPlavoraExeDoc* DocumentManager::ShowInNewFrame(std::unique_ptr<CPlavoraExeDoc> document)
{
    CPlavoraExeDoc& shown = *document;
    m_documents.push_back(std::move(document));
    ProjectView* view = CreateProjectView(shown, m_application, nullptr);
    auto* frame = new CChildFrame(shown, *view, *this);
    m_area.addSubWindow(frame);
    frame->ActivateFrame();
    return &shown;
}

void DocumentManager::SetPathName(CPlavoraExeDoc& document, const std::filesystem::path& path)
{
    document.SetPathName(path);
    document.SetTitle(AnsiFileName(path));
    if (CChildFrame* frame = FrameOf(document))
        frame->UpdateTitle();
    m_recentFiles.Add(path);
}
