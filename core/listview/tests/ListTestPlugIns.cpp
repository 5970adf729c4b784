#include "core/listview/tests/ListTestPlugIns.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"

namespace listtest {
namespace {

// Set by the constructor and cleared by the destructor; every callback dereferences it, so
// callbacks may only run while a TestPlugIns lives, and only one should live at a time.
TestPlugIns* g_plugIns = nullptr;
CSharedBytes g_replyBlob; // the bytes of the last rebuild, valid until the next one

// Written into each title sum, both by TitleSum and by RefreshTitle, so a rebuilt sum carries the
// same flags as a newly added one.
constexpr int TitleSumFlags = 0x62E;

// Parses raw bytes of the given size into header and common parts; the other two outputs are not
// requested, and a nonzero result counts as success.
bool Read(const void* bytes, int size, PositionHeader& header, PositionCommon& common)
{
    return CPositionData::ReadPositionBlob(CByteReader(bytes, static_cast<std::size_t>(size)), &header, &common,
                                           nullptr, nullptr) != 0;
}

// False for an index past the end or bytes that do not parse, so RefreshTitle's backward search
// simply passes over such positions.
bool IsTitle(std::size_t index)
{
    const PositionEntry* entry = g_plugIns->Doc.ProjectData().GetPosition(index);
    PositionHeader header;
    PositionCommon common;
    return entry && CPositionData::ReadPositionBlob(entry->Data, &header, &common, nullptr, nullptr) &&
           (common.Flags & PositionFlags::Title);
}

// Indexes in ascending order; Record stores this snapshot so tests can check which positions a
// command had marked before it called the plug-in.
std::vector<int> MarkedPositions()
{
    std::vector<int> marked;
    const auto& positions = g_plugIns->Doc.ProjectData().GetPositions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].Selected)
            marked.push_back(static_cast<int>(i));
    }
    return marked;
}

// Both arguments are stored as ints, so A1 and A2 hold whatever mode, index or size the caller
// passed.
void Record(int typ, int function, ExeArg a1, ExeArg a2, std::optional<std::string> preset = std::nullopt)
{
    g_plugIns->Calls.push_back({typ, function, ExeArgInt(a1), ExeArgInt(a2), std::move(preset), MarkedPositions()});
}

// Hands a new position to the host as a plug-in does: mode 1 appends, mode 2 inserts before the index.
int AddThroughHost(ExeArg mode, ExeArg index, const CSharedBytes& blob)
{
    // A test sets NewResult to zero or more to play a plug-in that answers without adding
    // anything; the default -1 goes on to the host.
    if (g_plugIns->NewResult >= 0)
        return g_plugIns->NewResult;
    // Plug-in mode 2 (insert) becomes host mode 1 and any other mode host mode 0, while the index
    // passes through unchanged; an append with index -1 reaches the host as mode 0, index -1.
    const int hostMode = ExeArgInt(mode) == 2 ? 1 : 0;
    return HostExeInterface().CallExeFunction(0, 0, HostFunction::AddPosition, hostMode, index,
                                              ToExeArg(blob.GetData()), static_cast<int>(blob.GetSize()));
}

// Records the preset when one is given, then adds a free position whose only line is "Neu" and
// whose typed-in number is the preset, so a test sees both the proposal and the number it
// produced.
int NewFree(ExeArg mode, ExeArg index, ExeArg preset, ExeArg)
{
    const char* presetText = ExeArgPointer<const char>(preset);
    Record(PlugInType::FreePosition, PlugInFunction::NewPosition, mode, index,
           presetText ? std::optional<std::string>(presetText) : std::nullopt);
    BlobFields fields;
    fields.Lines = {"Neu"};
    if (presetText)
        fields.ManualNr = presetText;
    return AddThroughHost(mode, index, Blob(fields));
}

int NewTitel(ExeArg mode, ExeArg index, ExeArg, ExeArg)
{
    Record(PlugInType::Title, PlugInFunction::NewTitel, mode, index);
    return AddThroughHost(mode, index, Title("Neuer Titel"));
}

int NewTitelsumme(ExeArg mode, ExeArg index, ExeArg, ExeArg)
{
    Record(PlugInType::Title, PlugInFunction::NewTitelsumme, mode, index);
    return AddThroughHost(mode, index, TitleSum());
}

