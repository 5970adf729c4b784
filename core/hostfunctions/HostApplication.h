#pragma once

#include <vector>

class CDiscountSettings;
class HostDocument;

// What the host functions need of the application object. The main program's application implements it.
class HostApplication {
public:
    virtual ~HostApplication() = default;

    // The project document that is being opened and renumbered right now; none at other times.
    virtual HostDocument* LoadingDocument() = 0;
    // The project document of the active window; none without a window or for a window of another kind.
    virtual HostDocument* ActiveDocument() = 0;
    // The position indexes of the selected rows of the active window's list view, each once, in row order;
    // false when the active window has no list view.
    virtual bool CollectActiveSelection(std::vector<int>& positions) = 0;
    virtual const CDiscountSettings& DiscountSettings() const = 0;
};
