/*
 * Paints one sheet of the current page and forwards left-button and move events to a
 * TemplateEditor in sheet pixel coordinates. The widget is sized to the editor's drawing area, and
 * m_origin maps widget pixels to sheet pixels when fields reach left of or above the sheet.
 * UpdateSize reports how far that mapping moved, so the enclosing view can scroll by the same
 * amount. Painting translates by the origin, then draws the sheet's edges, then the fields, then
 * the work area.
 */
#include "designer/ui/SheetCanvas.h"

#include "designer/document/LayoutorDoc.h"
#include "platform/Files.h"
#include "platform/QtText.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

const QColor WorkAreaColour(80, 80, 200);
// Caps each side of the widget at 2^20 pixels, however far a field lies from the sheet.
constexpr int MaxCanvasSize = 1 << 20;

QRect ToQRect(const PixelRect& rect)
{
    // Windows rectangles leave out their right and bottom edges.
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

Qt::CursorShape ShapeOf(ViewCursor cursor)
{
    switch (cursor) {
    case ViewCursor::Move: return Qt::SizeAllCursor;
    case ViewCursor::Resize: return Qt::SizeFDiagCursor;
    case ViewCursor::Cross: return Qt::CrossCursor;
    case ViewCursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

QImage LoadPicture(const std::string& ansiPath)
{
    if (ansiPath.empty())
        return {};
    return QImage(platform::QStringFromPath(platform::PathFromAnsi(ansiPath)));
}

} // namespace

// The editor takes the widget's logical DPI. The first UpdateSize call sizes the widget from its
// zero origin, and its returned shift is not needed.
SheetCanvas::SheetCanvas(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_editor(document, state, dialogs, logicalDpiX(), logicalDpiY())
{
    setObjectName(QStringLiteral("Sheet"));
    // Mouse tracking delivers moves without a pressed button as well, so the cursor shape follows
    // the mouse while hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateSize();
}

QPoint SheetCanvas::UpdateSize()
{
    const PixelRect area = m_editor.DrawingArea();
    // Both origin coordinates are clamped to at most 0, so the sheet's left and top edges always
    // lie inside the widget. Suppose the area runs from -30 to 800 across and 0 to 1100 down, and
    // the old origin was (0, 0). The origin becomes (-30, 0), the size 830 by 1100, and the method
    // returns (30, 0).
    const QPoint origin(std::clamp(area.left, -MaxCanvasSize, 0), std::clamp(area.top, -MaxCanvasSize, 0));
    setFixedSize(std::clamp(area.right, 0, MaxCanvasSize) - origin.x(),
                 std::clamp(area.bottom, 0, MaxCanvasSize) - origin.y());
    const QPoint moved = m_origin - origin;
    m_origin = origin;
    return moved;
}

PixelPoint SheetCanvas::SheetPoint(const QPointF& point) const
{
    // Widget coordinates inside the widget are non-negative, so the int cast truncates like a
    // floor before the origin is added.
    return {static_cast<int>(point.x()) + m_origin.x(), static_cast<int>(point.y()) + m_origin.y()};
}

void SheetCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // With WA_OpaquePaintEvent, Qt does not clear the widget first, so the exposed rectangle is
    // filled here before anything is drawn.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    // After this, all drawing uses sheet pixels. The sheet's right and bottom edges lie at width-1
    // and height-1.
    painter.translate(-m_origin);
    painter.setPen(palette().color(QPalette::Text));
    const PixelSize sheet = m_editor.SheetSize();
    painter.drawLine(0, sheet.height - 1, sheet.width - 1, sheet.height - 1);
    painter.drawLine(sheet.width - 1, sheet.height - 1, sheet.width - 1, 0);
    // Left and top the view's edge is the sheet's, unless a field lies beyond them.
    if (m_origin.x() < 0)
        painter.drawLine(-1, 0, -1, sheet.height - 1);
    if (m_origin.y() < 0)
        painter.drawLine(0, -1, sheet.width - 1, -1);
    for (const FieldOnScreen& field : m_editor.FieldsOnScreen(m_mouse))
        DrawField(painter, field);
    // The work area is drawn after the fields, so it covers any field it overlaps. Both calls pass
    // the last mouse point to the editor.
    DrawWorkArea(painter, ToQRect(m_editor.WorkAreaOnScreen(m_mouse)));
}

void SheetCanvas::DrawField(QPainter& painter, const FieldOnScreen& field) const
{
    const QRect frame = ToQRect(field.rect);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    QString text = platform::FromAnsi(field.field->Value);
    // A picture that loads is drawn scaled over the whole frame, border included, and no text
    // follows. An empty or unreadable path shows the placeholder text instead.
    if (field.field->IsPicture) {
        const QImage picture = LoadPicture(field.field->Value);
        if (!picture.isNull()) {
            painter.drawImage(frame, picture);
            return;
        }
        text = QString::fromUtf8("Kein Bild geladen");
    }
    // Lines break at word boundaries; a placeholder longer than the field breaks where it must.
    QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.save();
    // The clip keeps text inside the border, and save/restore drops the clip before the next
    // field.
    painter.setClipRect(inside);
    painter.drawText(QRectF(inside), text, wrapping);
    painter.restore();
}

void SheetCanvas::DrawWorkArea(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, WorkAreaColour);
    painter.setPen(Qt::white);
    painter.save();
    painter.setClipRect(area);
    // The label is offset 2 pixels right and 1 down from the corner, and the clip cuts it off in a
    // work area too small to hold it.
    painter.drawText(area.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromUtf8("Arbeitsbereich"));
    painter.restore();
}

void SheetCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The mouse point is stored before the editor is called, so the following repaint draws with
    // the same point.
    m_mouse = SheetPoint(event->position());
    m_editor.OnLeftButtonDown(m_mouse);
    update();
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouse = SheetPoint(event->position());
    m_editor.OnLeftButtonUp(m_mouse);
    update();
}

void SheetCanvas::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = SheetPoint(event->position());
    const TemplateEditor::MoveAnswer answer = m_editor.OnMouseMove(m_mouse);
    // The editor decides the cursor on every move; the widget repaints only when the editor asks
    // for it.
    setCursor(ShapeOf(answer.cursor));
    if (answer.redraw)
        update();
}
