#pragma once

#include "core/listview/PositionClipboard.h"

#include <optional>
#include <string>

namespace listtest {

// A position clipboard that keeps its payload in memory, or refuses it.
class MemoryClipboard : public PositionClipboard {
public:
    bool Put(const std::string& payload) override
    {
        if (Refuses)
            return false;
        Content = payload;
        return true;
    }
    std::optional<std::string> Get() const override { return Content; }
    bool HasPositions() const override { return Content.has_value(); }

    std::optional<std::string> Content;
    bool Refuses = false;
};

} // namespace listtest
