#pragma once

// A view of a designer document: it shows the sheet at the document's zoom.
class TemplateView {
public:
    virtual ~TemplateView() = default;
    // The sheet size or the zoom changed.
    virtual void UpdateScrollSizes() = 0;
    virtual void Redraw() = 0;
};
