#pragma once

#include "designer/view/DesignerState.h"
#include "designer/view/ViewGeometry.h"

#include <cstddef>
#include <optional>
#include <vector>

class CLayoutorDoc;
class FieldDialogs;
struct SiteObject;

// The cursor a view shows over a field for the edit mode.
enum class ViewCursor { Arrow, Move, Resize, Cross };

// A field as the view draws it: its rectangle in pixels, moved or resized while it is dragged.
struct FieldOnScreen {
    PixelRect rect;
    const SiteObject* field = nullptr;
};

// The editing logic of one view of a document: hit tests, moving and resizing fields and the work area with
// the mouse, the content dialogs, new fields and the delete mode, on the page that the designer state names.
// Points are pixels of the scrolled sheet.
class TemplateEditor {
public:
    TemplateEditor(CLayoutorDoc& document, const DesignerState& state, FieldDialogs& dialogs, int pixelsPerInchX,
                   int pixelsPerInchY);

    ViewGeometry Geometry() const;
    // The first field of the current page whose rectangle holds the point.
    std::optional<std::size_t> FindFieldAt(PixelPoint point) const;

    void OnLeftButtonDown(PixelPoint point);
    void OnLeftButtonUp(PixelPoint point);
    // The cursor for the point; the view redraws on every move over a field and during a drag.
    struct MoveAnswer {
        ViewCursor cursor = ViewCursor::Arrow;
        bool redraw = false;
    };
    MoveAnswer OnMouseMove(PixelPoint point) const;

    // What the view draws, in this order, with the mouse at the point: the sheet's size, the fields of the
    // current page, then its work area over them.
    PixelSize SheetSize() const;
    // What the view must let the user reach: the sheet and every field of the current page, which may lie
    // beyond it (a sheet made smaller, a field dragged off it, a file).
    PixelRect DrawingArea() const;
    std::vector<FieldOnScreen> FieldsOnScreen(PixelPoint mouse) const;
    PixelRect WorkAreaOnScreen(PixelPoint mouse) const;

    bool IsDragging() const { return m_draggedField.has_value() || m_workAreaDrag != 0; }

private:
    std::vector<SiteObject>& Fields() const;
    TemplateRect& WorkArea() const;
    TemplateRect& OtherWorkArea() const;
    // The rectangle as the drag so far has changed it; unchanged outside the position and size modes.
    PixelRect Dragged(const PixelRect& rect, PixelPoint mouse) const;
    // The rectangle after the drag has ended at the point, in tenths of a millimetre.
    TemplateRect Dropped(const TemplateRect& rect, PixelPoint point) const;
    void EditContent(std::size_t index);
    void DeleteFieldsAt(PixelPoint point);
    void AddField(PixelPoint point);

    CLayoutorDoc& m_document;
    const DesignerState& m_state;
    FieldDialogs& m_dialogs;
    int m_pixelsX;
    int m_pixelsY;
    std::optional<std::size_t> m_draggedField;
    PixelPoint m_dragStart;
    int m_workAreaDrag = 0; // 1 the first page's work area, 2 the following pages'
};
