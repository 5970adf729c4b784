/*
 * Starts the designer as a German application in the Fusion style. One dialog object is passed as
 * both dialog interfaces. The event loop runs only if InitInstance accepts the command line;
 * otherwise the exit code is 1.
 */
#include "designer/ui/LayoutorApp.h"
#include "designer/ui/ShellFileDialogs.h"
#include "designer/ui/dialogs/QtDesignerDialogs.h"
#include "platform/QtGermanApplication.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    const auto application = platform::MakeGermanApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Layoutor"));

    QtDesignerDialogs dialogs;
    QtShellFileDialogs fileDialogs;
    CLayoutorApp layoutor(dialogs, dialogs, fileDialogs);
    if (!layoutor.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
