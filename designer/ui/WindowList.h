#pragma once

#include <QObject>

#include <vector>

class QAction;
class QMdiArea;
class QMenu;

// The open template windows at the end of the window menu, numbered in the order they were opened
// ("&1 Formular1"), the active one checked; choosing one activates it. Filled each time the menu opens.
class WindowList : public QObject {
public:
    WindowList(QMenu& menu, QMdiArea& area);

private:
    void Fill();

    QMenu& m_menu;
    QMdiArea& m_area;
    std::vector<QAction*> m_entries; // a separator first while windows are open
};
