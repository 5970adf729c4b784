#pragma once

#include <QTabBar>
#include <QTabWidget>

class CColorScheme;

namespace combination {

// The tabs of the main dialog, drawn in the colour scheme when it has control colours: the chosen tab on
// the dialog background with black text, the others on the control face in the control text colour, each
// with a line at its right edge. Without control colours the standard look stays. The scheme is not owned.
class CColorTabBar : public QTabBar {
public:
    CColorTabBar(const CColorScheme& scheme, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CColorScheme& m_scheme;
};

// The main dialog's tab control with a CColorTabBar.
class CColorTabCtrl : public QTabWidget {
public:
    CColorTabCtrl(const CColorScheme& scheme, QWidget* parent = nullptr);
};

} // namespace combination
