#pragma once

#include "plugins/common/ui/PlugInDialog.h"
#include "plugins/simple/title/TitelDialogs.h"

class QCheckBox;
class QLineEdit;

namespace title {

// Dialog 11000 "Titel (Blocküberschrift)": the title text, its outline level (0 to 50, checked on OK; the
// dialog stays open on a bad value) and a typed-in position number.
class CTitelDlg : public CPlugInDialog {
public:
    CTitelDlg(const CColorScheme& scheme, const TitelValues& values, QWidget* parent);

    // The edited values; valid after OK.
    const TitelValues& Values() const { return m_values; }

    void accept() override;

private:
    TitelValues m_values;
    QLineEdit* m_text;
    QLineEdit* m_level;
    QCheckBox* m_manualNrFlag;
    QLineEdit* m_manualNr;
};

} // namespace title