// Parses the bytes handed over and builds a position with the same type, kind and flags whose
// first line gets " bearbeitet" appended. It then asks the host to replace position index with it.
// Returns 1 when the bytes do not parse, otherwise the host's answer.
int Edit(ExeArg index, ExeArg bytes, ExeArg size, ExeArg)
{
    PositionHeader header;
    PositionCommon common;
    if (!Read(ExeArgPointer<const void>(bytes), ExeArgInt(size), header, common))
        return 1;
    BlobFields fields;
    fields.PlugInTyp = header.PlugInTyp;
    fields.Kind = header.PlugInPositionID;
    fields.Flags = common.Flags;
    fields.Lines = {(common.Lines.empty() ? std::string() : common.Lines[0].Text) + " bearbeitet"};
    const CSharedBytes edited = Blob(fields);
    const int replaced =
        HostExeInterface().CallExeFunction(0, 0, HostFunction::ReplacePosition, index, ToExeArg(edited.GetData()),
                                           static_cast<int>(edited.GetSize()), 0);
    // The bytes handed over stay as they were until the call returns, also after the position was replaced.
    if (!Read(ExeArgPointer<const void>(bytes), ExeArgInt(size), header, common))
        return 1;
    // Recorded only after the replace and from bytes read again, so the logged type is what those
    // bytes hold once the host call has returned; A2 is their size.
    Record(header.PlugInTyp, PlugInFunction::EditPosition, index, ExeArgInt(size));
    return replaced;
}

// Records a deletion query with the type read from the stored position, then answers with
// ConsentAnswer regardless of the position.
int Consent(ExeArg index, ExeArg, ExeArg, ExeArg)
{
    PositionHeader header;
    if (const PositionEntry* entry = g_plugIns->Doc.ProjectData().GetPosition(ExeArgIndex(index)))
        CPositionData::ReadPositionBlob(entry->Data, &header, nullptr, nullptr, nullptr);
    Record(header.PlugInTyp, PlugInFunction::CanDeletePosition, index, 0);
    return g_plugIns->ConsentAnswer;
}

// A title sum covers the positions from the nearest title before it.
int RefreshTitle(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    PositionHeader header;
    PositionCommon common;
    // bytesPlace and sizePlace point at the host's pointer to the current bytes and their size; on
    // success both are overwritten to describe the rebuilt sum.
    if (!Read(*ExeArgPointer<const void*>(bytesPlace), *ExeArgPointer<int>(sizePlace), header, common))
        return 1;
    if (header.PlugInPositionID != PositionKind::TitelSumme)
        return 2; // a title stays as it is
    // Only title sums reach here, so RebuiltTitleSums lists exactly the sums that were rewritten.
    const int sumIndex = ExeArgInt(index);
    g_plugIns->RebuiltTitleSums.push_back(sumIndex);
    // Walks back from just before the sum to the nearest title, ending at -1 when there is none;
    // with title, B, sum, sumIndex 2 finds title 0 and gives range 0 to 1 and the line "Summe ab
    // 0".
    int title = sumIndex - 1;
    while (title >= 0 && !IsTitle(static_cast<std::size_t>(title)))
        --title;
    BlobFields fields;
    fields.PlugInTyp = PlugInType::Title;
    fields.Kind = PositionKind::TitelSumme;
    fields.Flags = TitleSumFlags;
    fields.Status = 0;
    fields.RangeStart = title;
    fields.RangeEnd = sumIndex - 1;
    fields.Lines = {"Summe ab " + std::to_string(title)};
    // Kept at file scope because the pointer handed back below must stay valid after this callback
    // returns; it holds until the next rebuild replaces it.
    g_replyBlob = Blob(fields);
    *ExeArgPointer<ExeArg>(bytesPlace) = ToExeArg(g_replyBlob.GetData());
    *ExeArgPointer<int>(sizePlace) = static_cast<int>(g_replyBlob.GetSize());
    return 0;
}

// One instantiation per registered bulk function: it only records the call with its two arguments
// and reports 0.
template <int Typ, int Function>
int Bulk(ExeArg a1, ExeArg a2, ExeArg, ExeArg)
{
    Record(Typ, Function, a1, a2);
    return 0;
}

} // namespace

