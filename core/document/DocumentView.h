#pragma once

// A view of a project document: it rebuilds what it shows from the document when asked.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual void RebuildList() = 0;
};
