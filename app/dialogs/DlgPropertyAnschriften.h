#pragma once

#include <QDialog>

#include <array>

class CColorScheme;
class CProgramSettings;
class QLineEdit;

// Dialog 163 "Einstellungen - Anschriften": the company's and the supplier's address. OK puts them into the
// program settings and writes Base.ini.
class CDlgPropertyAnschriften : public QDialog {
public:
    CDlgPropertyAnschriften(CProgramSettings& settings, const CColorScheme& scheme, QWidget* parent);

    void accept() override;

private:
    CProgramSettings& m_settings;
    std::array<QLineEdit*, 12> m_edits;
};
