#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CPlavoraExeApp;
class CPlavoraExeDoc;
class QMdiArea;
class RecentFileList;

// Creates, opens, saves and closes the project documents, each shown in its own window of the main
// window's work area, and keeps the recent-file list.
class DocumentManager {
public:
    DocumentManager(CPlavoraExeApp& application, QMdiArea& area, RecentFileList& recentFiles);
    // Closes the remaining windows without asking.
    ~DocumentManager();
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;

    // A new project titled "Projekt" with a running number; none when its project dialog was cancelled, which
    // leaves the number to the next one.
    CPlavoraExeDoc* OnFileNew();
    // The project of the file, opened in a new window (or the window that shows it already); none when the
    // file was refused.
    CPlavoraExeDoc* OpenDocumentFile(const std::filesystem::path& path);
    // Opens a file of the recent-file list; an entry that cannot be opened leaves the list.
    CPlavoraExeDoc* OpenRecentFile(std::size_t index);
    // Saves under the project's file, asking for a name when it has none yet.
    bool OnFileSave(CPlavoraExeDoc& document);
    // Asks for a name in the projects folder and saves under it.
    bool OnFileSaveAs(CPlavoraExeDoc& document);
    // For a modified project asks "Änderungen in ... speichern?": Yes saves, No goes on, Cancel stops.
    // True when the project may be closed.
    bool SaveModified(CPlavoraExeDoc& document);
    bool SaveAllModified();
    // Closes the project's window after SaveModified; false when that stopped it.
    bool CloseDocument(CPlavoraExeDoc& document);

    // Called by a project window as it goes: the document goes with it.
    void FrameDestroyed(CPlavoraExeDoc& document);

    CPlavoraExeDoc* ActiveDocument() const;
    CChildFrame* ActiveFrame() const;
    CChildFrame* FrameOf(const CPlavoraExeDoc& document) const;
    std::vector<CPlavoraExeDoc*> Documents() const;

private:
    CPlavoraExeDoc* ShowInNewFrame(std::unique_ptr<CPlavoraExeDoc> document);
    bool DoSave(CPlavoraExeDoc& document, bool askForName);
    // The document's file and title become the path's, and the file heads the recent-file list.
    void SetPathName(CPlavoraExeDoc& document, const std::filesystem::path& path);

    CPlavoraExeApp& m_application;
    QMdiArea& m_area;
    RecentFileList& m_recentFiles;
    std::vector<std::unique_ptr<CPlavoraExeDoc>> m_documents;
    int m_untitledCount = 0;
};
