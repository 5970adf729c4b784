/*
 * Entry points of the free-position plug-in, all sharing the one plug-in object. LoadPlugIn keeps
 * the host table in the save context and registers five functions. NewPosition and EditPosition
 * first set where the save goes, then run the dialog; only on OK does the record go through the
 * same Save. RefreshPosition re-reads stored bytes and saves them again into the host's stream.
 * GetDiscountGroups answers only request 1, with the single group "0" of the producer. Save
 * depends on the target set in the context, so that target must be set before a dialog runs.
 */
#include "plugins/simple/freepos/FreiePositionPlugIn.h"

#include "core/position/PositionCodes.h"
#include "plugins/common/PlugInEntry.h"
#include "plugins/common/PlugInResources.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/RebuildPosition.h"
#include "plugins/simple/freepos/FreiePositionStrings.h"

namespace freepos {

namespace {

constexpr int kBadRequest = 4; // function 5 asked for anything but its one kind of reply

CExeFunctions& Exe() { return CFreiePositionPlugIn::Instance().Exe; }

// A stored free position with the quantity and typed-in number of its common part; false when the bytes
// are not one.
bool ReadStoredPosition(const void* bytes, int size, FreiePositionData& record)
{
    PositionHeader header;
    PositionCommon common;
    CByteReader privateData;
    if (!ReadPositionBytes(bytes, size, header, &common, &privateData) ||
        header.PlugInTyp != PlugInType::FreePosition || header.PlugInPositionID != PositionKind::Single ||
        !ReadFreiePositionData(privateData, record))
        return false;
    record.Quantity = common.Amount;
    record.ManualNrFlag = common.ManualNrFlag;
    record.ManualNr = common.ManualNr;
    return true;
}

// Runs the dialog on the fields and saves what it gives.
int EditAndSave(FreiePositionFields fields)
{
    IFreiePositionDialogs* dialogs = CFreiePositionPlugIn::Instance().Dialogs;
    // Dialogs stays null until the library's start or a test sets it; without it the call fails
    // with Error and shows nothing.
    if (dialogs == nullptr)
        return ExeResult::Error;
    if (!dialogs->RunFreiePosition(fields))
        return ExeResult::Cancelled;
    // Save is given no out stream here, so the record goes through the context set by the caller's
    // SetTarget.
    return Exe().Save(RecordOf(fields), nullptr) ? ExeResult::Done : ExeResult::Error;
}

} // namespace

// Built-in German strings let the producer name and hints work even when the language module never
// loads.
CFreiePositionPlugIn::CFreiePositionPlugIn()
    : Strings{{FreiePositionString::Producer, "FreiePosition"},
              {FreiePositionString::ListPriceHint, "Listenpreis (ohne Mwst.)"},
              {FreiePositionString::CalculatedHint,
               "Die Berechnung von EK und VK erfolgt lt. Kalkulationsfaktoren 'FreiePosition'."},
              {FreiePositionString::FixedPriceHint, "EK, VK, Liste (ohne Mwst.)"},
              {FreiePositionString::NoCalculationHint,
               "Es erfolgt keine Berechnung! Eingegebener Preis = EK = VK = Liste."}}
{
    Exe.ProducerName = Strings.Get(FreiePositionString::Producer);
}

CFreiePositionPlugIn& CFreiePositionPlugIn::Instance()
{
    // Built on the first call and kept for the library's life; every entry point reaches the same
    // Exe and context through it.
    static CFreiePositionPlugIn plugIn;
    return plugIn;
}

void CFreiePositionPlugIn::Start(const std::filesystem::path& modulePath)
{
    // A failing load is passed over; ProducerName is reassigned only after a load that returns, so
    // otherwise it keeps the built-in "FreiePosition".
    try {
        LoadLanguageModule(modulePath, Strings, Scheme);
        Exe.ProducerName = Strings.Get(FreiePositionString::Producer);
    } catch (...) {
    }
}

const PlugInInfoRecord* PlugInInfo(int n)
{
    return PlugInInfoFor(n, CFreiePositionPlugIn::Instance().Record);
}

int LoadPlugIn(const ExeInterface* host)
{
    Exe().Context.Host = host;
    RegisterPlugInFunctions(host, PlugInType::FreePosition, 1,
                            {{PlugInFunction::GetDiscountGroups, &Guarded<&GetDiscountGroups>},
                             {PlugInFunction::NewPosition, &Guarded<&NewPosition>},
                             {PlugInFunction::EditPosition, &Guarded<&EditPosition>},
                             {PlugInFunction::CanDeletePosition, &Guarded<&CanDeletePosition>},
                             {PlugInFunction::RefreshPosition, &Guarded<&RefreshPosition>}});
    // Always 0, registration included.
    return 0;
}

int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg)
{
    const int saveMode = ExeArgInt(mode);
    // Only append and insert make a new position; Replace belongs to EditPosition.
    if (saveMode != SaveMode::Append && saveMode != SaveMode::Insert)
        return ExeResult::Error;
    CSaveContext& context = Exe().Context;
    // The target is set before the dialog runs, so the Save after OK lands at the index the host
    // asked for.
    context.SetTarget(saveMode, ExeArgInt(index));
    context.SetPreset(ExeArgPointer<const char>(presetNumber));
    // The same pointer may be null; then the new fields carry no preset number.
    return EditAndSave(FieldsForNewPosition(ExeArgPointer<const char>(presetNumber)));
}

int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg)
{
    // A null byte pointer fails at once, before the context is touched.
    if (bytes == 0)
        return ExeResult::Error;
    // The replace target is set before the bytes are checked, so it stays in the context even when
    // the read below fails.
    Exe().Context.SetTarget(SaveMode::Replace, ExeArgInt(index));
    FreiePositionData record;
    if (!ReadStoredPosition(ExeArgPointer<const void>(bytes), ExeArgInt(size), record))
        return ExeResult::Error;
    return EditAndSave(FieldsOf(record));
}

int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // Every free position may be deleted.
    return ExeResult::MayDelete;
}

int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    // The rebuild reads the stored position and saves it again into the stream given for the
    // reply. It fails when the bytes are not a free position or the save fails.
    return RebuildPositionForHost(Exe().Context, CFreiePositionPlugIn::Instance().RefreshReply, index, bytesPlace,
                                  sizePlace, [](const void* bytes, int size, CMemStream& out) {
                                      FreiePositionData record;
                                      return ReadStoredPosition(bytes, size, record) && Exe().Save(record, &out);
                                  });
}

int GetDiscountGroups(ExeArg request, ExeArg dataPlace, ExeArg sizePlace, ExeArg)
{
    // Any request other than 1 gets 4, which is set apart from the usual error 1.
    if (ExeArgInt(request) != 1)
        return kBadRequest;
    CMemStream reply;
    // The reply holds the int 1, then the group "0" and the producer name, the same pair that
    // prices an orderable part.
    reply.WriteInt(1);
    reply.WriteString("0");
    reply.WriteString(Exe().ProducerName);
    return CFreiePositionPlugIn::Instance().DiscountGroupsReply.Answer(reply, ExeArgPointer<ExeArg>(dataPlace),
                                                                      ExeArgPointer<int>(sizePlace))
               ? ExeResult::Done
               : ExeResult::Error;
}

} // namespace freepos
