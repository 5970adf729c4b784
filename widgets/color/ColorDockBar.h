#pragma once

#include <QObject>

class CColorScheme;
class QMainWindow;

// The docking sites of a main window (the strips around its tool bars, under the status bar) painted in the
// scheme's bar colour when the scheme has one. Lives as a child of the window it paints. The scheme is not
// owned.
class CColorDockBar : public QObject {
public:
    explicit CColorDockBar(QMainWindow* frame);

    void SetColorScheme(const CColorScheme* scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* m_frame;
    const CColorScheme* m_scheme = nullptr;
};
