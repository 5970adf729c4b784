/*
 * Stands in for the main program in plug-in tests. The constructor makes itself the single global
 * host and registers seven host functions under typ 0, nr 0 in the shared registry, and these
 * functions keep the positions as blobs in a vector. Adding, replacing, removing and loading each
 * renumber the list with an outline counter driven by every blob's common part. Positions whose
 * number changed and that ask for a rebuild, or every position when forced, are sent to their
 * plug-in's refresh function and replaced by its answer. Replies are served from strings that stay
 * valid until the next call of the same function.
 */
#include "plugins/common/tests/TestHost.h"

#include "core/host/FunctionRegistry.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <stdexcept>

namespace {

// Set by the constructor and cleared by the destructor; the host functions reach the host only
// through it.
CTestHost* g_host = nullptr;
// These reply strings outlive the call, so the pointers handed back stay valid until the same
// function answers again.
std::string g_numberReply;
std::string g_selectionReply;

// Throws when no host is alive instead of dereferencing null.
CTestHost& Host()
{
    if (g_host == nullptr)
        throw std::logic_error("no test host");
    return *g_host;
}

int AddPosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    CTestHost& host = Host();
    // Each call is logged with a1 and a4 before any check, so refused calls appear in the log too.
    host.Calls.push_back({HostFunction::AddPosition, a1, a4});
    const char* data = ExeArgPointer<const char>(a3);
    const int size = ExeArgInt(a4);
    const int mode = ExeArgInt(a1);
    // Mode 0 appends and mode 1 inserts before a2. Any other mode, a null pointer or a negative
    // size is refused.
    if (host.RefuseChanges || data == nullptr || size < 0 || (mode != 0 && mode != 1))
        return ExeResult::Error;
    CTestHost::Position position{std::string(data, static_cast<std::size_t>(size)), {}, false};
    if (mode == 0) {
        host.Positions.push_back(std::move(position));
    } else if (ExeArgIndex(a2) < host.Positions.size()) {
        position.Changed = true;
        host.Positions.insert(host.Positions.begin() + ExeArgIndex(a2), std::move(position));
    }
    host.Renumber(false);
    return ExeResult::Done;
}

int ReplacePosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    CTestHost& host = Host();
    host.Calls.push_back({HostFunction::ReplacePosition, a1, a4});
    const char* data = ExeArgPointer<const char>(a2);
    const int size = ExeArgInt(a3);
    if (host.RefuseChanges || data == nullptr || size < 0)
        return ExeResult::Error;
    // An index past the end stores nothing but still answers Done.
    if (ExeArgIndex(a1) < host.Positions.size()) {
        CTestHost::Position& position = host.Positions[ExeArgIndex(a1)];
        position.Bytes.assign(data, static_cast<std::size_t>(size));
        position.Changed = true;
    }
    // A nonzero a4, the no-refresh flag, skips the renumbering, and the position keeps its changed
    // mark until a later renumbering.
    if (a4 == 0)
        host.Renumber(false);
    return ExeResult::Done;
}

int GetSelectedPositions(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    CTestHost& host = Host();
    host.Calls.push_back({HostFunction::GetSelectedPositions, a1, a4});
    ExeArg* data = ExeArgPointer<ExeArg>(a2);
    int* size = ExeArgPointer<int>(a3);
    // Only a1 1 is answered. The reply is the count followed by each selected index as an int32.
    if (host.RefuseSelection || a1 != 1 || data == nullptr || size == nullptr)
        return ExeResult::Error;
    ByteBuilder reply;
    reply.Int(static_cast<int>(host.Selection.size()));
    for (int index : host.Selection)
        reply.Int(index);
    g_selectionReply = reply.Bytes();
    *data = ToExeArg(g_selectionReply.data());
    *size = static_cast<int>(g_selectionReply.size());
    return ExeResult::Done;
}

int GetPosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    CTestHost& host = Host();
    ExeArg* data = ExeArgPointer<ExeArg>(a2);
    int* size = ExeArgPointer<int>(a3);
    if (data == nullptr || size == nullptr)
        return ExeResult::Error;
    // Past the last position the answer is 2. The reply points into the stored bytes, so it stays
    // valid only until that position changes.
    if (ExeArgIndex(a1) >= host.Positions.size())
        return 2;
    const std::string& bytes = host.Positions[ExeArgIndex(a1)].Bytes;
    *data = ToExeArg(bytes.data());
    *size = static_cast<int>(bytes.size());
    return ExeResult::Done;
}

int UpdatePositions(ExeArg a1, ExeArg, ExeArg, ExeArg a4)
{
    CTestHost& host = Host();
    host.Calls.push_back({HostFunction::UpdatePositions, a1, a4});
    // Only a1 0 is accepted, and it forces a refresh of every position.
    if (host.RefuseUpdate || a1 != 0)
        return ExeResult::Error;
    host.Renumber(true);
    return ExeResult::Done;
}

int GetLastPositionIndex(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // An empty list answers -1.
    return static_cast<int>(Host().Positions.size()) - 1;
}

int GetPositionNumber(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    CTestHost& host = Host();
    ExeArg* data = ExeArgPointer<ExeArg>(a2);
    int* size = ExeArgPointer<int>(a3);
    if (data == nullptr || size == nullptr)
        return ExeResult::Error;
    // a4 1 asks for the number proposal instead of a position's number. An empty number answers 2,
    // and a present one is sent as a counted string.
    if (a4 != 1 && ExeArgIndex(a1) >= host.Positions.size())
        return ExeResult::Error;
    const std::string& number = a4 == 1 ? host.NumberProposal : host.Positions[ExeArgIndex(a1)].NumberText;
    if (number.empty())
        return 2;
    g_numberReply = ByteBuilder().String(number).Bytes();
    *data = ToExeArg(g_numberReply.data());
    *size = static_cast<int>(g_numberReply.size());
    return ExeResult::Done;
}

// A plain outline counter: "1", "1.1", "1.2", "2", ...
class OutlineCounter {
public:
    // Titles name the levels 1 to 50, as in the main program; another depth leaves the counter as it is.
    void SetDepth(int depth)
    {
        if (depth >= 1 && depth <= 50)
            m_levels.resize(static_cast<std::size_t>(depth), 0);
    }
    std::string Next()
    {
        // Counts at the deepest level: from {0}, Next gives 1 and leaves {1}; after Open it is {1,
        // 0}, and Next gives 1.1.
        ++m_levels.back();
        std::string text;
        for (int level : m_levels)
            text += (text.empty() ? "" : ".") + std::to_string(level);
        return text;
    }
    void Open() { m_levels.push_back(0); }
    void Close()
    {
        // The top level is never removed, so back() in Next always has a level to count.
        if (m_levels.size() > 1)
            m_levels.pop_back();
    }

private:
    std::vector<int> m_levels{0};
};

} // namespace

CTestHost::CTestHost()
{
    // Only one host may exist, since the host functions find it through the one global.
    if (g_host != nullptr)
        throw std::logic_error("one test host at a time");
    g_host = this;
    CFunctionRegistry& registry = ExeRegistry();
    // Starts from an empty registry, so plug-in functions must be registered after the host is
    // made.
    registry.RemoveAll();
    registry.RegisterExeFunction(0, 0, HostFunction::AddPosition, &AddPosition);
    registry.RegisterExeFunction(0, 0, HostFunction::ReplacePosition, &ReplacePosition);
    registry.RegisterExeFunction(0, 0, HostFunction::GetSelectedPositions, &GetSelectedPositions);
    registry.RegisterExeFunction(0, 0, HostFunction::GetPosition, &GetPosition);
    registry.RegisterExeFunction(0, 0, HostFunction::UpdatePositions, &UpdatePositions);
    registry.RegisterExeFunction(0, 0, HostFunction::GetLastPositionIndex, &GetLastPositionIndex);
    registry.RegisterExeFunction(0, 0, HostFunction::GetPositionNumber, &GetPositionNumber);
}

