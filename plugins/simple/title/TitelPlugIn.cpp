/*
 * Implements the title plug-in's side of the host protocol. LoadPlugIn stores the host table in
 * the shared CExeFunctions context and registers the entry points, which the host then calls by
 * function number. Each create or edit call first sets the context's target (mode and index) and,
 * for new titles, its preset number. It then gets values from the ITitelDialogs object held by the
 * singleton and hands them to SaveTitel or SaveTitelsumme. Refresh rebuilds stored bytes through
 * the same save calls, but into a stream. While Dialogs is null, functions 1 and 20 and the
 * editing of a title fail with an error.
 */
#include "plugins/simple/title/TitelPlugIn.h"

#include "core/position/PositionCodes.h"
#include "plugins/common/PlugInEntry.h"
#include "plugins/common/PlugInErrorMessage.h"
#include "plugins/common/PlugInResources.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/RebuildPosition.h"
#include "plugins/simple/title/TitelData.h"

namespace title {

namespace {

// Only appending and inserting create positions; every other mode, including the replace mode that
// editing uses, is refused by the two create functions.
bool IsNewMode(int mode) { return mode == SaveMode::Append || mode == SaveMode::Insert; }

// All entry points share this one CExeFunctions, so the target and preset set by one call stay in
// its Context until a later call sets them again.
CExeFunctions& Exe() { return CTitelPlugIn::Instance().Exe; }

} // namespace

// The table starts with the unmatched-sum message and the sum label; Start hands this same table
// to LoadLanguageModule.
CTitelPlugIn::CTitelPlugIn()
    : Strings{{TitelString::Unmatched, "Fehler: Titelsumme kann keinem Titel zugeordnet werden!"},
              {TitelString::Titelsumme, "Titelsumme"}}
{
}

CTitelPlugIn& CTitelPlugIn::Instance()
{
    // Built on first use and kept for the library's life; the private constructor makes this the
    // only instance.
    static CTitelPlugIn plugIn;
    return plugIn;
}

void CTitelPlugIn::Start(const std::filesystem::path& modulePath)
{
    // Any exception from loading the language module is reported through PlugInErrorMessage and
    // swallowed, so start-up goes on with the strings and scheme as they stand.
    try {
        LoadLanguageModule(modulePath, Strings, Scheme);
    } catch (...) {
        PlugInErrorMessage(__FILE_NAME__, __LINE__, "Error: try CTextZeileApp::ErrorMessage");
    }
}

const PlugInInfoRecord* PlugInInfo(int n)
{
    // The tests show that n of 0 and 1 return this record and any other n returns nullptr.
    return PlugInInfoFor(n, CTitelPlugIn::Instance().Record);
}

int LoadPlugIn(const ExeInterface* host)
{
    // The host table is stored before registering, because the save calls reach the host through
    // this context.
    Exe().Context.Host = host;
    // Registers under type Title and plug-in number 1; the tests read back the function numbers 1,
    // 2, 3, 4, 20 and 21.
    RegisterPlugInFunctions(host, PlugInType::Title, 1,
                            {{PlugInFunction::NewPosition, &Guarded<&NewPosition>},
                             {PlugInFunction::EditPosition, &Guarded<&EditPosition>},
                             {PlugInFunction::CanDeletePosition, &Guarded<&CanDeletePosition>},
                             {PlugInFunction::RefreshPosition, &Guarded<&RefreshPosition>},
                             {PlugInFunction::NewTitel, &Guarded<&NewTitel>},
                             {PlugInFunction::NewTitelsumme, &Guarded<&NewTitelsumme>}});
    return 0;
}

int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg a4)
{
    ITitelDialogs* dialogs = CTitelPlugIn::Instance().Dialogs;
    // Without dialogs nothing can be asked, so the call fails before any choice is shown.
    if (dialogs == nullptr)
        return ExeResult::Error;
    // The choice dialog's result picks the kind; any other value, as when the dialog is closed,
    // cancels without creating anything.
    switch (dialogs->RunTitelAuswahl()) {
    case TitelChoice::Titel:
        return NewTitel(mode, index, presetNumber, a4);
    case TitelChoice::Titelsumme:
        return NewTitelsumme(mode, index, presetNumber, a4);
    default:
        return ExeResult::Cancelled;
    }
}

