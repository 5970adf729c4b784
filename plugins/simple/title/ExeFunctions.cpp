/*
 * Builds and delivers the title plug-in's two position kinds. A title stores its text and level as
 * private data and carries the level and manual number into the record. A title sum stores no
 * private data; it finds its title by walking back through the host's positions, asking the host
 * for each one's bytes and number. Both end in Deliver, which sends the record through the shared
 * save context and shows a warning box on failure. Context must hold the host and save target
 * first, since the walk starts from the save index.
 */
#include "plugins/simple/title/ExeFunctions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/strings/FormatText.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/DeliverPosition.h"
#include "plugins/common/HostPositionNumber.h"
#include "plugins/simple/title/TitelData.h"

namespace title {

namespace {

constexpr int kTitelFlags = PositionFlags::Title;
constexpr int kMatchedSumFlags = PositionFlags::NoNumber | PositionFlags::TitleSum |
                                 PositionFlags::RebuildOnRenumber | PositionFlags::NotInTotal |
                                 PositionFlags::SumRow | PositionFlags::RangeSum; // 0x62E
constexpr int kUnmatchedSumFlags =
    PositionFlags::NoNumber | PositionFlags::RebuildOnRenumber | PositionFlags::NotInTotal; // 0x428

void ShowSaveMessage(const char* text)
{
    platform::ShowMessage(text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

DescriptionLineArray OneLine(const std::string& text)
{
    return {DescriptionLine{text, {}, {}}};
}

} // namespace

bool CExeFunctions::SaveTitel(const std::string& text, int level, CMemStream* out, int manualNrFlag,
                              const std::string& manualNr)
{
    WriteTitelData(m_privateData, text, level);
    CPositionData record;
    record.SetHeader(PlugInType::Title, 1, PositionKind::Titel);
    record.SetData(kTitelFlags, PositionStatus::None, 0, 0.0, 0, 0.0, 0, level, nullptr, OneLine(text), nullptr,
                   manualNrFlag, manualNr);
    return Deliver(record, &m_privateData, out);
}

bool CExeFunctions::SaveTitelsumme(CMemStream* out)
{
    // last is the position right before the new sum: the save index itself when appending, one
    // above it when inserting or refreshing. For example, inserting at index 5 searches from index
    // 4 upward.
    int last = 0;
    switch (Context.SaveMode) {
    case SaveMode::Append:
        last = Context.SaveIndex;
        break;
    case SaveMode::Insert:
    case SaveMode::Refresh:
        last = Context.SaveIndex - 1;
        break;
    default:
        // Replace and any other mode give false with no record and no message.
        return false;
    }

    // Inserting at index 0 leaves last at -1, so there is no search and the sum is unmatched.
    const int title = last >= 0 ? FindMatchingTitle(last) : -1;
    CPositionData record;
    record.SetHeader(PlugInType::Title, 1, PositionKind::TitelSumme);
    if (title >= 0) {
        std::string number;
        // When the title has a host number, the label shows it after the sum text; otherwise it
        // shows just the sum text and a colon.
        const std::string text = GetTitelNumber(title, number)
                                     ? FormatText("%s %s:", m_strings.Get(TitelString::Titelsumme), number)
                                     : FormatText("%s:", m_strings.Get(TitelString::Titelsumme));
        record.SetData(kMatchedSumFlags, PositionStatus::None, title, 0.0, 2, 0.0, last, 0, nullptr, OneLine(text),
                       nullptr, 0, {});
    } else {
        record.SetData(kUnmatchedSumFlags, PositionStatus::None, 0, 0.0, 0, 0.0, 0, 0, nullptr,
                       OneLine(m_strings.Get(TitelString::Unmatched)), nullptr, 0, {});
    }
    return Deliver(record, nullptr, out);
}

bool CExeFunctions::Deliver(const CPositionData& record, const CMemStream* privateData, CMemStream* out)
{
    // Refused falls out of the switch to the second message, while a write failure shows its own
    // message.
    switch (DeliverPosition(record, privateData, Context, out)) {
    case Delivery::Done:
        return true;
    case Delivery::WriteFailed:
        ShowSaveMessage("Error: CExeFunctions::SaveTextzeile");
        return false;
    case Delivery::Refused:
        break;
    }
    ShowSaveMessage("Stream speichern fehlgeschlagen");
    return false;
}

// Walks upward from start, counting this plug-in's titles and sums; a title answers once titles
// exceed the sums met below it, since each sum closes one title. Example: sum, title, title going
// up gives titles=1 and sums=1 at the first title, so the walk goes on; at the second title
// titles=2 > 1, so it returns. Another plug-in's position is skipped, while a missing position or
// any other kind ends with -1.
int CExeFunctions::FindMatchingTitle(int start) const
{
    int titles = 0;
    int sums = 0;
    for (int i = start; i >= 0; --i) {
        int kind = 0;
        const int result = GetPositionKind(i, kind);
        if (result < 0)
            return -1;
        if (result == 1)
            continue;
        if (kind == PositionKind::Titel) {
            ++titles;
            if (sums < titles)
                return i;
        } else if (kind == PositionKind::TitelSumme) {
            ++sums;
        } else {
            return -1;
        }
    }
    return -1;
}

int CExeFunctions::GetPositionKind(int index, int& kind) const
{
    // Without a stored host, no position can be read.
    if (Context.Host == nullptr)
        return -1;
    ExeArg data = 0;
    int size = 0;
    // The host fills data and size with the pointer and length of the position's blob.
    if (Context.Host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetPosition,
                                      index, ToExeArg(&data), ToExeArg(&size), 0) != ExeResult::Done)
        return -1;
    // The host numbers a position that does not read as a plain position, so a sum passes over it as over
    // another plug-in's and still finds its title above it.
    PositionHeader header;
    if (!ReadPositionBytes(ExeArgPointer<const void>(data), size, header, nullptr, nullptr))
        return 1;
    if (header.PlugInTyp != PlugInType::Title || header.PlugInNr != 1)
        return 1;
    kind = header.PlugInPositionID;
    return 0;
}

bool CExeFunctions::GetTitelNumber(int index, std::string& text) const
{
    return GetHostPositionNumber(Context.Host, index, false, text);
}

} // namespace title
