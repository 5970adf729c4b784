/*
 * Turns the mouse events of one view into edits of the document's fields and work area, on the
 * page that the shared designer state selects. Each event builds a ViewGeometry from the
 * document's zoom to convert between pixels and tenths. A button-down records the start point and
 * what was hit; in the content, delete and new modes it acts at once. A button-up writes the
 * dropped rectangle back. The move and drawing queries show a drag in progress without changing
 * the document.
 */
#include "designer/view/TemplateEditor.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/view/FieldDialogs.h"
#include "templates/file/TemplateFileFormat.h"

namespace {

constexpr const char* NewFieldValue = "Neues Feld";
constexpr int NewFieldWidth = 400; // 40 mm
// Both sizes are in tenths of a millimetre, so a new field is 40 × 10 mm.
constexpr int NewFieldHeight = 100;

} // namespace

TemplateEditor::TemplateEditor(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs,
                               int pixelsPerInchX, int pixelsPerInchY)
    : m_document(document), m_state(state), m_dialogs(dialogs), m_pixelsX(pixelsPerInchX), m_pixelsY(pixelsPerInchY)
{
}

// Rebuilt on every call from the document's current zoom, so a zoom change applies to the next
// event.
ViewGeometry TemplateEditor::Geometry() const
{
    return ViewGeometry(m_pixelsX, m_pixelsY, m_document.Zoom());
}

// Read through the shared state on every call, so switching the page redirects all later edits.
// The returned reference points into the document.
std::vector<SiteObject>& TemplateEditor::Fields() const
{
    return m_state.CurrentSite == Site::FirstPage ? m_document.Site1Objects : m_document.Site2Objects;
}

TemplateRect& TemplateEditor::WorkArea() const
{
    return m_state.CurrentSite == Site::FirstPage ? m_document.WorkAreaSite1 : m_document.WorkAreaSite2;
}

TemplateRect& TemplateEditor::OtherWorkArea() const
{
    return m_state.CurrentSite == Site::FirstPage ? m_document.WorkAreaSite2 : m_document.WorkAreaSite1;
}

// Fields are tested in vector order. Where fields overlap, the earliest one wins, so a newly added
// field is hit only where no older field lies.
std::optional<std::size_t> TemplateEditor::FindFieldAt(PixelPoint point) const
{
    const ViewGeometry geometry = Geometry();
    const std::vector<SiteObject>& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (geometry.ToPixels(fields[i].rect).Contains(point))
            return i;
    return std::nullopt;
}

// Fields take precedence over the work area: m_workAreaDrag is set only when no field was hit,
// with 1 or 2 naming the page whose work area is grabbed.
void TemplateEditor::OnLeftButtonDown(PixelPoint point)
{
    m_dragStart = point;
    m_draggedField = FindFieldAt(point);
    m_workAreaDrag = 0;
    if (!m_draggedField && Geometry().ToPixels(WorkArea()).Contains(point))
        m_workAreaDrag = m_state.CurrentSite == Site::FirstPage ? 1 : 2;

    switch (m_state.Mode) {
    case EditMode::Content:
        if (m_draggedField)
            EditContent(*m_draggedField);
        // In the modes that act at once, the field is forgotten so the button-up does not move it.
        m_draggedField.reset();
        break;
    case EditMode::Delete:
        if (m_draggedField)
            DeleteFieldsAt(point);
        m_draggedField.reset();
        break;
    case EditMode::New:
        AddField(point);
        m_draggedField.reset();
        break;
    case EditMode::Position:
    case EditMode::Size:
        break; // the drag has begun
    }
}

// The dialog edits a copy. Afterwards the vector is fetched again and the index checked, so a list
// that shrank meanwhile is not written past its end. A cancel leaves the document untouched.
void TemplateEditor::EditContent(std::size_t index)
{
    SiteObject copy = Fields()[index];
    const bool ok = copy.IsPicture ? m_dialogs.EditPicture(copy) : m_dialogs.EditContent(copy);
    std::vector<SiteObject>& fields = Fields();
    if (!ok || index >= fields.size())
        return;
    fields[index] = std::move(copy);
    m_document.SetModifiedFlag();
    m_document.RedrawAllViews();
}

void TemplateEditor::DeleteFieldsAt(PixelPoint point)
{
    const ViewGeometry geometry = Geometry();
    // Removes every field that holds the point, not only the first one FindFieldAt found.
    std::erase_if(Fields(), [&](const SiteObject& field) { return geometry.ToPixels(field.rect).Contains(point); });
    m_document.SetModifiedFlag();
    m_document.RedrawAllViews();
}

void TemplateEditor::AddField(PixelPoint point)
{
    const ObjectType type = m_dialogs.AskObjectType();
    if (type == ObjectType::Cancel)
        return;
    // The click becomes the top-left corner in tenths. For example, at 96 dpi and zoom 1, pixel 40
    // gives ToTenths(40) = 104.
    const PixelPoint at = Geometry().ToTenths(point);
    SiteObject field;
    field.rect = {at.x, at.y, templatefile::FarEdge(at.x, NewFieldWidth), templatefile::FarEdge(at.y, NewFieldHeight)};
    field.Value = NewFieldValue;
    field.IsPicture = type == ObjectType::Picture ? 1 : 0;
    field.Font = m_state.DefaultFont;
    // Appended last, so it loses hit tests to any older field it overlaps.
    Fields().push_back(std::move(field));
    m_document.SetModifiedFlag();
    m_document.RedrawAllViews();
}

