#pragma once

#include "designer/document/TemplateView.h"
#include "designer/view/TemplateEditor.h"

#include <QScrollArea>

#include <memory>

class CLayoutorDoc;
class SheetCanvas;

// The scrolling view of one template window: the sheet of the current kind of page with its fields, pictures
// and work area, edited with the mouse as the edit mode says.
class CLayoutorView : public QScrollArea, public TemplateView {
public:
    CLayoutorView(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs, QWidget* parent = nullptr);
    ~CLayoutorView() override;

    CLayoutorDoc& Document() const { return m_document; }
    // The widget that shows the sheet and takes the mouse, in pixels of the sheet.
    QWidget& Sheet() const;

    void UpdateScrollSizes() override;
    void Redraw() override;

private:
    CLayoutorDoc& m_document;
    SheetCanvas* m_canvas;
};
