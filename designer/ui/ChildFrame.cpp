/*
 * Puts one template view into a work-area subwindow that deletes itself once closed and takes its
 * title from DesignerDocuments. A close is accepted only when DesignerDocuments allows it. The
 * destructor deletes the view and then reports to DesignerDocuments, so the template can go with
 * its last window.
 */
#include "designer/ui/ChildFrame.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/DesignerDocuments.h"
#include "designer/ui/LayoutorView.h"
#include "platform/QtText.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(CLayoutorView& view, DesignerDocuments& documents) : m_view(view), m_documents(documents)
{
    // An accepted close deletes the frame, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(&view);
    UpdateTitle();
}

CChildFrame::~CChildFrame()
{
    // The document is reached through the view, so it is fetched before the view is deleted.
    CLayoutorDoc& document = Document();
    delete widget();
    m_documents.FrameDestroyed(*this, document);
}

CLayoutorDoc& CChildFrame::Document() const
{
    return m_view.Document();
}

void CChildFrame::ActivateFrame()
{
    showMaximized();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CChildFrame::UpdateTitle()
{
    setWindowTitle(platform::FromAnsi(m_documents.WindowTitle(*this)));
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_documents.CanCloseFrame(*this))
        event->accept();
    else
        event->ignore();
}
