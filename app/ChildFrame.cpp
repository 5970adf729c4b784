/*
 * Wraps one project's view in a work-area window that deletes itself once a close is accepted.
 * Closing first asks the document manager about saving. Destruction deletes the view's widget and
 * then tells the manager, which drops the document.
 */
#include "app/ChildFrame.h"

#include "app/DocumentManager.h"
#include "app/listview/ProjectView.h"
#include "core/document/PlavoraExeDoc.h"
#include "platform/QtText.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(CPlavoraExeDoc& document, ProjectView& view, DocumentManager& manager)
    : m_document(document), m_view(view), m_manager(manager)
{
    // Without this an accepted close would only hide the frame, and the document would stay in the
    // manager.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view.Widget());
    UpdateTitle();
}

CChildFrame::~CChildFrame()
{
    // The widget goes before FrameDestroyed, because that call destroys the document the view was
    // showing.
    delete widget();
    m_manager.FrameDestroyed(m_document);
}

void CChildFrame::ActivateFrame()
{
    showMaximized();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CChildFrame::UpdateTitle()
{
    setWindowTitle(platform::FromAnsi(m_document.GetTitle()));
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_manager.SaveModified(m_document))
        event->accept();
    else
        event->ignore();
}
