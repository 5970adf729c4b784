#pragma once

#include <QDialog>

class CColorComboBox;
class CColorScheme;
class CProgramSettings;
class QCheckBox;

// Dialog 159 "Einstellungen - Vorgaben": the price display and window size at start and the simple price
// switch. OK puts them into the program settings and writes Base.ini.
class CDlgPropertyVorgaben : public QDialog {
public:
    CDlgPropertyVorgaben(CProgramSettings& settings, const CColorScheme& scheme, QWidget* parent);

    void accept() override;

private:
    CProgramSettings& m_settings;
    CColorComboBox* m_price;
    QCheckBox* m_withVat;
    QCheckBox* m_simpleSwitch;
    CColorComboBox* m_windowSize;
};
