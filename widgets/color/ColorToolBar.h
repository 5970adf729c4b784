#pragma once

#include <QToolBar>

class CColorScheme;

// A tool bar whose background is the scheme's bar colour when the scheme has one (the main frame gives it
// the application's scheme); otherwise the standard background. The scheme is not owned.
class CColorToolBar : public QToolBar {
public:
    explicit CColorToolBar(const QString& title, QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CColorScheme* m_scheme = nullptr;
};
