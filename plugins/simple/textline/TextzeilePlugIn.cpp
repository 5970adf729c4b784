/*
 * Connects the text-line plug-in to the host. LoadPlugIn stores the host table in the single
 * plug-in object's save context and registers four guarded entry points. New and edit set the save
 * target in that context, run the dialog through the replaceable dialog interface, and save what
 * it returns. Refresh rebuilds stored bytes into the host's reply buffer without any dialog. Every
 * function reaches that state through Instance(), so LoadPlugIn must run first, and Dialogs must
 * be set before new or edit can succeed.
 */
#include "plugins/simple/textline/TextzeilePlugIn.h"

#include "core/position/PositionCodes.h"
#include "plugins/common/PlugInEntry.h"
#include "plugins/common/PlugInResources.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/RebuildPosition.h"
#include "plugins/common/StringData.h"
#include "plugins/simple/textline/TextzeileErrors.h"

namespace textline {

namespace {

CExeFunctions& Exe() { return CTextzeilePlugIn::Instance().Exe; }

// The text of a stored text line; false when the bytes are not one.
bool ReadStoredText(const void* bytes, int size, std::string& text)
{
    PositionHeader header;
    CByteReader privateData;
    // All three checks must pass. Bytes of another plug-in type or position kind are refused
    // before decoding, and private data that DecodeStringData rejects also gives false, so no
    // dialog ever opens on them.
    return ReadPositionBytes(bytes, size, header, nullptr, &privateData) &&
           header.PlugInTyp == PlugInType::TextLine && header.PlugInPositionID == PositionKind::Single &&
           DecodeStringData(privateData, &text);
}

// Runs the dialog on the text and saves what it gives.
int EditAndSave(std::string text)
{
    ITextzeileDialogs* dialogs = CTextzeilePlugIn::Instance().Dialogs;
    // Without a dialog object, which the library's start or a test sets, the call is an error and
    // nothing is saved.
    if (dialogs == nullptr)
        return ExeResult::Error;
    if (!dialogs->RunTextzeile(text))
        return ExeResult::Cancelled;
    // The out stream is null here, so the save goes to whatever target the caller set in the
    // context just before.
    return Exe().SaveTextzeile(text, nullptr) ? ExeResult::Done : ExeResult::Error;
}

} // namespace

CTextzeilePlugIn& CTextzeilePlugIn::Instance()
{
    static CTextzeilePlugIn plugIn;
    return plugIn;
}

void CTextzeilePlugIn::Start(const std::filesystem::path& modulePath)
{
    try {
        LoadLanguageModule(modulePath, Strings, Scheme);
    } catch (...) {
        TextzeileError(__FILE_NAME__, __LINE__);
    }
}

const PlugInInfoRecord* PlugInInfo(int n)
{
    return PlugInInfoFor(n, CTextzeilePlugIn::Instance().Record);
}

int LoadPlugIn(const ExeInterface* host)
{
    try {
        Exe().Context.Host = host;
        RegisterPlugInFunctions(host, PlugInType::TextLine, 1,
                                {{PlugInFunction::NewPosition, &Guarded<&NewPosition>},
                                 {PlugInFunction::EditPosition, &Guarded<&EditPosition>},
                                 {PlugInFunction::CanDeletePosition, &Guarded<&CanDeletePosition>},
                                 {PlugInFunction::RefreshPosition, &Guarded<&RefreshPosition>}});
        return 0;
    } catch (...) {
        TextzeileError(__FILE_NAME__, __LINE__);
        return 1;
    }
}

int NewPosition(ExeArg mode, ExeArg index, ExeArg, ExeArg)
{
    // A number that the host proposes is not used: text lines have none.
    const int saveMode = ExeArgInt(mode);
    // Only append and insert create positions. Any other mode gives an error before the context's
    // target is changed.
    if (saveMode != SaveMode::Append && saveMode != SaveMode::Insert)
        return ExeResult::Error;
    Exe().Context.SetTarget(saveMode, ExeArgInt(index));
    // The dialog opens on an empty text, and confirming it unchanged still saves an empty line.
    return EditAndSave({});
}

int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg)
{
    // A null blob is an error, and it is caught before the target is set.
    if (bytes == 0)
        return ExeResult::Error;
    Exe().Context.SetTarget(SaveMode::Replace, ExeArgInt(index));
    std::string text;
    if (!ReadStoredText(ExeArgPointer<const void>(bytes), ExeArgInt(size), text))
        return ExeResult::Error;
    return EditAndSave(text);
}

int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // Deletion is allowed regardless of the arguments; the host sees result 3.
    return ExeResult::MayDelete;
}

int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    // The lambda reads the stored text and re-saves it into out, which the helper turns into the
    // reply. A blob that is not a text line fails the refresh before any save.
    return RebuildPositionForHost(Exe().Context, CTextzeilePlugIn::Instance().RefreshReply, index, bytesPlace,
                                  sizePlace, [](const void* bytes, int size, CMemStream& out) {
                                      std::string text;
                                      return ReadStoredText(bytes, size, text) && Exe().SaveTextzeile(text, &out);
                                  });
}

} // namespace textline
