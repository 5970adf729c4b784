#pragma once

#include "core/dialogs/PriceDisplayChoice.h"

#include <QDialog>

class CColorScheme;
class QCheckBox;

// Dialog 158 "Preisanzeige": one button per price ends it with OK and that price; the check box
// "inkl. Mehrwertsteuer" shows and takes the VAT choice.
class CDlgPreisanzeige : public QDialog {
public:
    CDlgPreisanzeige(bool withVat, const CColorScheme& scheme, QWidget* parent);

    // The answer; valid after OK.
    const PriceDisplayChoice& Choice() const { return m_choice; }

private:
    void Choose(PriceDisplayButton button);

    PriceDisplayChoice m_choice;
    QCheckBox* m_withVat;
};
