// Opening a generated project in the running main program (offscreen): from the file to the list shown, and
// how much the program's resident memory grows with the opened project, against the file's size; rebuilding
// the list of an opened project after a change; selecting in the list by keys; and resizing the window.

#include "app/AppDialogs.h"
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/PlavoraExeApp.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Messages.h"
#include "plugins/tests/GeneratedProjectFiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using projectgen::ProjectMix;

// The main program's dialogs: the open dialog chooses the file to open, nothing else is shown.
struct OpenDialogs : AppDialogs {
    int ShowStartScreen(const CEditionResources&) override { return 0; }
    bool EditPriceSettings(CDiscountSettings&) override { return false; }
    bool EditAddresses(CProgramSettings&) override { return false; }
    bool EditDefaults(CProgramSettings&) override { return false; }
    void EditForms() override {}
    std::optional<fs::path> AskOpenFileName(const fs::path&) override { return file; }
    std::optional<fs::path> AskSaveFileName(const fs::path&, const std::string&) override { return std::nullopt; }
    bool EditProjectInfo(CProjectData&) override { return true; }
    bool ChoosePriceDisplay(int&, bool&) override { return false; }
    void ShowProjectParts(const UnitDataArray&, bool) override {}

    fs::path file;
};

// Qt draws into memory, so no display is needed, and the recent-file list stays out of the user's settings.
struct OffscreenPlatform {
    OffscreenPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
    }
};

// The main program on a copy of the built program folder, with its project files, in a scratch folder.
class RunningProgram {
public:
    RunningProgram()
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy(projectgen::BuiltPlugInFolder().parent_path(), m_folder / "program", fs::copy_options::recursive);
        m_app = std::make_unique<CPlavoraExeApp>(m_folder / "program", "PlavoraExe", m_dialogs);
        m_app->InitInstance();
        m_app->MainFrame()->resize(1066, 666);
        m_app->MainFrame()->show();
        QApplication::processEvents();
    }
    ~RunningProgram()
    {
        m_app->ExitInstance();
        m_app.reset();
        fs::remove_all(m_folder);
    }

    // The project file of so many positions, written once.
    const fs::path& ProjectFile(int positions, ProjectMix mix) { return m_projects.File(positions, mix); }

    // As the user opens it: the open dialog gives the file, the project window shows its list.
    int Open(const fs::path& file)
    {
        m_dialogs.file = file;
        m_app->OnOpenProject();
        QApplication::processEvents();
        const auto* list = m_app->MainFrame()->findChild<QAbstractItemView*>(QStringLiteral("List1035"));
        return list ? list->model()->rowCount() : 0;
    }
    void Close()
    {
        if (CPlavoraExeDoc* document = m_app->Documents()->ActiveDocument())
            m_app->Documents()->CloseDocument(*document);
        QApplication::processEvents();
    }
    CPlavoraExeDoc& Document() const { return *m_app->Documents()->ActiveDocument(); }
    QAbstractItemView& List() const
    {
        return *m_app->MainFrame()->findChild<QAbstractItemView*>(QStringLiteral("List1035"));
    }

private:
    OffscreenPlatform m_offscreen;
    platform::ScriptedMessages m_messages;
    int m_argc = 1;
    char m_name[16] = "open_bench";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_application{m_argc, m_argv};
    fs::path m_folder = fs::temp_directory_path() / ("plavora-open-bench-" + std::to_string(getpid()));
    OpenDialogs m_dialogs;
    std::unique_ptr<CPlavoraExeApp> m_app;
    projectgen::GeneratedProjectFiles m_projects{m_folder};
};

RunningProgram& Program()
{
    static RunningProgram program;
    return program;
}

