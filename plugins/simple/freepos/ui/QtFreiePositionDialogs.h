#pragma once

#include "plugins/simple/freepos/FreiePositionDialogs.h"

class CColorScheme;

namespace platform {
class StringTable;
}

namespace freepos {

// The free-position plug-in's dialog on Qt, modal over the host's active window.
class CQtFreiePositionDialogs : public IFreiePositionDialogs {
public:
    CQtFreiePositionDialogs(const CColorScheme& scheme, const platform::StringTable& strings)
        : m_scheme(scheme), m_strings(strings)
    {
    }

    bool RunFreiePosition(FreiePositionFields& fields) override;

private:
    const CColorScheme& m_scheme;
    const platform::StringTable& m_strings;
};

} // namespace freepos