CTestHost::~CTestHost()
{
    ExeRegistry().RemoveAll();
    g_host = nullptr;
}

const ExeInterface* CTestHost::Table() const
{
    return &HostExeInterface();
}

void CTestHost::Load(const std::vector<std::string>& blobs)
{
    for (const std::string& bytes : blobs)
        Positions.push_back({bytes, {}, false});
    // Loading forces a refresh of every loaded position through its plug-in.
    Renumber(true);
}

int CTestHost::Add(int mode, int index, const std::string& bytes) const
{
    // Goes through the registry as a plug-in would, so the call is logged and renumbers like one
    // from a plug-in.
    return ExeRegistry().CallExeFunction(0, 0, HostFunction::AddPosition, mode, index, ToExeArg(bytes.data()),
                                         static_cast<ExeArg>(bytes.size()));
}

void CTestHost::Remove(std::size_t index)
{
    Positions.erase(Positions.begin() + static_cast<std::ptrdiff_t>(index));
    // A removal makes every position in the next renumbering count as changed, from the first on.
    m_deleted = true;
    Renumber(false);
}

int CTestHost::Call(int plugInTyp, int functionNr, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4) const
{
    // Plug-in functions are always called with nr 1.
    return ExeRegistry().CallExeFunction(plugInTyp, 1, functionNr, a1, a2, a3, a4);
}

bool CTestHost::Renumber(bool force)
{
    OutlineCounter counter;
    bool changed = m_deleted;
    for (std::size_t i = 0; i < Positions.size(); ++i) {
        PositionHeader header;
        PositionCommon common;
        const CByteReader blob(Positions[i].Bytes.data(), Positions[i].Bytes.size());
        // An unreadable blob stops the renumbering with false. Positions before it keep their new
        // numbers, and the removal mark stays set.
        if (!CPositionData::ReadPositionBlob(blob, &header, &common, nullptr, nullptr))
            return false;
        const bool numbered = (common.Flags & PositionFlags::NoNumber) == 0;
        std::string number;
        // A title takes its number at the current level and then opens a level for what follows. A
        // nonzero UnitType first sets the depth.
        if (common.Flags & PositionFlags::Title) {
            if (common.UnitType != 0)
                counter.SetDepth(common.UnitType);
            if (numbered)
                number = common.ManualNrFlag ? common.ManualNr : counter.Next();
            counter.Open();
        } else {
            if (numbered)
                number = common.ManualNrFlag ? common.ManualNr : counter.Next();
            // A title sum takes its number inside its title's level and then closes that level.
            if (common.Flags & PositionFlags::TitleSum)
                counter.Close();
        }
        // An unnumbered position never counts as changed by its number, but its number text is
        // still cleared.
        if (numbered && Positions[i].NumberText != number)
            changed = true;
        Positions[i].NumberText = number;
        // Once any position has changed, the flag stays set for the rest of the list, so each
        // later position that asks for a rebuild is refreshed. Force refreshes every position.
        if ((changed && (common.Flags & PositionFlags::RebuildOnRenumber)) || force) {
            ExeArg data = ToExeArg(Positions[i].Bytes.data());
            int size = static_cast<int>(Positions[i].Bytes.size());
            // The plug-in gets the index and places holding the current bytes, and may point them
            // at new ones. Only a Done answer replaces the stored bytes.
            const int result = ExeRegistry().CallExeFunction(header.PlugInTyp, header.PlugInNr,
                                                             PlugInFunction::RefreshPosition, static_cast<ExeArg>(i),
                                                             ToExeArg(&data), ToExeArg(&size), 0);
            if (result == ExeResult::Done) {
                Positions[i].Bytes.assign(ExeArgPointer<const char>(data), static_cast<std::size_t>(size));
                Positions[i].Changed = true;
            }
        }
        // A refreshed or inserted position makes every later position count as changed, and its
        // own mark is cleared.
        if (Positions[i].Changed) {
            changed = true;
            Positions[i].Changed = false;
        }
    }
    m_deleted = false;
    return true;
}
