#include "designer/ui/LayoutorView.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/SheetCanvas.h"

#include <QScrollBar>

CLayoutorView::CLayoutorView(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs,
                             QWidget* parent)
    : QScrollArea(parent), m_document(document), m_canvas(new SheetCanvas(document, state, dialogs, this))
{
    setWidget(m_canvas);
    setBackgroundRole(QPalette::Base);
    m_document.AddView(this);
}

CLayoutorView::~CLayoutorView()
{
    m_document.RemoveView(this);
}

QWidget& CLayoutorView::Sheet() const
{
    return *m_canvas;
}

void CLayoutorView::UpdateScrollSizes()
{
    // What the user looks at stays in place when the area grows or shrinks on its left or top.
    const QPoint moved = m_canvas->UpdateSize();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y());
}

void CLayoutorView::Redraw()
{
    // An edit may have moved a field beyond the area, or the page shown may have changed.
    UpdateScrollSizes();
    m_canvas->update();
}
