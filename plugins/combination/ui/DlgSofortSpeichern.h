#pragma once

#include "plugins/common/ui/PlugInDialog.h"

class QCheckBox;
class QLineEdit;

namespace combination {

// Dialog 9019 "Sofort als Position speichern ?": a complete device chosen in the device dialog is saved at
// once with an amount; "Auswahl beibehalten" keeps the choice for the next one. "Ja" accepts (a whole
// number is required), "Nein" cancels.
class CDlgSofortSpeichern : public CPlugInDialog {
public:
    CDlgSofortSpeichern(const CColorScheme& scheme, QWidget* parent);

    int Amount() const { return m_amountValue; }
    bool KeepChoice() const;

    void accept() override;

private:
    QLineEdit* m_amount;
    QCheckBox* m_keep;
    int m_amountValue = 1;
};

} // namespace combination
