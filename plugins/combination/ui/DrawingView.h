#pragma once

#include "plugins/combination/pages/SegmentDrawing.h"
#include "plugins/combination/ui/ShapePainter.h"

#include <QWidget>

#include <functional>

namespace combination {

// An area that draws shapes laid out in dialog units and reports clicks in dialog units: the combination on
// the combination page, the small overview in the device dialog.
class CDrawingView : public QWidget {
public:
    using ShapeSource = std::function<std::vector<DrawnShape>()>;
    using ClickHandler = std::function<void(double x, double y)>;

    // area: the dialog units that the view covers, its (0, 0) at the area's top left.
    CDrawingView(const DluRect& area, QWidget* parent = nullptr);

    void SetShapes(ShapeSource shapes) { m_shapes = std::move(shapes); }
    void SetClickHandler(ClickHandler handler) { m_click = std::move(handler); }
    // The colour behind empty segments.
    void SetBackground(const QColor& background) { m_background = background; }
    const DialogUnitScale& Scale() const { return m_scale; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DluRect m_area;
    DialogUnitScale m_scale;
    QColor m_background;
    ShapeSource m_shapes;
    ClickHandler m_click;
};

} // namespace combination