PixelRect TemplateEditor::Dragged(const PixelRect& rect, PixelPoint mouse) const
{
    // Offsets from the button-down point. For example, with start (20, 20) and mouse (60, 25),
    // position mode moves {10,10,50,30} to {50,15,90,35}, while size mode gives {10,10,90,35}. In
    // size mode the far edges can pass the near ones, which is why callers normalize.
    const int dx = mouse.x - m_dragStart.x;
    const int dy = mouse.y - m_dragStart.y;
    switch (m_state.Mode) {
    case EditMode::Position:
        return rect.Moved(dx, dy);
    case EditMode::Size:
        return rect.Resized(dx, dy);
    default:
        return rect;
    }
}

TemplateRect TemplateEditor::Dropped(const TemplateRect& rect, PixelPoint point) const
{
    // A click without a drag leaves the rectangle as it is: converting it to pixels and back would move it.
    if (point == m_dragStart || (m_state.Mode != EditMode::Position && m_state.Mode != EditMode::Size))
        return rect;
    const ViewGeometry geometry = Geometry();
    // The extra Moved(1, 1) shifts every edge one pixel right and down before converting back.
    // Size mode normalizes, so a rectangle dragged past its own corner still has left ≤ right and
    // top ≤ bottom.
    const PixelRect dropped = Dragged(geometry.ToPixels(rect), point).Moved(1, 1);
    return geometry.ToTenths(m_state.Mode == EditMode::Size ? dropped.Normalized() : dropped);
}

void TemplateEditor::OnLeftButtonUp(PixelPoint point)
{
    std::vector<SiteObject>& fields = Fields();
    if (m_draggedField) {
        // The index is checked again because the list may have changed between button-down and
        // button-up.
        if (*m_draggedField < fields.size())
            fields[*m_draggedField].rect = Dropped(fields[*m_draggedField].rect, point);
    } else if (m_workAreaDrag != 0) {
        TemplateRect& workArea = WorkArea();
        workArea = Dropped(workArea, point);
        if (m_state.Mode == EditMode::Size && point != m_dragStart) {
            // Both kinds of page print the table in the same width.
            TemplateRect& other = OtherWorkArea();
            // The other page's work area keeps its own left edge and takes this one's extent.
            other.right = templatefile::FarEdge(other.left, templatefile::Extent(workArea.left, workArea.right));
        }
    }
    m_document.SetModifiedFlag();
    // Reset so that IsDragging turns false and the next drawing shows nothing as dragged.
    m_dragStart = {};
    m_draggedField.reset();
    m_workAreaDrag = 0;
    m_document.RedrawAllViews();
}

TemplateEditor::MoveAnswer TemplateEditor::OnMouseMove(PixelPoint point) const
{
    MoveAnswer answer;
    // New and delete modes keep the arrow cursor. Any field under the mouse asks for a redraw.
    if (FindFieldAt(point)) {
        switch (m_state.Mode) {
        case EditMode::Position: answer.cursor = ViewCursor::Move; break;
        case EditMode::Size: answer.cursor = ViewCursor::Resize; break;
        case EditMode::Content: answer.cursor = ViewCursor::Cross; break;
        case EditMode::New:
        case EditMode::Delete: break;
        }
        answer.redraw = true;
    }
    answer.redraw = answer.redraw || IsDragging();
    return answer;
}

PixelSize TemplateEditor::SheetSize() const
{
    return Geometry().ScrollSize(m_document.Width, m_document.Height);
}

PixelRect TemplateEditor::DrawingArea() const
{
    const ViewGeometry geometry = Geometry();
    const PixelSize sheet = SheetSize();
    PixelRect area{0, 0, sheet.width, sheet.height};
    // United normalizes both rectangles, so a field with negative or reversed coordinates still
    // widens the area, which can then start below zero.
    for (const SiteObject& field : Fields())
        area = area.United(geometry.ToPixels(field.rect));
    return area;
}

std::vector<FieldOnScreen> TemplateEditor::FieldsOnScreen(PixelPoint mouse) const
{
    const ViewGeometry geometry = Geometry();
    const std::vector<SiteObject>& fields = Fields();
    std::vector<FieldOnScreen> shown;
    shown.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const PixelRect rect = geometry.ToPixels(fields[i].rect);
        // Only the dragged field follows the mouse. The field pointers stay valid only until the
        // field vector changes.
        shown.push_back({m_draggedField == i ? Dragged(rect, mouse).Normalized() : rect, &fields[i]});
    }
    return shown;
}

PixelRect TemplateEditor::WorkAreaOnScreen(PixelPoint mouse) const
{
    const PixelRect rect = Geometry().ToPixels(WorkArea());
    return m_workAreaDrag != 0 ? Dragged(rect, mouse).Normalized() : rect;
}
