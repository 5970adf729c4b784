/*
 * Builds the main window around a work area. Each menu and tool bar command is a QAction stored in
 * m_actions under its command id, and every trigger goes to the application's RouteCommand and
 * then recomputes the enabled state of all actions. Enabled states are also recomputed when the
 * active project window changes and whenever the project menu opens. The recent files become fresh
 * actions each time the project menu opens, placed before a separator kept for them. Closing the
 * window first asks the document manager to save modified projects.
 */
#include "app/MainFrame.h"

#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/WindowSize.h"
#include "platform/QtText.h"
#include "widgets/color/ColorDockBar.h"
#include "widgets/color/ColorToolBar.h"
#include "widgets/color/QtColors.h"
#include "widgets/shell/CommandIds.h"
#include "widgets/shell/ToolBarPictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The texts here are UTF-8 literals with umlauts and ß, so they are converted as UTF-8, while
// edition texts go through FromAnsi.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

CMainFrame::CMainFrame(CPlavoraExeApp& application) : m_application(application), m_area(new QMdiArea(this))
{
    setCentralWidget(m_area);
    // The work area adds " - [project]" to it while a project window is maximized, as they always are.
    setWindowTitle(platform::FromAnsi(m_application.Edition().ApplicationTitle));
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // The colour dock bar is created only when the scheme has a bar colour; passing this as parent
    // gives the window ownership of it.
    if (HasBarColour(&m_application.ColorScheme()))
        (new CColorDockBar(this))->SetColorScheme(&m_application.ColorScheme());
    // Switching project windows changes which commands the active view and document handle, so the
    // enabled states must be recomputed.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { UpdateCommandStates(); });
    UpdateCommandStates();
}

void CMainFrame::ShowFrame(int windowSize)
{
    // A size is applied only when both width and height are given; after that the window is shown
    // either maximized or normally.
    const MainWindowPlacement placement = PlacementForWindowSize(windowSize);
    if (placement.width && placement.height)
        resize(*placement.width, *placement.height);
    if (placement.maximized)
        showMaximized();
    else
        show();
}

// The action is stored under its id, so the tool bar can reuse the menu's action and
// UpdateCommandStates can reach it. A non-empty tip becomes both the tool tip and the status bar
// prompt. States are refreshed after routing because a command can open or close a project.
QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& tip)
{
    auto* action = new QAction(text, this);
    if (!tip.isEmpty()) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    connect(action, &QAction::triggered, this, [this, id] {
        m_application.RouteCommand(id);
        UpdateCommandStates();
    });
    m_actions[id] = action;
    return action;
}

void CMainFrame::CreateMenus()
{
    m_projectMenu = menuBar()->addMenu(Utf8("&Projekt"));
    // The text after the tab only shows the key in the menu; the shortcuts that work are set below
    // from the platform's standard key sequences.
    m_projectMenu->addAction(AddCommand(CommandId::FileNew, Utf8("&Neu\tStrg+N"), Utf8("Neu")));
    m_projectMenu->addAction(AddCommand(CommandId::FileOpen, Utf8("Ö&ffnen...\tStrg+O"), Utf8("Öffnen")));
    m_projectMenu->addAction(AddCommand(CommandId::FileClose, Utf8("&Schließen")));
    m_projectMenu->addAction(AddCommand(CommandId::FileSave, Utf8("S&peichern\tStrg+S"), Utf8("Speichern")));
    m_projectMenu->addAction(AddCommand(CommandId::FileSaveAs, Utf8("Speichern &unter...")));
    m_projectMenu->addSeparator();
    m_projectMenu->addAction(AddCommand(CommandId::ProjectInfoMenu, Utf8("Projekt-Info...")));
    m_projectMenu->addAction(AddCommand(CommandId::ProjectPartsMenu, Utf8("Einzelteile anzeigen")));
    m_projectMenu->addSeparator();
    m_projectMenu->addAction(AddCommand(CommandId::FilePrint, Utf8("&Drucken...\tStrg+P"), Utf8("Drucken")));
    m_projectMenu->addAction(AddCommand(CommandId::FilePrintPreview, Utf8("Sei&tenansicht"), Utf8("Seitenansicht")));
    m_projectMenu->addAction(AddCommand(CommandId::FilePrintSetup, Utf8("Drucker&einrichtung...")));
    m_projectMenu->addSeparator();
    // The recent-file actions are inserted before this separator, so they sit between it and the
    // one above it.
    m_recentFilesEnd = m_projectMenu->addSeparator();
    m_projectMenu->addAction(AddCommand(CommandId::AppExit, Utf8("&Beenden")));
    // The list is rebuilt on every opening, so it picks up entries added by opening and saving or
    // removed after a failed open.
    connect(m_projectMenu, &QMenu::aboutToShow, this, [this] {
        FillRecentFiles();
        UpdateCommandStates();
    });
    Action(CommandId::FileNew)->setShortcut(QKeySequence::New);
    Action(CommandId::FileOpen)->setShortcut(QKeySequence::Open);
    Action(CommandId::FileSave)->setShortcut(QKeySequence::Save);
    Action(CommandId::FilePrint)->setShortcut(QKeySequence::Print);

    QMenu* exports = menuBar()->addMenu(Utf8("Exportieren"));
    exports->addAction(AddCommand(CommandId::ExportText, Utf8("Text oder CSV...")));
    exports->addAction(AddCommand(CommandId::ExportGaeb, Utf8("GAEB...")));
    exports->addAction(AddCommand(CommandId::ExportExcel, Utf8("Excel XLS-Datei...")));

    QMenu* imports = menuBar()->addMenu(Utf8("Importieren"));
    imports->addAction(AddCommand(CommandId::ImportRaumplaner, Utf8("ELEKTRO+ Raumplaner")));

    QMenu* settings = menuBar()->addMenu(Utf8("Einstellungen"));
    settings->addAction(AddCommand(CommandId::SettingsAddresses, Utf8("Anschriften...")));
    settings->addAction(AddCommand(CommandId::SettingsPrices, Utf8("Preise...")));
    settings->addAction(AddCommand(CommandId::SettingsDefaults, Utf8("Vorgaben...")));
    settings->addAction(AddCommand(CommandId::SettingsForms, Utf8("Formulare...")));

    QMenu* help = menuBar()->addMenu(Utf8("&?"));
    help->addAction(AddCommand(CommandId::HelpDocument, Utf8("&Hilfe...")));
    help->addAction(AddCommand(CommandId::StartScreen, Utf8("Startbild...")));
    help->addAction(AddCommand(CommandId::AppAbout, Utf8("Inf&o..."), Utf8("Info")));
}

