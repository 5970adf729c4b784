#pragma once

#include "core/position/UnitData.h"

#include <functional>
#include <string>

class QWidget;

namespace combination {

class CKombination;

// The dialogs that the combination page opens from other parts of the plug-in: the prices of the combination
// in other programmes, its list of single parts, and the templates. A dialog that is not given leaves its
// button hidden.
struct PageDialogs {
    std::function<void(CKombination& copy, QWidget* parent)> Prices;
    std::function<void(const UnitDataArray& parts, QWidget* parent)> Parts;
    // True with the chosen template text to apply.
    std::function<bool(const std::string& current, std::string& chosen, QWidget* parent)> Templates;
};

} // namespace combination
