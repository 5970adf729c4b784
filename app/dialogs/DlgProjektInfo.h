#pragma once

#include <QDialog>

#include <array>
#include <functional>

class CColorScheme;
class CProjectData;
class QButtonGroup;
class QLineEdit;

// Dialog 131 "Projektdaten": the customer and project texts and the selling-price level of a project.
// "Einstellungen" runs the price settings on top of it; "Pos-Nummerierung" edits the project's numbering
// rules, whose changes stay even when this dialog is then cancelled.
class CDlgProjektInfo : public QDialog {
public:
    struct Actions {
        // The application's price-settings command.
        std::function<void()> EditPriceSettings;
        // The numbering dialog on the project's rules.
        std::function<void()> EditNumbering;
    };

    CDlgProjektInfo(CProjectData& project, const CColorScheme& scheme, Actions actions, QWidget* parent);

    void accept() override;

private:
    CProjectData& m_project;
    Actions m_actions;
    std::array<QLineEdit*, 8> m_edits;
    QButtonGroup* m_levels;
};
