#pragma once

#include "plugins/simple/textline/TextzeileDialogs.h"

class CColorScheme;

namespace textline {

// The text-line plug-in's dialog on Qt, modal over the host's active window.
class CQtTextzeileDialogs : public ITextzeileDialogs {
public:
    explicit CQtTextzeileDialogs(const CColorScheme& scheme) : m_scheme(scheme) {}

    bool RunTextzeile(std::string& text) override;

private:
    const CColorScheme& m_scheme;
};

} // namespace textline