// What the timed part of a benchmark does, in a function of its own so that an instruction count can be taken
// of it alone (valgrind --tool=callgrind --toggle-collect='*Measured*').
template <typename Step>
[[gnu::noinline]] void Measured(const Step& step)
{
    step();
    QApplication::processEvents();
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Arguments: the number of positions, and 1 for the project of combinations.
void OpenProject(benchmark::State& state)
{
    RunningProgram& program = Program();
    const fs::path& file = program.ProjectFile(static_cast<int>(state.range(0)),
                                               state.range(1) ? ProjectMix::Combinations : ProjectMix::Plain);
    double growth = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What the previous project freed goes back to the system, so the growth is this project's.
        malloc_trim(0);
        const double before = ResidentMegabytes();
        state.ResumeTiming();
        Measured([&] { rows = program.Open(file); });
        state.PauseTiming();
        growth = ResidentMegabytes() - before;
        program.Close();
        state.ResumeTiming();
    }
    const double fileMegabytes = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
    state.counters["rows"] = rows;
    state.counters["file_MB"] = fileMegabytes;
    state.counters["resident_MB"] = growth;
    state.counters["resident_per_file"] = growth / fileMegabytes;
}
BENCHMARK(OpenProject)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"positions", "combinations"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The list of an opened project rebuilt after a change: argument 1 is 0 for a change that moves no row (the
// refresh after a price display change), 1 for one that adds a position at the end; argument 2 is 1 when every
// position is selected, and so selected again.
void RebuildList(benchmark::State& state)
{
    RunningProgram& program = Program();
    program.Open(program.ProjectFile(static_cast<int>(state.range(0)), ProjectMix::Plain));
    CPlavoraExeDoc& document = program.Document();
    if (state.range(2))
        QTest::keyClick(&program.List(), Qt::Key_A, Qt::ControlModifier);
    const CSharedBytes& second = document.ProjectData().GetPositions()[1].Data;
    for (auto _ : state) {
        if (state.range(1))
            document.ProjectData().AppendPosition(SharedCopy(second));
        Measured([&] { document.RefreshAllViews(); });
    }
    program.Close();
}
BENCHMARK(RebuildList)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {0, 1}})
    ->ArgNames({"positions", "appended", "marked"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Selecting by keys in the list of an opened project, whose rooms are separated by empty rows; each time from
// the first row selected alone: argument 1 is 0 for select-all (Ctrl+A), 1 for Shift+End, 2 for a Down key
// after select-all.
void SelectByKeys(benchmark::State& state)
{
    RunningProgram& program = Program();
    program.Open(program.ProjectFile(static_cast<int>(state.range(0)), ProjectMix::Plain));
    QAbstractItemView& list = program.List();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool afterSelectAll;
    } steps[] = {
        {Qt::Key_A, Qt::ControlModifier, false},
        {Qt::Key_End, Qt::ShiftModifier, false},
        {Qt::Key_Down, Qt::NoModifier, true},
    };
    const auto& step = steps[state.range(1)];
    for (auto _ : state) {
        state.PauseTiming();
        list.setCurrentIndex(list.model()->index(0, 0)); // as a click on it: the first row alone, the anchor
        if (step.afterSelectAll)
            QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
        state.ResumeTiming();
        Measured([&] { QTest::keyClick(&list, step.key, step.modifiers); });
    }
    state.counters["selected_rows"] = static_cast<double>(list.selectionModel()->selectedRows().size());
    program.Close();
}
BENCHMARK(SelectByKeys)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->ArgNames({"positions", "step"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Resizing the window of an opened project to which positions with decimals of their own were added, as a
// damaged file holds them: the list shares its width out again between its columns. Argument: the number of
// such positions.
void ResizeWindow(benchmark::State& state)
{
    RunningProgram& program = Program();
    program.Open(program.ProjectFile(10000, ProjectMix::Plain));
    CPlavoraExeDoc& document = program.Document();
    for (int i = 0; i < state.range(0); ++i)
        document.ProjectData().AppendPosition(testpositions::Blob(testpositions::FreePositionWithOwnDecimals(i)));
    document.RefreshAllViews();
    QWidget& window = *program.List().window();
    int step = 0;
    for (auto _ : state)
        Measured([&] { window.resize(1066 + (++step % 2) * 100, 666); });
    program.Close();
}
BENCHMARK(ResizeWindow)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
