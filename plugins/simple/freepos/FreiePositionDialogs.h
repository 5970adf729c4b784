#pragma once

#include "plugins/simple/freepos/FreiePositionForm.h"

namespace freepos {

// The plug-in's dialog, replaced in tests.
class IFreiePositionDialogs {
public:
    virtual ~IFreiePositionDialogs() = default;
    // Dialog 5000 "Freie Position" on the fields; true with the typed fields on OK.
    virtual bool RunFreiePosition(FreiePositionFields& fields) = 0;
};

} // namespace freepos
