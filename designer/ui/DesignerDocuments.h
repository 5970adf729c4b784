#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CLayoutorDoc;
class FieldDialogs;
class QMdiArea;
class RecentFileList;
class ShellFileDialogs;
struct DesignerState;

// Creates, opens, saves and closes the templates, each shown in one or more windows of the main window's
// work area, and keeps the recent-file list.
class DesignerDocuments {
public:
    DesignerDocuments(QMdiArea& area, const DesignerState& state, FieldDialogs& fieldDialogs,
                      ShellFileDialogs& fileDialogs, RecentFileList& recentFiles);
    // Closes the remaining windows without asking.
    ~DesignerDocuments();
    DesignerDocuments(const DesignerDocuments&) = delete;
    DesignerDocuments& operator=(const DesignerDocuments&) = delete;

    // A standard template titled "Formular" with a running number.
    CLayoutorDoc* OnFileNew();
    // Asks for a template file and opens it.
    CLayoutorDoc* OnFileOpen();
    // The template of the file (its window when it is open already); a path without a file becomes a standard
    // template bound to it. None when the file was refused.
    CLayoutorDoc* OpenDocumentFile(const std::filesystem::path& path);
    // An entry that cannot be opened leaves the recent-file list.
    CLayoutorDoc* OpenRecentFile(std::size_t index);
    // Saves under the template's file, asking for a name when it has none yet.
    bool OnFileSave(CLayoutorDoc& document);
    bool OnFileSaveAs(CLayoutorDoc& document);
    // For a modified template asks "Änderungen in ... speichern?": Yes saves, No goes on, Cancel stops.
    bool SaveModified(CLayoutorDoc& document);
    bool SaveAllModified();
    // Closes every window of the template after SaveModified; false when that stopped it.
    bool CloseDocument(CLayoutorDoc& document);
    // Another window on the template.
    void OnNewWindow(CLayoutorDoc& document);

    // Called by a window as it is closed: the last window of a template asks SaveModified.
    bool CanCloseFrame(CChildFrame& frame);
    // Called by a window as it goes: the template goes with its last window.
    void FrameDestroyed(const CChildFrame& frame, const CLayoutorDoc& document);
    // The window's title: the template's, numbered ":1", ":2" ... while it has several windows.
    std::string WindowTitle(const CChildFrame& frame) const;

    CLayoutorDoc* ActiveDocument() const;
    std::vector<CLayoutorDoc*> Documents() const;
    std::vector<CChildFrame*> FramesOf(const CLayoutorDoc& document) const;

private:
    CLayoutorDoc* ShowInNewFrame(std::unique_ptr<CLayoutorDoc> document);
    void AddFrame(CLayoutorDoc& document);
    void UpdateTitles(const CLayoutorDoc& document);
    bool DoSave(CLayoutorDoc& document, bool askForName);
    void SetPathName(CLayoutorDoc& document, const std::filesystem::path& path);

    QMdiArea& m_area;
    const DesignerState& m_state;
    FieldDialogs& m_fieldDialogs;
    ShellFileDialogs& m_fileDialogs;
    RecentFileList& m_recentFiles;
    std::vector<std::unique_ptr<CLayoutorDoc>> m_documents;
    int m_untitledCount = 0;
    const CChildFrame* m_closingFrame = nullptr; // left out of FramesOf while it goes
};