void CMainFrame::CreateToolBar()
{
    auto* toolBar = new CColorToolBar(Utf8("Symbolleiste"), this);
    toolBar->setObjectName(QStringLiteral("toolBar128"));
    // The toolbar images are 16 by 15 pixels, so the icon size matches them.
    toolBar->setIconSize(QSize(16, 15));
    toolBar->SetColorScheme(&m_application.ColorScheme());
    addToolBar(Qt::TopToolBarArea, toolBar);

    // Tool bar 128; 0 is a separator. The tips of commands that the menus do not carry are given here.
    const struct {
        int id;
        const char* tip;
    } buttons[] = {
        {CommandId::FileNew, nullptr},
        {CommandId::FileOpen, nullptr},
        {CommandId::FileSave, nullptr},
        {0, nullptr},
        {CommandId::AddTitle, "Titel hinzufügen"},
        {CommandId::AddCombination, "Kombination hinzufügen"},
        {CommandId::AddTitleSum, "Titelsumme hinzufügen"},
        {0, nullptr},
        {CommandId::AcknowledgeChangesButton, "Änderungen bestätigen"},
        {0, nullptr},
        {CommandId::EditCut, "Ausschneiden"},
        {CommandId::EditCopy, "Kopieren"},
        {CommandId::EditPaste, "Einfügen"},
        {0, nullptr},
        {CommandId::FilePrintPreview, "Seitenansicht"},
        {CommandId::FilePrint, "Drucken"},
        {0, nullptr},
        {CommandId::ProjectInfoButton, "Projektdaten"},
        {CommandId::ProjectPartsButton, "Einzelteilliste"},
        {0, nullptr},
        {CommandId::AppAbout, nullptr},
    };
    // A zero id adds a separator. An id the menus already created reuses that action, so the menu
    // entry and the button share one handler and one enabled state. Otherwise a new action is
    // made, with the table's tip as both text and tip. Every entry with a null tip is a command
    // the menus create, so a null tip is never converted.
    for (const auto& button : buttons) {
        if (button.id == 0) {
            toolBar->addSeparator();
            continue;
        }
        QAction* action = Action(button.id);
        if (!action)
            action = AddCommand(button.id, Utf8(button.tip), Utf8(button.tip));
        action->setIcon(QIcon(QPixmap::fromImage(ToolBarPicture(button.id))));
        // The menus show their texts only.
        action->setIconVisibleInMenu(false);
        toolBar->addAction(action);
    }
}

void CMainFrame::CreateStatusBar()
{
    // Shown whenever no prompt of a command is: a prompt hides it only while it stands.
    auto* idle = new QLabel(Utf8("Bereit"), statusBar());
    idle->setObjectName(QStringLiteral("IdleMessage"));
    statusBar()->addWidget(idle);
    if (HasBarColour(&m_application.ColorScheme())) {
        // The palette's Window colour is painted only when auto-fill is on, so both steps are
        // needed for the bar colour to show.
        QPalette palette = statusBar()->palette();
        palette.setColor(QPalette::Window, ToQColor(m_application.ColorScheme().BarColour));
        statusBar()->setPalette(palette);
        statusBar()->setAutoFillBackground(true);
    }
}

void CMainFrame::FillRecentFiles()
{
    // Deleting a QAction removes it from the menu, so the previous entries go before the new ones
    // are inserted and the list is never doubled.
    for (QAction* action : m_recentFileActions)
        delete action;
    m_recentFileActions.clear();
    const auto& files = m_application.RecentFiles().Files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // For example, the second file gets the text "&2 " followed by its path, making 2 its
        // accelerator, and it routes FileMru1 + 1.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(platform::QStringFromPath(files[i]));
        auto* action = new QAction(text, this);
        // Only the index is captured, so the command takes whichever file stands at that position
        // when it runs, and HandlesCommand checks that the index is still in range.
        connect(action, &QAction::triggered, this, [this, i] {
            m_application.RouteCommand(CommandId::FileMru1 + static_cast<int>(i));
            UpdateCommandStates();
        });
        m_projectMenu->insertAction(m_recentFilesEnd, action);
        m_recentFileActions.push_back(action);
    }
}

void CMainFrame::UpdateCommandStates()
{
    // Only actions stored in m_actions are updated; the recent-file actions are not in the map and
    // keep their default enabled state.
    for (const auto& [id, action] : m_actions)
        action->setEnabled(m_application.IsCommandEnabled(id));
}

QAction* CMainFrame::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Before the document manager exists the close is accepted at once. Otherwise a Cancel on any
    // project's save question keeps the window open.
    DocumentManager* documents = m_application.Documents();
    if (documents && !documents->SaveAllModified())
        event->ignore();
    else
        event->accept();
}
