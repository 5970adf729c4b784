/*
 * Builds the designer's main window and turns every menu entry, tool bar button and dialog bar
 * button into an integer command id that ends up in RunCommand. RunCommand passes the command to
 * the application or its documents and then calls UpdateCommandStates, which shows, hides, enables
 * and disables commands depending on whether any template is open and whether one is active. The
 * title follows the active work-area window and keeps naming the last active one while none is.
 * The recent files and the window list are rebuilt each time their menu opens. The constructor
 * must create the menus before the tool bars, because those look up actions that the menus create.
 */
#include "designer/ui/MainFrame.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/DesignerCommandIds.h"
#include "designer/ui/DesignerDocuments.h"
#include "designer/ui/LayoutorApp.h"
#include "designer/ui/WindowList.h"
#include "platform/QtText.h"
#include "widgets/shell/ToolBarPictures.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString ApplicationTitle()
{
    return QStringLiteral("Layoutor");
}

// The amount passed to ZoomAllDocuments for the "+" button; "-" passes its negative.
constexpr double ZoomStep = 0.1;

// Commands that nothing in the designer handles: shown, never enabled.
constexpr int kCommandsWithoutHandler[] = {DesignerCommandId::EditUndo, CommandId::EditCut, CommandId::EditCopy,
                                           CommandId::EditPaste, CommandId::FilePrint};

} // namespace

// The creation steps run in order because CreateToolBar and CreateDialogBar look up actions
// through Action, which returns null until CreateMenus has made them.
CMainFrame::CMainFrame(CLayoutorApp& application) : m_application(application), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setCentralWidget(m_area);
    setWindowTitle(ApplicationTitle());
    resize(1066, 666);
    CreateMenus();
    CreateToolBar();
    CreateDialogBar();
    CreateStatusBar();
    // The work area also reports a null window when the program loses activation, which is why
    // OnSubWindowActivated and UpdateTitle accept null.
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    // The title follows the window's name (a second window numbers it, saving renames it) and its state (Qt puts
    // its own title up while a window is maximized and takes it down again when it is not).
    if (window) {
        m_lastActive = window;
        // Qt::UniqueConnection keeps repeated activations of the same window from adding a second
        // connection to its signals.
        connect(window, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTitle, Qt::UniqueConnection);
        connect(window, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateTitle, Qt::UniqueConnection);
    }
    UpdateTitle();
    UpdateCommandStates();
}

void CMainFrame::UpdateTitle()
{
    // While another program is active the work area has no active window (it reports none as the program
    // loses its activation); the title keeps naming the one that was active, as long as it is open.
    const QMdiSubWindow* named = m_area->currentSubWindow();
    // m_lastActive is a QPointer, so it becomes null once its window is deleted, and the list
    // check also skips a window that has left the area before deletion.
    if (!named && m_lastActive && m_area->subWindowList().contains(m_lastActive))
        named = m_lastActive;
    setWindowTitle(named ? QStringLiteral("%1 - [%2]").arg(ApplicationTitle(), named->windowTitle())
                         : ApplicationTitle());
}

// Registers one action under its id and returns it so the caller can place it in a menu or tool
// bar. The object name is "Command<id>", and the tip doubles as tool tip and status-bar prompt. A
// second call with the same id replaces the map entry but leaves the first action alive.
QAction* CMainFrame::AddCommand(int id, const char* utf8Text, const char* utf8Tip)
{
    auto* action = new QAction(Utf8(utf8Text), this);
    action->setObjectName(QStringLiteral("Command%1").arg(id));
    if (utf8Tip) {
        action->setToolTip(Utf8(utf8Tip));
        action->setStatusTip(Utf8(utf8Tip));
    }
    // The id is captured by value, so every action triggers RunCommand with its own id.
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions[id] = action;
    return action;
}

QAction* CMainFrame::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QAbstractButton* CMainFrame::DialogBarButton(int id) const
{
    const auto found = m_dialogBarButtons.find(id);
    return found == m_dialogBarButtons.end() ? nullptr : found->second;
}

