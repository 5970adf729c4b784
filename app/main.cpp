/*
 * Program entry: sets up the German Qt application in Fusion style, builds the app from the
 * executable's folder and file stem, enters the event loop only when start-up succeeds, and always
 * calls ExitInstance.
 */
#include "app/PlavoraExeApp.h"
#include "app/StandardDialogs.h"
#include "platform/Module.h"
#include "platform/QtGermanApplication.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    const auto application = platform::MakeGermanApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    const std::filesystem::path program = platform::ExecutablePath();
    StandardDialogs dialogs;
    CPlavoraExeApp plavora(program.parent_path(), program.stem().string(), dialogs);
    dialogs.SetApplication(plavora);
    int result = 0;
    if (plavora.InitInstance())
        result = QApplication::exec();
    plavora.ExitInstance();
    return result;
}
