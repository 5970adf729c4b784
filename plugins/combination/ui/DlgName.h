#pragma once

#include "plugins/common/ui/PlugInDialog.h"

#include <string>

class QLineEdit;

namespace platform {
class StringTable;
}

namespace combination {

// Dialog 9024 "Name": the name of a combination template. OK keeps it open while the name is refused.
class CDlgName : public CPlugInDialog {
public:
    CDlgName(const CColorScheme& scheme, const platform::StringTable& strings, const std::string& name, QWidget* parent);

    // The entered name, Windows-1252.
    std::string Name() const;

    void accept() override;

private:
    const platform::StringTable& m_strings;
    QLineEdit* m_name;
};

} // namespace combination
