#pragma once

#include "plugins/combination/pages/ControlViews.h"

class QComboBox;

namespace combination {

// A combo box of a dialog as the pages' logic drives it. Only the user's choices reach the owner (through
// QComboBox::activated), so what the logic sets never counts as a change.
class CComboView : public IComboView {
public:
    explicit CComboView(QComboBox& combo) : m_combo(combo) {}

    void Clear() override;
    void AddItem(const std::string& text) override;
    int GetCount() const override;
    int GetSelection() const override;
    void SetSelection(int index) override;
    void SetEnabled(bool enabled) override;

private:
    QComboBox& m_combo;
};

} // namespace combination
