/*
 * Owns every open template and creates, finds, titles and deletes the work-area windows that show
 * them. Each window reports back as it closes (CanCloseFrame) and as it is destroyed
 * (FrameDestroyed). The template is dropped when its last window goes. Paths that are opened or
 * saved under a new name go to the recent-file list, and the templates' titles follow their file
 * names.
 */
#include "designer/ui/DesignerDocuments.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/ChildFrame.h"
#include "designer/ui/LayoutorView.h"
#include "designer/ui/ShellFileDialogs.h"
#include "platform/Files.h"
#include "widgets/shell/RecentFileList.h"
#include "widgets/shell/SaveChangesQuestion.h"

#include <QMdiArea>

#include <algorithm>
#include <system_error>

namespace {

constexpr const char* UntitledName = "Formular";
constexpr const char* TemplateExtension = ".tp1";

// A template bound to a file that does not exist yet is compared by its path.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // The error_code overloads keep a missing file from throwing, and equivalent then gives false.
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    // Otherwise the absolute, normalized paths are compared, so "dir/./a.tp1" and "dir/a.tp1"
    // match.
    return std::filesystem::absolute(a, error).lexically_normal() == std::filesystem::absolute(b, error).lexically_normal();
}

} // namespace

DesignerDocuments::DesignerDocuments(QMdiArea& area, const DesignerState& state, FieldDialogs& fieldDialogs,
                                     ShellFileDialogs& fileDialogs, RecentFileList& recentFiles)
    : m_area(area), m_state(state), m_fieldDialogs(fieldDialogs), m_fileDialogs(fileDialogs), m_recentFiles(recentFiles)
{
}

DesignerDocuments::~DesignerDocuments()
{
    // subWindowList returns a copy, so deleting is safe here. Each frame's destructor calls
    // FrameDestroyed, which erases its template, and nothing asks to save.
    for (QMdiSubWindow* window : m_area.subWindowList())
        if (auto* frame = dynamic_cast<CChildFrame*>(window))
            delete frame;
}

CLayoutorDoc* DesignerDocuments::OnFileNew()
{
    auto document = std::make_unique<CLayoutorDoc>();
    // The counter grows before it is used, so the first template is "Formular1", and numbers are
    // never reused even after a template closes.
    document->SetTitle(UntitledName + std::to_string(++m_untitledCount));
    document->OnNewDocument();
    return ShowInNewFrame(std::move(document));
}

CLayoutorDoc* DesignerDocuments::OnFileOpen()
{
    const auto path = m_fileDialogs.AskOpenFileName();
    return path ? OpenDocumentFile(*path) : nullptr;
}

CLayoutorDoc* DesignerDocuments::OpenDocumentFile(const std::filesystem::path& path)
{
    // Untitled templates are skipped. A file that is already open brings its first window forward
    // and returns the same template instead of loading the file twice.
    for (const auto& open : m_documents) {
        if (!open->GetPathName().empty() && SameFile(open->GetPathName(), path)) {
            if (const auto frames = FramesOf(*open); !frames.empty())
                frames.front()->ActivateFrame();
            return open.get();
        }
    }
    auto document = std::make_unique<CLayoutorDoc>();
    // A refused file leaves with the unique_ptr, and nothing is added.
    if (!document->OnOpenDocument(path))
        return nullptr;
    CLayoutorDoc& shown = *document;
    // The path is set before any window exists, so UpdateTitles finds nothing to update. The new
    // frame reads the file-name title in its constructor.
    SetPathName(shown, path);
    return ShowInNewFrame(std::move(document));
}

CLayoutorDoc* DesignerDocuments::OpenRecentFile(std::size_t index)
{
    // An out-of-range index returns null and leaves the list alone.
    if (index >= m_recentFiles.Files().size())
        return nullptr;
    CLayoutorDoc* document = OpenDocumentFile(m_recentFiles.Files()[index]);
    // This only happens when opening fails, because an entry whose template is already open
    // returns that template and stays in the list.
    if (!document)
        m_recentFiles.Remove(index);
    return document;
}

bool DesignerDocuments::OnFileSave(CLayoutorDoc& document)
{
    return DoSave(document, false);
}

bool DesignerDocuments::OnFileSaveAs(CLayoutorDoc& document)
{
    return DoSave(document, true);
}

bool DesignerDocuments::DoSave(CLayoutorDoc& document, bool askForName)
{
    std::filesystem::path path = document.GetPathName();
    // Save As, or a template without a file, asks for a name. An untitled "Formular1" suggests
    // "Formular1.tp1"; otherwise the current path is suggested.
    if (askForName || path.empty()) {
        const std::filesystem::path suggested =
            path.empty() ? platform::PathFromAnsi(document.GetTitle() + TemplateExtension) : path;
        const auto chosen = m_fileDialogs.AskSaveFileName(suggested);
        if (!chosen)
            return false;
        path = *chosen;
    }
    // A failed save keeps the old path and title.
    if (!document.OnSaveDocument(path))
        return false;
    // Only a new path renames the template and enters the recent-file list, so a plain save leaves
    // that list alone.
    if (path != document.GetPathName())
        SetPathName(document, path);
    return true;
}

