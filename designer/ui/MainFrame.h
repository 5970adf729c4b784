#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include <map>
#include <vector>

class CLayoutorApp;
class QAbstractButton;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The designer's main window: menus (a shorter set while no template is open), the tool bar, the dialog bar
// of page, zoom, work-area and mode buttons, the status bar and the work area with one window per template.
class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(CLayoutorApp& application);

    QMdiArea& MdiArea() const { return *m_area; }
    // Enables each command that can run now and shows the menus of an open template or of none.
    void UpdateCommandStates();
    // "Layoutor - [name]" with the name of the active window, however the windows are arranged; "Layoutor"
    // without one.
    void UpdateTitle();
    // The command's action; null for an id that is not in the menus or the tool bar.
    QAction* Action(int id) const;
    QMenu& FileMenu() const { return *m_fileMenu; }
    // A button of the dialog bar by its command id; null for another id.
    QAbstractButton* DialogBarButton(int id) const;

protected:
    // Asks to save every modified template first; the window stays open when the user cancels.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(int id, const char* utf8Text, const char* utf8Tip = nullptr);
    void CreateMenus();
    void CreateToolBar();
    void CreateDialogBar();
    void CreateStatusBar();
    void FillRecentFiles();
    void RunCommand(int id);
    void OnSubWindowActivated(QMdiSubWindow* window);

    CLayoutorApp& m_application;
    QMdiArea* m_area;
    QPointer<QMdiSubWindow> m_lastActive; // the window activated last, named by the title while none is active
    std::map<int, QAction*> m_actions;
    std::map<int, QAbstractButton*> m_dialogBarButtons;
    std::vector<QMenu*> m_templateMenus; // shown only while a template is open
    std::vector<QAction*> m_fileTemplateCommands; // Schließen, Speichern, Speichern unter
    QMenu* m_fileMenu = nullptr;
    QAction* m_fileTemplateEnd = nullptr;
    QAction* m_recentFilesEnd = nullptr;
    std::vector<QAction*> m_recentFileActions;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_dialogBar = nullptr;
};