int NewTitel(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg)
{
    ITitelDialogs* dialogs = CTitelPlugIn::Instance().Dialogs;
    // Both checks come before the context is touched, so a refused call leaves the previous target
    // and preset in place.
    if (!IsNewMode(ExeArgInt(mode)) || dialogs == nullptr)
        return ExeResult::Error;
    CExeFunctions& exe = Exe();
    exe.Context.SetTarget(ExeArgInt(mode), ExeArgInt(index));
    // A null preset gives a preset flag of 0; a text such as "5.10" gives flag 1 and that number,
    // and both prefill the dialog.
    exe.Context.SetPreset(ExeArgPointer<const char>(presetNumber));

    TitelValues values;
    values.ManualNrFlag = exe.Context.PresetFlag;
    values.ManualNr = exe.Context.PresetNumber;
    // Cancel returns before saving, so the host's positions stay unchanged.
    if (!dialogs->RunTitel(values))
        return ExeResult::Cancelled;
    // A null stream is passed here, whereas RefreshPosition passes its rebuild stream.
    return exe.SaveTitel(values.Text, values.Level, nullptr, values.ManualNrFlag, values.ManualNr)
               ? ExeResult::Done
               : ExeResult::Error;
}

int NewTitelsumme(ExeArg mode, ExeArg index, ExeArg, ExeArg)
{
    if (!IsNewMode(ExeArgInt(mode)))
        return ExeResult::Error;
    CExeFunctions& exe = Exe();
    exe.Context.SetTarget(ExeArgInt(mode), ExeArgInt(index));
    // No dialog is shown. In the tests, SaveTitelsumme labels the sum after the nearest open title
    // or writes the unmatched message.
    return exe.SaveTitelsumme(nullptr) ? ExeResult::Done : ExeResult::Error;
}

int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg)
{
    // Only a null pointer is caught here; a bad size, such as -1, is left to ReadPositionBytes to
    // refuse.
    if (bytes == 0)
        return ExeResult::Error;
    CExeFunctions& exe = Exe();
    // Editing always replaces the position at index.
    exe.Context.SetTarget(SaveMode::Replace, ExeArgInt(index));

    PositionHeader header;
    PositionCommon common;
    CByteReader privateData;
    // The bytes must parse and belong to this plug-in type; a blob of another plug-in or a
    // truncated one ends here with an error.
    if (!ReadPositionBytes(ExeArgPointer<const void>(bytes), ExeArgInt(size), header, &common, &privateData) ||
        header.PlugInTyp != PlugInType::Title)
        return ExeResult::Error;
    // A sum has nothing to edit, so it succeeds without a dialog or a host call.
    if (header.PlugInPositionID == PositionKind::TitelSumme)
        return ExeResult::Done; // nothing to edit
    if (header.PlugInPositionID != PositionKind::Titel)
        return ExeResult::Error;

    TitelValues values;
    ITitelDialogs* dialogs = CTitelPlugIn::Instance().Dialogs;
    // The text and level come from the private data, not the common part; version 0 and 1 data
    // give level 0.
    if (!ReadTitelData(privateData, values.Text, values.Level) || dialogs == nullptr)
        return ExeResult::Error;
    // The typed-in number comes from the common part, so an edit keeps it unless the dialog
    // changes it.
    values.ManualNrFlag = common.ManualNrFlag;
    values.ManualNr = common.ManualNr;
    if (!dialogs->RunTitel(values))
        return ExeResult::Cancelled;
    return exe.SaveTitel(values.Text, values.Level, nullptr, values.ManualNrFlag, values.ManualNr)
               ? ExeResult::Done
               : ExeResult::Error;
}

int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return ExeResult::MayDelete;
}

int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    // The lambda turns the host's stored bytes into rebuilt bytes in out; RebuildPositionForHost
    // handles the byte and size places, and RefreshReply is passed as its reply buffer.
    return RebuildPositionForHost(Exe().Context, CTitelPlugIn::Instance().RefreshReply, index, bytesPlace, sizePlace,
                                  [](const void* bytes, int size, CMemStream& out) {
                                      PositionHeader header;
                                      PositionCommon common;
                                      CByteReader privateData;
                                      if (!ReadPositionBytes(bytes, size, header, &common, &privateData) ||
                                          header.PlugInTyp != PlugInType::Title)
                                          return false;
                                      // Titles are saved again from their own text and level plus
                                      // the common part's typed-in number, so an unchanged title
                                      // rebuilds to identical bytes.
                                      if (header.PlugInPositionID == PositionKind::Titel) {
                                          std::string text;
                                          int level = 0;
                                          return ReadTitelData(privateData, text, level) &&
                                                 Exe().SaveTitel(text, level, &out, common.ManualNrFlag,
                                                                 common.ManualNr);
                                      }
                                      // Sums are recomputed rather than copied, which lets their
                                      // label and range follow renumbering; any other kind fails.
                                      return header.PlugInPositionID == PositionKind::TitelSumme &&
                                             Exe().SaveTitelsumme(&out);
                                  });
}

} // namespace title
