// The plug-in functions that open the dialogs and rebuild stored positions.

#include "plugins/combination/app/PlavoraApp.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/RebuildPosition.h"
#include "plugins/common/StringData.h"

namespace combination {

namespace {

// Only appending or inserting counts as new; replacing belongs to editing.
bool IsNewMode(int mode) { return mode == SaveMode::Append || mode == SaveMode::Insert; }

// Functions 20 and 21: the main dialog on its page for a new position, whatever the user does there.
int NewOnPage(int page, ExeArg mode, ExeArg index, ExeArg presetNumber)
{
    CPlavoraApp& app = CPlavoraApp::Instance();
    // Checked before anything is stored, so a wrong mode or missing dialogs leave the save context
    // as it was.
    if (!IsNewMode(ExeArgInt(mode)) || app.Dialogs == nullptr)
        return ExeResult::Error;
    // The target and the preset go into the save context that the dialog's pages save through, so
    // they must be set before the dialog runs.
    app.Exe.Context.SetTarget(ExeArgInt(mode), ExeArgInt(index));
    app.Exe.Context.SetPreset(ExeArgPointer<const char>(presetNumber));
    MainDialogRequest request;
    request.InitialPage = page;
    // The dialog's result is not looked at, so closing it without saving still counts as Done.
    app.Dialogs->RunMainDialog(request);
    return ExeResult::Done;
}

// Runs one of the bulk-change dialogs.
int RunBulkDialog(void (IPlavoraDialogs::*run)())
{
    IPlavoraDialogs* dialogs = CPlavoraApp::Instance().Dialogs;
    if (dialogs == nullptr)
        return ExeResult::Error;
    (dialogs->*run)();
    return ExeResult::Done;
}

// A combination or complete device taken anew from the catalogue through the combination model.
bool RebuildKombination(CPlavoraApp& app, CByteReader privateData, const PositionCommon& common, CMemStream& out)
{
    // An empty reader makes the rebuild fail instead of being called.
    if (!app.ReadKombination)
        return false;
    // The default reader returns the app's Rebuilt object, overwritten on each call, or null when
    // the data cannot be read.
    IKombinationRecord* combination = app.ReadKombination(privateData);
    // Amount and manual number come from the stored position, so the rebuilt position keeps them;
    // only a result of 1 from the save counts.
    return combination != nullptr &&
           app.Exe.SaveKombination(*combination, common.Amount, 0, &out, common.ManualNrFlag, common.ManualNr) == 1;
}

// A single part taken anew from the catalogue: its article found by number, else by second key.
bool RebuildCatalogPart(CPlavoraApp& app, CByteReader privateData, const PositionCommon& common, CMemStream& out)
{
    std::string articleNr;
    if (!DecodeStringData(privateData, &articleNr))
        return false;
    const CFileHersteller& file = app.Katalog.GetFile();
    // The stored text is tried as an article number first, then as the second key. A number that
    // the catalogue no longer lists can still be found if it matches that key.
    int index = file.FindArticle(articleNr);
    if (index < 0)
        index = file.FindArticleByEan(articleNr);
    // A negative index after both searches means the article is gone, and the rebuild fails.
    return index >= 0 &&
           app.Exe.SaveCatalogPosition(index, common.Amount, &out, common.ManualNrFlag, common.ManualNr) == 1;
}

} // namespace

int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg a4)
{
    // Function 1 behaves exactly like the new-combination function and opens the combination page.
    return NewKombination(mode, index, presetNumber, a4);
}

int NewKombination(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg)
{
    return NewOnPage(MainDialogPage::Kombination, mode, index, presetNumber);
}

int NewCatalogPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg)
{
    return NewOnPage(MainDialogPage::Einzelteile, mode, index, presetNumber);
}

int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg)
{
    // A null byte address is refused before the save context is touched.
    if (bytes == 0)
        return ExeResult::Error;
    CPlavoraApp& app = CPlavoraApp::Instance();
    // Set before the bytes are read, so the context points at this index whatever follows.
    app.Exe.Context.SetTarget(SaveMode::Replace, ExeArgInt(index));
    PositionHeader header;
    PositionCommon common;
    CByteReader privateData;
    // The bytes must parse and belong to the combination plug-in type; the common fields and the
    // private part are read along with the header.
    if (!ReadPositionBytes(ExeArgPointer<const void>(bytes), ExeArgInt(size), header, &common, &privateData) ||
        header.PlugInTyp != PlugInType::Combination)
        return ExeResult::Error;

    MainDialogRequest request;
    request.Editing = true;
    request.Amount = common.Amount;
    request.ManualNrFlag = common.ManualNrFlag;
    request.ManualNr = common.ManualNr;
    switch (header.PlugInPositionID) {
    case PositionKind::Kombination:
    case PositionKind::CompleteDevice:
        request.InitialPage = MainDialogPage::Kombination;
        // Points at the local reader, which lives only until this function returns, so it is valid
        // during RunMainDialog below.
        request.KombinationData = &privateData;
        break;
    case PositionKind::CatalogPart:
        // Without a readable number the page reports the position as damaged.
        request.InitialPage = MainDialogPage::Einzelteile;
        DecodeStringData(privateData, &request.ArticleNr);
        break;
    default:
        // Any other kind of position is refused without opening a dialog.
        return ExeResult::Error;
    }
    // Unlike a new position, an edit whose position the dialog cannot load is an error.
    if (app.Dialogs == nullptr || !app.Dialogs->RunMainDialog(request))
        return ExeResult::Error;
    return ExeResult::Done;
}

int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // Every position may be deleted; none of the arguments is looked at.
    return ExeResult::MayDelete;
}

int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    CPlavoraApp& app = CPlavoraApp::Instance();
    // The lambda reads the host's stored bytes into the reused RebuildInput and writes the rebuilt
    // position into out. It returns false on any failure; RebuildPositionForHost handles the
    // exchange with the host through RefreshReply.
    return RebuildPositionForHost(app.Exe.Context, app.RefreshReply, index, bytesPlace, sizePlace,
                                  [&app](const void* bytes, int size, CMemStream& out) {
                                      // Reused from call to call, so its memory is taken once;
                                      // each Read overwrites its contents.
                                      CStoredPosition& stored = app.RebuildInput;
                                      if (!stored.Read(bytes, size) ||
                                          stored.Header.PlugInTyp != PlugInType::Combination)
                                          return false;
                                      switch (stored.Header.PlugInPositionID) {
                                      case PositionKind::Kombination:
                                      // Kinds 1 and 2 are both rebuilt through the combination
                                      // model, and kind 3 through the article lookup.
                                      case PositionKind::CompleteDevice:
                                          return RebuildKombination(app, stored.PrivateData, stored.Common, out);
                                      case PositionKind::CatalogPart:
                                          return RebuildCatalogPart(app, stored.PrivateData, stored.Common, out);
                                      default:
                                          // Positions of any other kind are not rebuilt.
                                          return false;
                                      }
                                  });
}

int ChangeProgramColor(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // The three bulk-change functions ignore their arguments and differ only in the dialog they
    // open; each fails only when no dialogs are set.
    return RunBulkDialog(&IPlavoraDialogs::RunChangeProgramColor);
}

int ChangeFunctions(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return RunBulkDialog(&IPlavoraDialogs::RunChangeFunctions);
}

int AcknowledgeChanges(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return RunBulkDialog(&IPlavoraDialogs::RunAcknowledgeChanges);
}

} // namespace combination
