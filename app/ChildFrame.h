#pragma once

#include <QMdiSubWindow>

class CPlavoraExeDoc;
class DocumentManager;
class ProjectView;

// The window of one project inside the main window, holding the project's view. It is always shown
// maximized; closing it asks whether to save a modified project first.
class CChildFrame : public QMdiSubWindow {
public:
    CChildFrame(CPlavoraExeDoc& document, ProjectView& view, DocumentManager& manager);
    // The view goes first, then the manager forgets the document.
    ~CChildFrame() override;

    CPlavoraExeDoc& Document() const { return m_document; }
    ProjectView& View() const { return m_view; }
    // Shows the window maximized, whatever state it was in, and makes it the active one.
    void ActivateFrame();
    // The window title from the document's title.
    void UpdateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CPlavoraExeDoc& m_document;
    ProjectView& m_view;
    DocumentManager& m_manager;
};