void CMainFrame::CreateMenus()
{
    using namespace DesignerCommandId;
    m_fileMenu = menuBar()->addMenu(Utf8("&Datei"));
    m_fileMenu->addAction(AddCommand(CommandId::FileNew, "&Neu", "Neues Formular erstellen"));
    m_fileMenu->addAction(AddCommand(CommandId::FileOpen, "Ö&ffnen...", "Vorhandenes Formular öffnen"));
    // These three are created here but not added to the menu; UpdateCommandStates inserts them
    // before m_fileTemplateEnd only while a template is open.
    m_fileTemplateCommands = {
        AddCommand(CommandId::FileClose, "&Schließen", "Aktives Formular schließen"),
        AddCommand(CommandId::FileSave, "S&peichern", "Aktives Formular speichern"),
        AddCommand(CommandId::FileSaveAs, "Speichern &unter...", "Aktives Formular unter neuem Namen speichern")};
    // The two separators are anchors: the template commands go in before the first and the recent
    // files before the second. The menu therefore reads New, Open, template commands, separator,
    // recent files, separator, Exit.
    m_fileTemplateEnd = m_fileMenu->addSeparator();
    m_recentFilesEnd = m_fileMenu->addSeparator();
    m_fileMenu->addAction(AddCommand(CommandId::AppExit, "&Beenden", "Programm beenden"));
    // The recent files are rebuilt whenever the file menu opens, so they always reflect the
    // application's current list.
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { FillRecentFiles(); });
    Action(CommandId::FileNew)->setShortcut(QKeySequence::New);
    Action(CommandId::FileOpen)->setShortcut(QKeySequence::Open);
    Action(CommandId::FileSave)->setShortcut(QKeySequence::Save);

    QMenu* edit = menuBar()->addMenu(Utf8("&Bearbeiten"));
    edit->addAction(AddCommand(EditUndo, "&Rückgängig", "Letzte Aktion rückgängig machen"));
    edit->addSeparator();
    edit->addAction(AddCommand(CommandId::EditCut, "&Ausschneiden", "Ausschneiden"));
    edit->addAction(AddCommand(CommandId::EditCopy, "&Kopieren", "Kopieren"));
    edit->addAction(AddCommand(CommandId::EditPaste, "E&infügen", "Einfügen"));
    Action(EditUndo)->setShortcuts({QKeySequence::Undo, QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    Action(CommandId::EditCut)->setShortcuts({QKeySequence::Cut, QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    Action(CommandId::EditCopy)->setShortcuts({QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    Action(CommandId::EditPaste)->setShortcuts({QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // The edit and window menus go into m_templateMenus, so UpdateCommandStates hides their whole
    // menu-bar entries while no template is open.
    m_templateMenus.push_back(edit);

    QMenu* view = menuBar()->addMenu(Utf8("&Ansicht"));
    view->addAction(AddCommand(ViewToolBar, "&Symbolleiste", "Symbolleiste ein- oder ausblenden"));
    view->addAction(AddCommand(ViewStatusBar, "S&tatusleiste", "Statusleiste ein- oder ausblenden"));
    // Both start checked because the tool bar and status bar start visible. RunCommand and the
    // tool bar's visibilityChanged connection keep the checks in step after that.
    for (int id : {ViewToolBar, ViewStatusBar}) {
        Action(id)->setCheckable(true);
        Action(id)->setChecked(true);
    }

    // The sheet dialog is a plain action on the menu bar itself, with no menu, so
    // UpdateCommandStates shows and hides the action directly.
    menuBar()->addAction(AddCommand(SheetDialog, "Blattgröße, Zoom, Standardschrift", "Blattgröße einstellen"));

    QMenu* window = menuBar()->addMenu(Utf8("&Fenster"));
    window->addAction(AddCommand(NewWindow, "Neues &Fenster", "Weiteres Fenster für das aktive Formular öffnen"));
    window->addAction(AddCommand(Cascade, "Über&lappend", "Fenster überlappend anordnen"));
    window->addAction(AddCommand(TileHorizontally, "&Nebeneinander", "Fenster nebeneinander anordnen"));
    window->addAction(AddCommand(ArrangeIcons, "&Symbole anordnen", "Symbole am unteren Fensterrand anordnen"));
    // The list takes the menu as its parent and is destroyed with it, so no pointer to it is kept.
    new WindowList(*window, *m_area);
    m_templateMenus.push_back(window);

    QMenu* help = menuBar()->addMenu(Utf8("&?"));
    help->addAction(AddCommand(CommandId::AppAbout, "Inf&o über Layoutor...", "Programminformation anzeigen"));
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = addToolBar(Utf8("Symbolleiste"));
    m_toolBar->setObjectName(QStringLiteral("toolBar128"));
    m_toolBar->setIconSize(QSize(16, 15));
    // Print is created only here and appears only on the tool bar; every UpdateCommandStates call
    // disables it.
    AddCommand(CommandId::FilePrint, "Drucken", "Aktives Formular drucken");
    // Tool bar 128; 0 is a separator.
    constexpr int buttons[] = {CommandId::FileNew,  CommandId::FileOpen, CommandId::FileSave,  0,
                               CommandId::EditCut,  CommandId::EditCopy, CommandId::EditPaste, 0,
                               CommandId::FilePrint, 0,                  CommandId::AppAbout};
    // Every nonzero id in the array must already have an action, since Action's result is used
    // without a null check.
    for (const int id : buttons) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        // The picture comes from ToolBarPicture by the command id, so the same action carries the
        // same icon wherever it is shown.
        action->setIcon(QIcon(QPixmap::fromImage(ToolBarPicture(id))));
        action->setIconVisibleInMenu(false); // the menus show their texts only
        m_toolBar->addAction(action);
    }
    // This keeps the View menu's check in step however the tool bar is hidden, including from the
    // tool bar's own context menu.
    connect(m_toolBar, &QToolBar::visibilityChanged, Action(DesignerCommandId::ViewToolBar), &QAction::setChecked);
}

void CMainFrame::CreateDialogBar()
{
    using namespace DesignerCommandId;
    m_dialogBar = addToolBar(Utf8("Dialogleiste"));
    m_dialogBar->setObjectName(QStringLiteral("dialogBar128"));
    // The chosen page and edit mode stand out from the other buttons of their group.
    m_dialogBar->setStyleSheet(QStringLiteral(
        "QPushButton { padding: 3px 10px; border: 1px solid palette(mid); border-radius: 3px;"
        " background-color: palette(button); }"
        "QPushButton:hover { border-color: palette(highlight); }"
        "QPushButton:pressed { background-color: palette(midlight); }"
        "QPushButton:checked { background-color: palette(highlight); color: palette(highlighted-text);"
        " border-color: palette(shadow); }"
        "QPushButton:disabled { color: palette(mid); }"));
    // Makes a dialog bar button that runs its id through RunCommand like an action does, and
    // records it for DialogBarButton.
    const auto button = [this](int id, const char* text, QButtonGroup* group = nullptr) {
        auto* pushButton = new QPushButton(Utf8(text), m_dialogBar);
        pushButton->setObjectName(QStringLiteral("Button%1").arg(id));
        // The buttons take no keyboard focus, so clicking one leaves the focus where it was.
        pushButton->setFocusPolicy(Qt::NoFocus);
        // Only buttons in a group become checkable. A QButtonGroup is exclusive by default, so
        // exactly one page and one mode stay checked, and checking one clears the others in its
        // group.
        if (group) {
            pushButton->setCheckable(true);
            pushButton->setMinimumWidth(72);
            group->addButton(pushButton, id);
        }
        connect(pushButton, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
        m_dialogBar->addWidget(pushButton);
        m_dialogBarButtons[id] = pushButton;
        return pushButton;
    };
    // The first page and the position mode start checked; the initial checks here do not call
    // RunCommand.
    auto* sites = new QButtonGroup(this);
    button(FirstPage, "Erste Seite", sites)->setChecked(true);
    button(FollowingPages, "Folgeseiten", sites);
    m_dialogBar->addSeparator();
    button(ZoomIn, "+")->setToolTip(Utf8("Vergrößern"));
    button(ZoomOut, "-")->setToolTip(Utf8("Verkleinern"));
    m_dialogBar->addSeparator();
    button(WorkArea, "Arbeitsbereich");
    m_dialogBar->addSeparator();
    auto* modes = new QButtonGroup(this);
    button(ModePosition, "Position", modes)->setChecked(true);
    button(ModeSize, "Größe", modes);
    button(ModeContent, "Inhalt", modes);
    button(ModeNew, "Neu", modes);
    button(ModeDelete, "Löschen", modes);
    // The narrow width is set after creation because the zoom buttons have no group and so keep
    // the default minimum width.
    for (int id : {ZoomIn, ZoomOut})
        m_dialogBarButtons[id]->setMaximumWidth(32);
}

void CMainFrame::CreateStatusBar()
{
    // Shown whenever no prompt of a command is.
    statusBar()->addWidget(new QLabel(Utf8("Bereit"), statusBar()));
}

// Deleting an action also removes it from the menu, so the old entries vanish before the new ones
// go in. With no recent files, a disabled placeholder entry keeps the space between the separators
// filled.
void CMainFrame::FillRecentFiles()
{
    for (QAction* action : m_recentFileActions)
        delete action;
    m_recentFileActions.clear();
    const auto& files = m_application.RecentFiles().Files();
    if (files.empty()) {
        auto* none = new QAction(Utf8("Letzte Datei"), this);
        none->setEnabled(false);
        m_recentFileActions.push_back(none);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Entries are numbered from 1 with a keyboard mnemonic, so the third file reads "&3
        // <path>" and has the object name Command(FileMru1 + 2).
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(platform::QStringFromPath(files[i])), this);
        action->setObjectName(QStringLiteral("Command%1").arg(CommandId::FileMru1 + static_cast<int>(i)));
        // The index is captured by value, so each entry opens its own file. The command states are
        // then refreshed, because RunCommand is bypassed here.
        connect(action, &QAction::triggered, this, [this, i] {
            m_application.Documents().OpenRecentFile(i);
            UpdateCommandStates();
        });
        m_recentFileActions.push_back(action);
    }
    for (QAction* action : m_recentFileActions)
        m_fileMenu->insertAction(m_recentFilesEnd, action);
}

void CMainFrame::RunCommand(int id)
{
    using namespace DesignerCommandId;
    DesignerDocuments& documents = m_application.Documents();
    // The active document is read once, before the switch. Commands that need one do nothing when
    // no template window is active.
    CLayoutorDoc* active = documents.ActiveDocument();
    switch (id) {
    case CommandId::FileNew: documents.OnFileNew(); break;
    case CommandId::FileOpen: documents.OnFileOpen(); break;
    case CommandId::FileClose: if (active) documents.CloseDocument(*active); break;
    case CommandId::FileSave: if (active) documents.OnFileSave(*active); break;
    case CommandId::FileSaveAs: if (active) documents.OnFileSaveAs(*active); break;
    // Closing goes through closeEvent, so Exit also offers to save modified templates and can be
    // cancelled.
    case CommandId::AppExit: close(); break;
    case CommandId::AppAbout: m_application.OnAppAbout(); break;
    case ViewToolBar: m_toolBar->setVisible(!m_toolBar->isVisible()); break;
    case ViewStatusBar:
        statusBar()->setVisible(!statusBar()->isVisible());
        // The status bar has no connected signal like the tool bar's, so its check is set here
        // from its new visibility.
        Action(ViewStatusBar)->setChecked(statusBar()->isVisible());
        break;
    case SheetDialog: m_application.OnSheetSettings(); break;
    case WorkArea: m_application.OnWorkArea(); break;
    case NewWindow: if (active) documents.OnNewWindow(*active); break;
    case Cascade: m_area->cascadeSubWindows(); break;
    case TileHorizontally: m_area->tileSubWindows(); break;
    case ArrangeIcons: break; // the work area keeps its minimized windows in a row at its bottom itself
    case FirstPage: m_application.SetCurrentSite(Site::FirstPage); break;
    case FollowingPages: m_application.SetCurrentSite(Site::FollowingPages); break;
    case ZoomIn: m_application.ZoomAllDocuments(ZoomStep); break;
    case ZoomOut: m_application.ZoomAllDocuments(-ZoomStep); break;
    case ModePosition: m_application.SetEditMode(EditMode::Position); break;
    case ModeSize: m_application.SetEditMode(EditMode::Size); break;
    case ModeContent: m_application.SetEditMode(EditMode::Content); break;
    case ModeNew: m_application.SetEditMode(EditMode::New); break;
    case ModeDelete: m_application.SetEditMode(EditMode::Delete); break;
    default: break;
    }
    // This runs after every command, including ones that change nothing and the disabled ones that
    // reach the default case.
    UpdateCommandStates();
}

// hasTemplate and hasActive differ while templates are open but none is active, for example while
// another program has the focus. In that state the template menus stay visible, but their document
// commands are disabled.
void CMainFrame::UpdateCommandStates()
{
    const bool hasTemplate = !m_application.Documents().Documents().empty();
    const bool hasActive = m_application.Documents().ActiveDocument() != nullptr;
    for (QMenu* menu : m_templateMenus)
        menu->menuAction()->setVisible(hasTemplate);
    Action(DesignerCommandId::SheetDialog)->setVisible(hasTemplate);
    Action(DesignerCommandId::SheetDialog)->setEnabled(hasActive);
    // The file menu lists these only with a template open; the tool bar keeps its Save button.
    for (QAction* action : m_fileTemplateCommands) {
        if (!hasTemplate)
            m_fileMenu->removeAction(action);
        else if (!m_fileMenu->actions().contains(action))
            m_fileMenu->insertAction(m_fileTemplateEnd, action);
        action->setEnabled(hasActive);
    }
    // These are disabled on every refresh; RunCommand has no case for them.
    for (int id : kCommandsWithoutHandler)
        Action(id)->setEnabled(false);
    for (int id : {DesignerCommandId::NewWindow, DesignerCommandId::Cascade, DesignerCommandId::TileHorizontally,
                   DesignerCommandId::ArrangeIcons})
        Action(id)->setEnabled(hasActive);
    // Only the work-area button depends on an active document; the page, zoom and mode buttons
    // stay enabled.
    DialogBarButton(DesignerCommandId::WorkArea)->setEnabled(hasActive);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When SaveAllModified returns false, the event is ignored and the window stays open.
    if (m_application.Documents().SaveAllModified())
        event->accept();
    else
        event->ignore();
}
