#pragma once

#include <string>

namespace textline {

// The plug-in's dialog, replaced in tests.
class ITextzeileDialogs {
public:
    virtual ~ITextzeileDialogs() = default;
    // Dialog 4000 "Textzeile" on the text; true with the typed text on OK.
    virtual bool RunTextzeile(std::string& text) = 0;
};

} // namespace textline
