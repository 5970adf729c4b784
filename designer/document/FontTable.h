#pragma once

#include "templates/file/LogFont.h"

#include <vector>

// The font table of a file being written: each distinct font once, in the order first used.
class FontTable {
public:
    // The index of the font, appended when the table does not hold an equal one yet.
    int Add(const LogFont& font);
    const std::vector<LogFont>& Fonts() const { return m_fonts; }

private:
    std::vector<LogFont> m_fonts;
};
