#include "platform/Process.h"

#include "platform/QtText.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <mutex>
#include <utility>

namespace platform {
namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray(path.c_str()));
}

bool OpenWithDesktop(const std::filesystem::path& document)
{
    // The desktop services live in the GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QtPath(document)));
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

ScriptedDocuments::ScriptedDocuments()
{
    m_previous = SetDocumentHandler([this](const std::filesystem::path& document) {
        m_opened.push_back(document);
        return true;
    });
}

ScriptedDocuments::~ScriptedDocuments()
{
    SetDocumentHandler(std::move(m_previous));
}

} // namespace platform