// Each text becomes a description line with two empty further fields, and the typed-in number flag
// is 1 exactly when ManualNr is set. The record is written to a memory stream, whose contents are
// returned through SharedCopy.
CSharedBytes Blob(const BlobFields& fields)
{
    CPositionData record;
    record.SetHeader(fields.PlugInTyp, 1, fields.Kind);
    DescriptionLineArray lines;
    for (const std::string& text : fields.Lines)
        lines.push_back({text, "", ""});
    record.SetData(fields.Flags, fields.Status, fields.RangeStart, fields.Price, 2, fields.Amount, fields.RangeEnd, 0,
                   nullptr, lines, nullptr, fields.ManualNr ? 1 : 0, fields.ManualNr.value_or(""));
    CMemStream stream;
    record.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

CSharedBytes Free(const std::string& text, double price)
{
    BlobFields fields;
    fields.Lines = {text};
    fields.Price = price;
    return Blob(fields);
}

// Carries the Title flag, which IsTitle looks for when a sum is rebuilt.
CSharedBytes Title(const std::string& text)
{
    BlobFields fields;
    fields.PlugInTyp = PlugInType::Title;
    fields.Kind = PositionKind::Titel;
    fields.Flags = PositionFlags::Title;
    fields.Status = 0;
    fields.Lines = {text};
    return Blob(fields);
}

CSharedBytes TitleSum()
{
    BlobFields fields;
    fields.PlugInTyp = PlugInType::Title;
    fields.Kind = PositionKind::TitelSumme;
    fields.Flags = TitleSumFlags;
    fields.Status = 0;
    fields.Lines = {"Summe"};
    return Blob(fields);
}

std::string TextOf(const CProjectData& project, std::size_t index)
{
    const PositionEntry* entry = project.GetPosition(index);
    PositionHeader header;
    PositionCommon common;
    if (entry == nullptr || !CPositionData::ReadPositionBlob(entry->Data, &header, &common, nullptr, nullptr) ||
        common.Lines.empty())
        return {};
    return common.Lines[0].Text;
}

// One entry per stored position, in order, with unreadable ones as empty strings, so tests can
// compare whole lists.
std::vector<std::string> Texts(const CProjectData& project)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < project.GetCount(); ++i)
        texts.push_back(TextOf(project, i));
    return texts;
}

// Points the fake application at the document and publishes this object before any callback can be
// registered.
TestPlugIns::TestPlugIns(HostDocument& document) : Doc(document), m_hostFunctions(App, ExeRegistry())
{
    g_plugIns = this;
    App.Active = &Doc;
    CFunctionRegistry& registry = ExeRegistry();
    // Drops registrations from earlier fixtures, then registers the host functions and each
    // plug-in function under its type, number 1 and function number.
    registry.RemoveAll();
    m_hostFunctions.Register();
    const int free = PlugInType::FreePosition;
    const int title = PlugInType::Title;
    registry.RegisterExeFunction(free, 1, PlugInFunction::NewPosition, &NewFree);
    registry.RegisterExeFunction(free, 1, PlugInFunction::EditPosition, &Edit);
    registry.RegisterExeFunction(free, 1, PlugInFunction::CanDeletePosition, &Consent);
    registry.RegisterExeFunction(title, 1, PlugInFunction::NewTitel, &NewTitel);
    registry.RegisterExeFunction(title, 1, PlugInFunction::NewTitelsumme, &NewTitelsumme);
    registry.RegisterExeFunction(title, 1, PlugInFunction::EditPosition, &Edit);
    registry.RegisterExeFunction(title, 1, PlugInFunction::CanDeletePosition, &Consent);
    registry.RegisterExeFunction(title, 1, PlugInFunction::RefreshPosition, &RefreshTitle);
    // The combination plug-in's bulk changes, without function 24.
    registry.RegisterExeFunction(PlugInType::Combination, 1, PlugInFunction::ChangeProgramColor,
                                 &Bulk<PlugInType::Combination, PlugInFunction::ChangeProgramColor>);
    registry.RegisterExeFunction(PlugInType::Combination, 1, PlugInFunction::ChangeFunctions,
                                 &Bulk<PlugInType::Combination, PlugInFunction::ChangeFunctions>);
}

// Empties the registry and clears the pointer, so no callback is reachable once the object is
// gone.
TestPlugIns::~TestPlugIns()
{
    ExeRegistry().RemoveAll();
    g_plugIns = nullptr;
}

// Only the prefix naming the list view's source is matched; the line number that follows is not
// checked.
bool ReportedViewError(const platform::ScriptedMessages& messages)
{
    for (const auto& message : messages.Shown()) {
        if (message.text.starts_with("Programmfehler: Datei:PlavoraExeView, Zeile:"))
            return true;
    }
    return false;
}

} // namespace listtest
