#pragma once

#include "core/document/DocumentView.h"
#include "widgets/shell/CommandTarget.h"

#include <vector>

class QWidget;

// The view of a project window: it shows the document's positions and carries the commands that change them.
class ProjectView : public DocumentView, public CommandTarget {
public:
    // The widget that the project window shows; owned by the window once it is placed there.
    virtual QWidget* Widget() = 0;
    // The position indexes of the selected rows, each once, in row order.
    virtual void CollectSelectedPositions(std::vector<int>& positions) const = 0;
};
