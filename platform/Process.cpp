#include "platform/Process.h"

#include "platform/QtText.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {
namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray(path.c_str()));
}

// xdg-open ends as soon as the desktop has started the document's program, or at once when it fails (2: no such
// file, 3: no program for the document, 4: the program failed). Without a desktop environment it runs the program
// itself and ends only with it: still running after this wait, the program has started.
constexpr std::chrono::milliseconds kLauncherWait{2000};
constexpr std::chrono::milliseconds kLauncherPoll{20};

bool OpenWithDesktop(const std::filesystem::path& document)
{
    std::string launcher = "xdg-open";
    std::string argument = document.string();
    char* arguments[] = {launcher.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (::posix_spawnp(&process, launcher.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + kLauncherWait;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        const pid_t ended = ::waitpid(process, &status, WNOHANG);
        if (ended == process)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return false;
        std::this_thread::sleep_for(kLauncherPoll);
    }
    // Collected when it ends, so that it does not stay behind as a zombie.
    std::thread([process] { ::waitpid(process, nullptr, 0); }).detach();
    return true;
}

struct DocumentHandlerState {
    std::mutex mutex;
    DocumentHandler handler;
};

DocumentHandlerState& HandlerState()
{
    static DocumentHandlerState state;
    return state;
}

} // namespace

bool StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingFolder)
{
    QStringList qtArguments;
    for (const std::string& argument : arguments)
        qtArguments.append(FromAnsi(argument));
    // Each argument reaches the program as it is; no shell sees them.
    return QProcess::startDetached(QtPath(program), qtArguments, QtPath(workingFolder));
}

bool OpenDocument(const std::filesystem::path& document)
{
    DocumentHandler handler;
    {
        std::lock_guard lock(HandlerState().mutex);
        handler = HandlerState().handler;
    }
    return handler ? handler(document) : OpenWithDesktop(document);
}

DocumentHandler SetDocumentHandler(DocumentHandler handler)
{
    std::lock_guard lock(HandlerState().mutex);
    return std::exchange(HandlerState().handler, std::move(handler));
}

ScriptedDocuments::ScriptedDocuments(bool opens)
{
    m_previous = SetDocumentHandler([this, opens](const std::filesystem::path& document) {
        m_opened.push_back(document);
        return opens;
    });
}

ScriptedDocuments::~ScriptedDocuments()
{
    SetDocumentHandler(std::move(m_previous));
}

} // namespace platform
