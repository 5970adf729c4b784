/*
 * Rebuilds the window menu's list of work-area windows each time the menu opens. The list deletes
 * the actions it added before, and so leaves the menu's fixed commands untouched.
 */
#include "designer/ui/WindowList.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

// The menu is the QObject parent, so the list is destroyed along with the menu.
WindowList::WindowList(QMenu& menu, QMdiArea& area) : QObject(&menu), m_menu(menu), m_area(area)
{
    connect(&menu, &QMenu::aboutToShow, this, [this] { Fill(); });
}

void WindowList::Fill()
{
    for (QAction* entry : m_entries)
        delete entry;
    m_entries.clear();
    const QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    // The separator is stored with the entries, so the next Fill deletes it as well.
    m_entries.push_back(m_menu.addSeparator());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&")); // a name's own "&" marks no key
        QAction* entry = m_menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        // Only the active window carries a mark; the others show no empty box beside them.
        entry->setCheckable(window == m_area.currentSubWindow());
        entry->setChecked(entry->isCheckable());
        // The QPointer turns null if the window closes while its entry still exists, and a stale
        // entry then does nothing.
        connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                m_area.setActiveSubWindow(window);
        });
        m_entries.push_back(entry);
    }
}
