#include "platform/Process.h"

#include "platform/QtText.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace platform {
namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray(path.c_str()));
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
    // The desktop services live in the GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QtPath(document)));
}

} // namespace platform
