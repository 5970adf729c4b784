#pragma once

#include "designer/view/TemplateEditor.h"

#include <QWidget>

// The sheet inside the view's scroll area, as large as the sheet at the zoom and the fields of the current page
// beyond it: it paints the page and hands the mouse to the editor.
class SheetCanvas : public QWidget {
public:
    SheetCanvas(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs, QWidget* parent);

    // Takes the size of the drawing area at the document's zoom. Returns how far the sheet moved inside the
    // widget, right and down, as fields left of or above it came or went.
    QPoint UpdateSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DrawField(QPainter& painter, const FieldOnScreen& field) const;
    void DrawWorkArea(QPainter& painter, const QRect& area) const;
    // The point of the sheet's pixels under a point of the widget.
    PixelPoint SheetPoint(const QPointF& point) const;

    TemplateEditor m_editor;
    PixelPoint m_mouse;
    QPoint m_origin; // the sheet pixel at the widget's top-left corner; never right of or below the sheet's
};
