/*
 * Starts the whole designer as main.cpp does, with real dialogs but with file dialogs answered
 * from a queue and messages scripted. Tests call Start with command-line arguments. They then
 * reach the main frame, the active child frame, its document and its sheet widget. They trigger
 * commands by id and send mouse presses, moves and releases to the sheet.
 */
#pragma once

#include "app/dialogs/tests/DialogTestSupport.h"
#include "designer/document/LayoutorDoc.h"
#include "designer/ui/ChildFrame.h"
#include "designer/ui/DesignerDocuments.h"
#include "designer/ui/LayoutorApp.h"
#include "designer/ui/LayoutorView.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/ShellFileDialogs.h"
#include "designer/ui/dialogs/QtDesignerDialogs.h"
#include "designer/ui/tests/Screenshots.h"
#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"
#include "widgets/shell/tests/MenuClicks.h"

#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <deque>

// File dialogs that answer from a queue.
class ScriptedFileDialogs : public ShellFileDialogs {
public:
    std::optional<std::filesystem::path> AskOpenFileName() override { return Next(); }
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& suggested) override
    {
        // Every suggested name is recorded before the answer is taken, so tests can check what the
        // save dialog was offered.
        suggestions.push_back(suggested);
        return Next();
    }

    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<std::filesystem::path> suggestions;

private:
    std::optional<std::filesystem::path> Next()
    {
        // With no answer queued the dialog yields no path, so a file question the test did not
        // plan for picks no file.
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The designer started as its program starts, with the real dialogs, on test settings without recent files.
struct DesignerAppFixture : testing::Test {
    DesignerAppFixture()
    {
        // Test mode redirects QStandardPaths, and the settings under the designer's organisation
        // and application names are cleared, so no recent files from earlier runs appear.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Layoutor")).clear();
    }

    bool Start(const std::vector<std::string>& arguments)
    {
        // QApplication::arguments also begins with the program, so the program name comes first
        // and the given arguments follow it.
        QStringList list{QStringLiteral("Layoutor")};
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        // A second Start destroys the earlier application once the new one is assigned.
        app = std::make_unique<CLayoutorApp>(dialogs, dialogs, fileDialogs);
        return app->InitInstance(list);
    }

    CMainFrame& Frame() const { return app->MainFrame(); }
    CChildFrame& ActiveFrame() const { return *dynamic_cast<CChildFrame*>(Frame().MdiArea().currentSubWindow()); }
    CLayoutorDoc& Document() const { return ActiveFrame().Document(); }
    QWidget& Sheet() const { return ActiveFrame().View().Sheet(); }

    void Command(int id) const { Frame().Action(id)->trigger(); }
    void Button(int id) const { Frame().DialogBarButton(id)->click(); }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) const { Mouse(Sheet(), type, at, buttons); }
    void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) const
    {
        // The button that changed is the left one for a press or release and none for a move,
        // while buttons is the state held during the event.
        QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    void Click(QPoint at) const { Drag(at, at); }
    void Drag(QPoint from, QPoint to) const { Drag(Sheet(), from, to); }
    void Drag(QWidget& target, QPoint from, QPoint to) const
    {
        // A drag is a press at from, a single move to to and a release there with no button held;
        // Click is the same drag with both points equal.
        Mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(target, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Drags from a point of the active view's viewport to another, on whatever widget the view shows at the
    // first point, as the mouse of a user reaches it; fails the test when that is not the sheet.
    void DragInView(QPoint from, QPoint to) const
    {
        QWidget* viewport = ActiveFrame().View().viewport();
        // childAt returns the topmost child at the point, so any other widget shown there fails
        // the assertion instead of receiving the drag.
        QWidget* under = viewport->childAt(from);
        ASSERT_EQ(&Sheet(), under) << "the view shows no sheet at " << from.x() << ", " << from.y();
        // Both points are mapped from the viewport into the sheet widget's own coordinates, which
        // are the coordinates the mouse events carry.
        Drag(*under, under->mapFrom(viewport, from), under->mapFrom(viewport, to));
    }

    TempFolder folder;
    platform::ScriptedMessages messages;
    QtDesignerDialogs dialogs;
    ScriptedFileDialogs fileDialogs;
    // Declared last, the application is destroyed first, before the dialog objects it refers to.
    std::unique_ptr<CLayoutorApp> app;
};
