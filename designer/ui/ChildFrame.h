#pragma once

#include <QMdiSubWindow>

class CLayoutorDoc;
class CLayoutorView;
class DesignerDocuments;

// A template window inside the main window, holding one view of its document. It is shown maximized when it
// opens; closing the document's last window asks whether to save a modified template first.
class CChildFrame : public QMdiSubWindow {
public:
    CChildFrame(CLayoutorView& view, DesignerDocuments& documents);
    ~CChildFrame() override;

    CLayoutorDoc& Document() const;
    CLayoutorView& View() const { return m_view; }
    void ActivateFrame();
    void UpdateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CLayoutorView& m_view;
    DesignerDocuments& m_documents;
};
