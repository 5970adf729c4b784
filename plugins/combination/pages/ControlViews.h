#pragma once

#include <string>
#include <string_view>

namespace combination {

// A combo box as the pages' logic drives it. Setting a selection or the items from here never counts as a
// change by the user.
class IComboView {
public:
    virtual ~IComboView() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text) = 0; // Windows-1252
    virtual int GetCount() const = 0;
    virtual int GetSelection() const = 0; // -1 none
    virtual void SetSelection(int index) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The picture control that shows a catalogue JPEG picture scaled to fit.
class IPictureView {
public:
    virtual ~IPictureView() = default;
    virtual void Hide() = 0;
    // Decodes and shows the picture; false, and the control hidden, when it cannot be decoded.
    virtual bool SetPicture(std::string_view jpeg) = 0;
};

} // namespace combination
