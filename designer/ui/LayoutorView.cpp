#include "designer/ui/LayoutorView.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/SheetCanvas.h"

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
    m_canvas->UpdateSize();
}

void CLayoutorView::Redraw()
{
    m_canvas->update();
}
