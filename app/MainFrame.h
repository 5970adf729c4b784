#pragma once

#include <QMainWindow>

#include <map>
#include <vector>

class CPlavoraExeApp;
class QAction;
class QMdiArea;
class QMenu;

// The main window: menus, the tool bar, the status bar and the work area in which every project has its own
// maximized window. Its commands go to the application's command routing.
class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(CPlavoraExeApp& application);

    QMdiArea& MdiArea() const { return *m_area; }
    // Shows the window as the program setting WindowSize says.
    void ShowFrame(int windowSize);
    // Enables each command that has a handler now.
    void UpdateCommandStates();
    // The command's action; null for an id that is not in the menus or the tool bar.
    QAction* Action(int id) const;

protected:
    // Asks to save every modified project first; the window stays open when the user cancels.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(int id, const QString& text, const QString& tip = {});
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void FillRecentFiles();

    CPlavoraExeApp& m_application;
    QMdiArea* m_area;
    std::map<int, QAction*> m_actions;
    QMenu* m_projectMenu = nullptr;
    QAction* m_recentFilesEnd = nullptr;
    std::vector<QAction*> m_recentFileActions;
};
