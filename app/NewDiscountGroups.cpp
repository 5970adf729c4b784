/*
 * Gathers the discount-group and producer pairs that plug-ins report, adds to the discount table
 * those it lacks, and builds the message that lists the added pairs. The application calls the
 * three functions in that order at start-up. Each plug-in replies with a byte buffer read through
 * CMemStream: an int count followed by that many pairs of strings.
 */
#include "app/NewDiscountGroups.h"

#include "core/host/FunctionRegistry.h"
#include "core/host/PlugInManager.h"
#include "core/prices/DiscountSettings.h"
#include "core/stream/MemStream.h"
#include "core/strings/MainStrings.h"

namespace {

constexpr int MsgNewDiscountGroups = 4029;
// Two empty texts: the smallest pair a reply can hold.
constexpr std::size_t MinPairBytes = 8;

void ReadReply(const void* bytes, int size, std::vector<ReportedDiscountGroup>& reported)
{
    // A null buffer or a negative size yields no pairs.
    if (!bytes || size < 0)
        return;
    CMemStream stream;
    stream.LoadFromBytes(bytes, static_cast<std::size_t>(size));
    int count = 0;
    // The count is checked against the bytes left before looping, so a corrupt count cannot drive
    // a long loop; for example, 20 bytes left allow at most 2 pairs. A string that fails to read
    // ends the reply, and the earlier pairs are kept.
    if (!stream.ReadInt(count) || count < 0 || static_cast<std::size_t>(count) > stream.Remaining() / MinPairBytes)
        return;
    for (int i = 0; i < count; ++i) {
        ReportedDiscountGroup pair;
        if (!stream.ReadString(pair.DiscountGroup) || !stream.ReadString(pair.Producer))
            return;
        reported.push_back(std::move(pair));
    }
}

} // namespace

std::vector<ReportedDiscountGroup> CollectPlugInDiscountGroups(const std::vector<PlugInRecord>& plugIns,
                                                               const CFunctionRegistry& registry)
{
    std::vector<ReportedDiscountGroup> reported;
    for (const PlugInRecord& plugIn : plugIns) {
        if (!(plugIn.Flags & PlugInInfoFlags::AnswersDiscountGroups))
            continue;
        // The plug-in fills data with a pointer and size with a byte count through the addresses
        // passed; the reply is read only when the call returns Done.
        ExeArg data = 0;
        int size = 0;
        if (registry.CallExeFunction(plugIn.PlugInTyp, plugIn.PlugInNr, PlugInFunction::GetDiscountGroups, 1,
                                     ToExeArg(&data), ToExeArg(&size), 0) == ExeResult::Done)
            ReadReply(ExeArgPointer<const void>(data), size, reported);
    }
    return reported;
}

std::vector<std::string> AddMissingDiscountGroups(CDiscountSettings& discounts,
                                                  const std::vector<ReportedDiscountGroup>& reported)
{
    std::vector<std::string> added;
    for (const ReportedDiscountGroup& pair : reported) {
        DiscountEntry existing;
        if (discounts.FindDiscountEntry(pair.DiscountGroup, pair.Producer, existing))
            continue;
        // A new entry starts as a copy of DefaultEntry, so all its other values are the defaults,
        // and only the producer and the group are set.
        DiscountEntry entry = discounts.DefaultEntry;
        entry.Producer = pair.Producer;
        entry.DiscountGroup = pair.DiscountGroup;
        discounts.Entries.push_back(std::move(entry));
        added.push_back(pair.Producer + ' ' + pair.DiscountGroup);
    }
    return added;
}

std::string NewDiscountGroupsMessage(const std::vector<std::string>& addedLines)
{
    // For example, the added lines "A 1" and "B 2" give the loaded message, a blank line, and then
    // "A 1" and "B 2" on lines of their own.
    std::string text = LoadMainString(MsgNewDiscountGroups) + '\n';
    for (const std::string& line : addedLines)
        text += '\n' + line;
    return text;
}
