/*
 * Builds position blobs through CPositionData and registers, over one project, the host's position
 * and number functions and the refresh functions of plug-in types 2, 3 and 1 in the shared
 * registry. TestHost's constructor sets the file-wide project pointer and clears the call log, so
 * every host call reaches the project given last; its destructor empties the registry and drops
 * the pointer. Refresh functions read the blob they are handed, ask the host through the same
 * registry for numbers and earlier positions, and answer with a rebuilt blob kept in a
 * function-local static, so the answered address stays readable until that function's next call.
 */
#include "core/project/tests/TestPlugIns.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"

namespace testplugins {
namespace {

// Set only while a TestHost lives; both host functions dereference it, so they must run inside
// one.
CProjectData* g_project = nullptr;
std::vector<RefreshCall> g_calls;

// When manualNr is given the manual-number flag is 1 and its text is stored; otherwise the flag is
// 0 with an empty text.
CSharedBytes WriteBlob(int plugInTyp, int kind, int flags, int rangeStart, int rangeEnd, int unitType,
                     const std::string& text, const char* manualNr)
{
    CPositionData record;
    record.SetHeader(plugInTyp, 1, kind);
    const DescriptionLineArray lines{DescriptionLine{text, "", ""}};
    record.SetData(flags, PositionStatus::None, rangeStart, 0.0, 2, 1.0, rangeEnd, unitType, nullptr, lines, nullptr,
                   manualNr ? 1 : 0, manualNr ? manualNr : "");
    CMemStream stream;
    record.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

// Only the header and common part are filled; any nonzero result of ReadPositionBlob counts as
// read.
bool ReadBlob(const void* bytes, int size, PositionHeader& header, PositionCommon& common)
{
    return CPositionData::ReadPositionBlob(CByteReader(bytes, static_cast<std::size_t>(size)), &header, &common,
                                           nullptr, nullptr) != 0;
}

// --- the host functions, as far as the plug-ins below use them ---

int HostGetPosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    const PositionEntry* entry = g_project->GetPosition(ExeArgIndex(a1));
    // No position at the index answers 2, which PositionFromHost turns into false.
    if (entry == nullptr)
        return 2;
    *ExeArgPointer<ExeArg>(a2) = ToExeArg(entry->Data.GetData());
    *ExeArgPointer<int>(a3) = static_cast<int>(entry->Data.GetSize());
    // The address handed out points into the project's stored bytes, so it is readable only while
    // that position is kept.
    return 0;
}

int HostGetPositionNumber(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    // Static, so the address handed back in a2 outlives the call until the next number request
    // rewrites the block.
    static CDataBlock reply;
    std::string number;
    // An a4 of 1 asks for the number the project would give next, answering 2 when none can be
    // proposed; otherwise GetNumberText's result for the index is passed through.
    const int result = ExeArgInt(a4) == 1 ? (g_project->ProposeNextNumber(number) ? 0 : 2)
                                          : g_project->GetNumberText(ExeArgIndex(a1), number);
    if (result != 0)
        return result;
    CMemStream stream;
    stream.WriteString(number);
    stream.CopyToBlock(reply);
    *ExeArgPointer<ExeArg>(a2) = ToExeArg(reply.GetData());
    *ExeArgPointer<int>(a3) = reply.GetSize();
    return 0;
}

// --- what the plug-ins ask of the host, through the table a plug-in is given ---

const ExeInterface& Host()
{
    return HostExeInterface();
}

std::string NumberFromHost(std::size_t index)
{
    ExeArg address = 0;
    int size = 0;
    // Any nonzero host answer yields an empty number, which is what RefreshCall then logs.
    if (Host().CallExeFunction(0, 0, HostFunction::GetPositionNumber, static_cast<ExeArg>(index), ToExeArg(&address),
                               ToExeArg(&size), 0) != 0)
        return {};
    CMemStream stream;
    stream.LoadFromBytes(ExeArgPointer<const void>(address), static_cast<std::size_t>(size));
    std::string number;
    stream.ReadString(number);
    return number;
}

bool PositionFromHost(std::size_t index, PositionHeader& header, PositionCommon& common)
{
    ExeArg address = 0;
    int size = 0;
    return Host().CallExeFunction(0, 0, HostFunction::GetPosition, static_cast<ExeArg>(index), ToExeArg(&address),
                                  ToExeArg(&size), 0) == 0 &&
           ReadBlob(ExeArgPointer<const void>(address), size, header, common);
}

// The title of a title sum: reading back, every title sum passed over hides one title.
int FindMatchingTitle(std::size_t titleSumIndex)
{
    int nestedSums = 0;
    // Walks from titleSumIndex - 1 down to 0 without unsigned wrap; for index 0 the loop never
    // runs. Example: titles at 0 and 1, a sum at 2, this sum at 3: index 2 raises the count to 1,
    // index 1 takes it back to 0, and index 0 is returned.
    for (std::size_t i = titleSumIndex; i-- > 0;) {
        PositionHeader header;
        PositionCommon common;
        // An unreadable earlier position ends the search as unmatched.
        if (!PositionFromHost(i, header, common))
            return -1;
        if (common.Flags & PositionFlags::TitleSum)
            ++nestedSums;
        else if ((common.Flags & PositionFlags::Title) && nestedSums-- == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// --- the plug-ins' functions 4 ---

int Answer(const CSharedBytes& rebuilt, ExeArg a2, ExeArg a3)
{
    *ExeArgPointer<ExeArg>(a2) = ToExeArg(rebuilt.GetData());
    *ExeArgPointer<int>(a3) = static_cast<int>(rebuilt.GetSize());
    return 0;
}

int TitleRefresh(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    try {
        // Static so the address written into a2 outlives the call; the caller must read it before
        // the next title refresh.
        static CSharedBytes rebuilt;
        const std::size_t index = ExeArgIndex(a1);
        // Logged before the blob is read, so a call that then fails still shows up.
        g_calls.push_back({TitleType, index, NumberFromHost(index)});
        PositionHeader header;
        PositionCommon common;
        // a2 and a3 carry in the handed blob's address and size and carry out those of the answer.
        if (!ReadBlob(ExeArgPointer<const void>(*ExeArgPointer<ExeArg>(a2)), *ExeArgPointer<int>(a3), header, common))
            return 1;
        // A title comes back with its own flags, unit type, first line and manual number, its
        // range set to 0 and 0.
        if (header.PlugInPositionID == PositionKind::Titel) {
            rebuilt = WriteBlob(TitleType, PositionKind::Titel, common.Flags, 0, 0, common.UnitType,
                                common.Lines.empty() ? std::string() : common.Lines[0].Text,
                                common.ManualNrFlag ? common.ManualNr.c_str() : nullptr);
            return Answer(rebuilt, a2, a3);
        }
        // Every other kind is handled as a title sum.
        const int title = FindMatchingTitle(index);
        if (title < 0) {
            // Without a title before it the sum is answered with the fixed unmatched blob, not
            // with a failure.
            rebuilt = UnmatchedTitleSumBlob();
            return Answer(rebuilt, a2, a3);
        }
        const std::string titleNumber = NumberFromHost(static_cast<std::size_t>(title));
        // The range runs from the matched title's index to the position just before the sum; an
        // empty title number leaves the number out of the text.
        rebuilt = WriteBlob(TitleType, PositionKind::TitelSumme, TitleSumFlags, title, static_cast<int>(index) - 1, 0,
                            titleNumber.empty() ? "Titelsumme:" : "Titelsumme " + titleNumber + ":", nullptr);
        return Answer(rebuilt, a2, a3);
    } catch (...) {
        return 1;
    }
}

int PricedRefresh(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    try {
        static CSharedBytes rebuilt;
        const std::size_t index = ExeArgIndex(a1);
        // Asked before logging, so the log entry and the new text carry the same number.
        const std::string number = NumberFromHost(index);
        g_calls.push_back({PricedType, index, number});
        PositionHeader header;
        PositionCommon common;
        if (!ReadBlob(ExeArgPointer<const void>(*ExeArgPointer<ExeArg>(a2)), *ExeArgPointer<int>(a3), header, common))
            return 1;
        // Kind, flags and manual number are kept; the text is replaced, the range zeroed and the
        // unit type set to 1.
        rebuilt = WriteBlob(PricedType, header.PlugInPositionID, common.Flags, 0, 0, 1, "rebuilt as " + number,
                            common.ManualNrFlag ? common.ManualNr.c_str() : nullptr);
        return Answer(rebuilt, a2, a3);
    } catch (...) {
        return 1;
    }
}

int FailingRefresh(ExeArg a1, ExeArg, ExeArg, ExeArg)
{
    // Logs an empty number without asking the host.
    g_calls.push_back({FailingType, ExeArgIndex(a1), {}});
    return 1;
}

} // namespace

CSharedBytes TitleBlob(const std::string& text, int level, const char* manualNr, int extraFlags)
{
    // extraFlags are ORed onto the title flag, and level is stored as the unit type.
    return WriteBlob(TitleType, PositionKind::Titel, PositionFlags::Title | extraFlags, 0, 0, level, text, manualNr);
}

CSharedBytes TitleSumBlob()
{
    // Written with range 0 and 0; a title refresh fills the range in.
    return WriteBlob(TitleType, PositionKind::TitelSumme, TitleSumFlags, 0, 0, 0, "Titelsumme", nullptr);
}

CSharedBytes UnmatchedTitleSumBlob()
{
    return WriteBlob(TitleType, PositionKind::TitelSumme, 0x428, 0, 0, 0,
                     "Fehler: Titelsumme kann keinem Titel zugeordnet werden!", nullptr);
}

CSharedBytes PricedBlob(const std::string& text, const char* manualNr, int plugInTyp, int flags)
{
    return WriteBlob(plugInTyp, PositionKind::Single, flags, 0, 0, 1, text, manualNr);
}

CSharedBytes TextLineBlob(const std::string& text)
{
    // Type 4 has no refresh function registered.
    return WriteBlob(TextLineType, PositionKind::Single, PositionFlags::NoNumber, 0, 0, 0, text, nullptr);
}

ReadBack ReadPosition(const CProjectData& project, std::size_t index)
{
    ReadBack read;
    const PositionEntry* entry = project.GetPosition(index);
    PositionHeader header;
    PositionCommon common;
    // A missing or unreadable position yields the defaults: type 0, flags 0 and empty text.
    if (entry == nullptr || !CPositionData::ReadPositionBlob(entry->Data, &header, &common, nullptr, nullptr))
        return read;
    read.PlugInTyp = header.PlugInTyp;
    read.Flags = common.Flags;
    read.RangeStart = common.RangeStart;
    read.RangeEnd = common.AmountDecimals;
    read.Text = common.Lines.empty() ? std::string() : common.Lines[0].Text;
    return read;
}

TestHost::TestHost(CProjectData& project)
{
    g_project = &project;
    g_calls.clear();
    CFunctionRegistry& registry = ExeRegistry();
    // Everything registered before is dropped, so the registry holds only these five functions
    // afterwards.
    registry.RemoveAll();
    registry.RegisterExeFunction(0, 0, HostFunction::GetPosition, &HostGetPosition);
    registry.RegisterExeFunction(0, 0, HostFunction::GetPositionNumber, &HostGetPositionNumber);
    registry.RegisterExeFunction(TitleType, 1, PlugInFunction::RefreshPosition, &TitleRefresh);
    registry.RegisterExeFunction(PricedType, 1, PlugInFunction::RefreshPosition, &PricedRefresh);
    registry.RegisterExeFunction(FailingType, 1, PlugInFunction::RefreshPosition, &FailingRefresh);
}

TestHost::~TestHost()
{
    // Empties the whole registry, not only the entries this host added.
    ExeRegistry().RemoveAll();
    g_project = nullptr;
}

const std::vector<RefreshCall>& TestHost::Calls() const
{
    return g_calls;
}

void TestHost::ClearCalls()
{
    g_calls.clear();
}

} // namespace testplugins