bool DesignerDocuments::SaveModified(CLayoutorDoc& document)
{
    if (!document.IsModified())
        return true;
    // The question shows the full path once the template has a file, and its title before that.
    const std::string name =
        document.GetPathName().empty() ? document.GetTitle() : platform::AnsiFromPath(document.GetPathName());
    return AskToSaveChanges(name, [&] { return OnFileSave(document); });
}

bool DesignerDocuments::SaveAllModified()
{
    // all_of stops at the first false, so no template after a cancelled one is asked.
    return std::ranges::all_of(Documents(), [this](CLayoutorDoc* document) { return SaveModified(*document); });
}

bool DesignerDocuments::CloseDocument(CLayoutorDoc& document)
{
    if (!SaveModified(document))
        return false;
    // Deleting the frames directly skips closeEvent, so the user is not asked again. The last
    // frame's destructor erases the template.
    for (CChildFrame* frame : FramesOf(document))
        delete frame;
    return true;
}

void DesignerDocuments::OnNewWindow(CLayoutorDoc& document)
{
    AddFrame(document);
    UpdateTitles(document);
}

bool DesignerDocuments::CanCloseFrame(CChildFrame& frame)
{
    // Only the last window of a template asks. While other windows remain, a close goes ahead
    // silently.
    return FramesOf(frame.Document()).size() > 1 || SaveModified(frame.Document());
}

void DesignerDocuments::FrameDestroyed(const CChildFrame& frame, const CLayoutorDoc& document)
{
    // The frame is still listed by the area while its destructor runs. Marking it keeps it out of
    // the count and the numbering, so windows ":1 :2 :3" become ":1 :2" after ":2" closes.
    m_closingFrame = &frame;
    const bool lastFrame = FramesOf(document).empty();
    if (!lastFrame)
        UpdateTitles(document);
    m_closingFrame = nullptr;
    if (lastFrame)
        std::erase_if(m_documents, [&](const auto& open) { return open.get() == &document; });
}

std::string DesignerDocuments::WindowTitle(const CChildFrame& frame) const
{
    const std::vector<CChildFrame*> frames = FramesOf(frame.Document());
    const std::string& title = frame.Document().GetTitle();
    // A single window shows the plain title. With two windows, the second in creation order shows,
    // for example, "Formular1:2".
    if (frames.size() < 2)
        return title;
    const auto at = std::find(frames.begin(), frames.end(), &frame);
    return title + ":" + std::to_string(at - frames.begin() + 1);
}

CLayoutorDoc* DesignerDocuments::ActiveDocument() const
{
    // Null when no window is active or the active one is not a template window.
    auto* frame = dynamic_cast<CChildFrame*>(m_area.currentSubWindow());
    return frame ? &frame->Document() : nullptr;
}

std::vector<CLayoutorDoc*> DesignerDocuments::Documents() const
{
    std::vector<CLayoutorDoc*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

std::vector<CChildFrame*> DesignerDocuments::FramesOf(const CLayoutorDoc& document) const
{
    std::vector<CChildFrame*> frames;
    // Creation order keeps the numbering stable when windows are activated in any order.
    for (QMdiSubWindow* window : m_area.subWindowList(QMdiArea::CreationOrder)) {
        auto* frame = dynamic_cast<CChildFrame*>(window);
        if (frame && frame != m_closingFrame && &frame->Document() == &document)
            frames.push_back(frame);
    }
    return frames;
}

CLayoutorDoc* DesignerDocuments::ShowInNewFrame(std::unique_ptr<CLayoutorDoc> document)
{
    CLayoutorDoc& shown = *document;
    // The template is owned before its first frame exists, so that frame's destructor can find it
    // and erase it.
    m_documents.push_back(std::move(document));
    AddFrame(shown);
    return &shown;
}

void DesignerDocuments::AddFrame(CLayoutorDoc& document)
{
    // The frame deletes this view in its destructor and deletes itself on close.
    auto* view = new CLayoutorView(document, m_state, m_fieldDialogs);
    auto* frame = new CChildFrame(*view, *this);
    m_area.addSubWindow(frame);
    frame->ActivateFrame();
}

void DesignerDocuments::UpdateTitles(const CLayoutorDoc& document)
{
    for (CChildFrame* frame : FramesOf(document))
        frame->UpdateTitle();
}

void DesignerDocuments::SetPathName(CLayoutorDoc& document, const std::filesystem::path& path)
{
    document.SetPathName(path);
    // The title becomes the file name alone: "dir/a.tp1" gives "a.tp1".
    document.SetTitle(platform::AnsiFromPath(path.filename()));
    UpdateTitles(document);
    m_recentFiles.Add(path);
}
