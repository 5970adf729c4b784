#pragma once

#include "designer/view/DesignerState.h"
#include "widgets/shell/RecentFileList.h"

#include <QStringList>

#include <memory>

class CMainFrame;
class DesignerDialogs;
class DesignerDocuments;
class FieldDialogs;
class ShellFileDialogs;

// The designer's application object: the editing state that all windows share (current page, edit mode,
// default font), the main window and the templates, the start from the command line and the commands of
// the dialog bar.
class CLayoutorApp {
public:
    // The dialogs are not owned; tests pass scripted ones.
    CLayoutorApp(DesignerDialogs& dialogs, FieldDialogs& fieldDialogs, ShellFileDialogs& fileDialogs);
    ~CLayoutorApp();
    CLayoutorApp(const CLayoutorApp&) = delete;
    CLayoutorApp& operator=(const CLayoutorApp&) = delete;

    // Creates the main window, then opens the template named by the first argument after the program
    // (a path without a file becomes a standard template bound to it) or makes a new one, and shows the
    // window. False when the named file was refused: the program ends.
    bool InitInstance(const QStringList& arguments);

    DesignerState& State() { return m_state; }
    CMainFrame& MainFrame() const { return *m_mainFrame; }
    DesignerDocuments& Documents() const { return *m_documents; }
    RecentFileList& RecentFiles() { return m_recentFiles; }

    // Dialog-bar commands.
    void SetCurrentSite(Site site);
    void SetEditMode(EditMode mode);
    // Every open template's zoom changed by the step, its views resized and redrawn.
    void ZoomAllDocuments(double step);
    // The active template's sheet and work-area dialogs.
    void OnSheetSettings();
    void OnWorkArea();
    void OnAppAbout();

private:
    DesignerState m_state;
    DesignerDialogs& m_dialogs;
    FieldDialogs& m_fieldDialogs;
    ShellFileDialogs& m_fileDialogs;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<DesignerDocuments> m_documents;
};
