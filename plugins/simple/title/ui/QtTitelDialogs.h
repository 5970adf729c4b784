#pragma once

#include "plugins/simple/title/TitelDialogs.h"

class CColorScheme;

namespace title {

// The title plug-in's dialogs on Qt, modal over the host's active window.
class CQtTitelDialogs : public ITitelDialogs {
public:
    explicit CQtTitelDialogs(const CColorScheme& scheme) : m_scheme(scheme) {}

    int RunTitelAuswahl() override;
    bool RunTitel(TitelValues& values) override;

private:
    const CColorScheme& m_scheme;
};

} // namespace title
