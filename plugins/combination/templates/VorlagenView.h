#pragma once

#include <string>
#include <vector>

namespace combination {

// The controls of the templates dialog "Vorlagen" as its logic drives them. Texts are Windows-1252.
class IVorlagenView {
public:
    virtual ~IVorlagenView() = default;

    // The list of template names, in the given order; the column takes the width of its contents.
    virtual void FillList(const std::vector<std::string>& names) = 0;
    // The selected row; -1 unless exactly one row is selected.
    virtual int GetSelection() const = 0;
    // The name dialog "Name" opened with a name; true with the entered name after OK.
    virtual bool RunName(std::string& name) = 0;
    // Ends the dialog: 1 a template was chosen, 2 nothing to apply.
    virtual void End(int result) = 0;
};

} // namespace combination
