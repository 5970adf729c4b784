#pragma once

#include "plugins/common/ui/PlugInDialog.h"

#include <string>

class QLineEdit;

namespace textline {

// Dialog 4000 "Textzeile": the line's text.
class CTextzeileDlg : public CPlugInDialog {
public:
    CTextzeileDlg(const CColorScheme& scheme, const std::string& text, QWidget* parent);

    // The typed text; valid after OK.
    const std::string& Text() const { return m_text; }

    void accept() override;

private:
    std::string m_text;
    QLineEdit* m_edit;
};

} // namespace textline
