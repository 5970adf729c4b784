/*
 * Runs the edition's two modal dialogs, each of which does nothing when the host has no
 * QApplication. The start screen reads its description first and then builds the dialog over the
 * loaded background; the info box shows the edition title.
 */
#include "edition/ui/EditionDialogs.h"

#include "core/edition/EditionInterface.h"
#include "edition/EditionStrings.h"
#include "edition/VitrineApp.h"
#include "edition/ui/InfoDlg.h"
#include "edition/ui/PicturePath.h"
#include "edition/ui/StartScreenDlg.h"
#include "platform/QtDialogParent.h"

#include <QApplication>

#include <string>

namespace {

// qobject_cast gives null both when no Qt application exists and when it is only a
// QCoreApplication, which cannot host widgets.
bool HasApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

int RunStartScreen(CVitrineApp& app, IExternalLauncher& launcher)
{
    if (!HasApplication())
        return -1;
    // This must come before the dialog is built, because the constructor reads the start-screen
    // description.
    app.ReadStartScreenXml();
    CStartScreenDlg dialog(app, LoadPicture(app.StartScreenBitmapPath()), launcher, platform::DialogParent());
    return dialog.exec();
}

void RunInfoBox()
{
    if (!HasApplication())
        return;
    CInfoDlg dialog{std::string(EditionStringText(kEditionTitle)), platform::DialogParent()};
    dialog.exec();
}
