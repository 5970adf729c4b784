#pragma once

#include "designer/view/TemplateEditor.h"

#include <QWidget>

// The sheet inside the view's scroll area, as large as the sheet at the zoom: it paints the current page and
// hands the mouse to the editor.
class SheetCanvas : public QWidget {
public:
    SheetCanvas(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs, QWidget* parent);

    // Takes the size of the sheet at the document's zoom.
    void UpdateSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DrawField(QPainter& painter, const FieldOnScreen& field) const;
    void DrawWorkArea(QPainter& painter, const QRect& area) const;

    TemplateEditor m_editor;
    PixelPoint m_mouse;
};
