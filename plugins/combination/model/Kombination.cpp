/*
 * Holds a combination's segments and evaluates them against the catalogue through its one segment
 * check. Evaluate checks the inserts first; they collect a frame code, the frame addends and their
 * spans. It then derives and checks the frame slot from what the inserts found, and NoteStatus
 * folds each segment's result into the state bits. The segment vector must hold the type's count,
 * as SetType or ReadData leave it, because the evaluation indexes it directly up to the gang
 * count. AcknowledgeChanges evaluates, writes the settled property ids back into the chosen
 * properties and evaluates again.
 */
#include "plugins/combination/model/Kombination.h"

#include "core/position/PositionCodes.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/messages/PlavoraMessages.h"

namespace combination {

namespace {

// Sums as the catalogue's 32-bit numbers wrap, without overflowing in C++.
std::int32_t WrappingSum(std::int32_t a, std::int32_t b)
{
    // Adding as unsigned and casting back wraps in two's complement, so the maximum int32 plus 1
    // gives the minimum, where a signed addition would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

CKombination::CKombination(const CKatalog& katalog, const platform::StringTable& strings, const CExeFunctions& exe)
    : m_katalog(katalog), m_strings(strings), m_exe(exe), m_check(katalog.GetFile(), strings, exe)
{
}

int CKombination::SegmentCount(int type)
{
    // A combination has frame slot 0 plus one slot per possible gang; a complete device has slot 0
    // and device slot 1.
    return type == PositionKind::Kombination ? 1 + MaxGangs : type == PositionKind::CompleteDevice ? 2 : 0;
}

void CKombination::SetType(int type)
{
    m_segments.clear();
    // An unknown type stores 0, and the count is asked again with the stored type so that such a
    // type gets no segments.
    m_type = SegmentCount(type) != 0 ? type : 0;
    m_segments.resize(static_cast<std::size_t>(SegmentCount(m_type)));
    // The requested type is tested here. A complete device forces one gang and frame programme 0,
    // while a combination keeps its gangs and frame programme.
    if (type == PositionKind::CompleteDevice) {
        m_gangs = 1;
        m_frameProgramme = 0;
    } else if (m_type == 0) {
        PlavoraError(__FILE_NAME__, __LINE__);
    }
}

void CKombination::ToggleType()
{
    SetType(IsKombination() ? PositionKind::CompleteDevice : PositionKind::Kombination);
}

bool CKombination::IsKombination() const
{
    return m_type == PositionKind::Kombination;
}

bool CKombination::IsDevice() const
{
    return m_type == PositionKind::CompleteDevice;
}

bool CKombination::HasFrame() const
{
    return !m_withoutFrame && !HasIntegratedFrame();
}

bool CKombination::HasIntegratedFrame() const
{
    // The empty check guards the frame slot read when no type is set.
    return !m_segments.empty() && m_segments[SegmentSlot::Frame].DeviceId == DeviceIds::IntegratedFrame;
}

bool CKombination::SetGangs(int gangs)
{
    if (!KombinationGangsFit(m_type, gangs))
        return false;
    m_gangs = gangs;
    return true;
}

CSegment* CKombination::GetSegment(int index)
{
    // Bounds come from the vector, so with no type every index gives null.
    return index >= 0 && index < GetSegmentCount() ? &m_segments[static_cast<std::size_t>(index)] : nullptr;
}

const CSegment* CKombination::GetSegment(int index) const
{
    return index >= 0 && index < GetSegmentCount() ? &m_segments[static_cast<std::size_t>(index)] : nullptr;
}

int CKombination::GetSegmentStatus(int index) const
{
    const CSegment* segment = GetSegment(index);
    return segment != nullptr ? segment->Status : SegmentStatus::Empty;
}

bool CKombination::IsDeviceAllowed(std::int32_t deviceId, int type)
{
    if (type == PositionKind::Kombination)
        return deviceId < DeviceIds::FirstCompleteDevice;
    if (type == PositionKind::CompleteDevice)
        return deviceId >= DeviceIds::FirstCompleteDevice && deviceId <= DeviceIds::LastCompleteDevice;
    return false;
}

void CKombination::NoteStatus(const CSegment& segment)
{
    // A segment sets one bit at most, and Changed only when its reason equals PropertiesChanged as
    // a whole value.
    if (segment.Status == SegmentStatus::Error)
        m_stateBits |= KombinationState::Error;
    else if (segment.Status == SegmentStatus::Empty)
        m_stateBits |= KombinationState::Incomplete;
    else if (segment.Status == SegmentStatus::Ok && segment.Reason == SegmentReason::PropertiesChanged)
        m_stateBits |= KombinationState::Changed;
}

void CKombination::Evaluate()
{
    // The bits are rebuilt from nothing on every evaluation.
    m_stateBits = 0;
    if (IsDevice()) {
        CSegment& device = m_segments[SegmentSlot::Device];
        m_check.Check(device, m_insertProgramme, m_orientation);
        NoteStatus(device);
        return;
    }
    if (!IsKombination())
        return;
    // frameCode is the last nonzero frame code of an insert, addends the wrapped sum of the insert
    // addends, and integratedFrameSegment the insert that brought an integrated frame (0 when
    // none).
    std::int32_t frameCode = 0, addends = 0;
    int integratedFrameSegment = 0;
    EvaluateInserts(frameCode, addends, integratedFrameSegment);
    EvaluateFrame(frameCode, addends, integratedFrameSegment);
}

void CKombination::EvaluateInserts(std::int32_t& frameCode, std::int32_t& addends, int& integratedFrameSegment)
{
    // Only inserts 1 to m_gangs are checked; slots past the gang count keep their old results.
    for (int b = 1; b <= m_gangs; ++b) {
        CSegment& segment = m_segments[static_cast<std::size_t>(b)];
        m_check.Check(segment, m_insertProgramme, m_orientation);
        NoteStatus(segment);
        // A later insert's frame code overwrites an earlier one.
        if (segment.FrameCode != 0) {
            frameCode = segment.FrameCode;
            if (frameCode == DeviceIds::IntegratedFrame)
                integratedFrameSegment = b;
        }
        int next = b;
        // A multi-gang insert that checked ok claims the following slots. With b = 2, Span 3 and 4
        // gangs, last is 4, so slots 3 and 4 must hold no device and then become Covered. The sum
        // is taken in 64 bits so that a huge span cannot overflow.
        if (segment.Span > 1 && segment.Status == SegmentStatus::Ok) {
            const std::int64_t last = std::int64_t{b} + segment.Span - 1;
            // When the span does not fit, the insert itself becomes the error, and the following
            // slots are still checked on the next iterations.
            if (last > m_gangs || AnyDevice(b + 1, static_cast<int>(last))) {
                segment.Status = SegmentStatus::Error;
                segment.Reason = SegmentReason::NotEnoughGangs;
                m_stateBits |= KombinationState::Error;
            } else {
                // b is set to next before ++b, so the loop resumes after the covered slots.
                next = static_cast<int>(last);
                for (int covered = b + 1; covered <= next; ++covered) {
                    m_segments[static_cast<std::size_t>(covered)].Reset();
                    m_segments[static_cast<std::size_t>(covered)].Status = SegmentStatus::Covered;
                }
            }
        }
        // Every checked insert adds its addend, even one just marked an error; covered slots are
        // skipped and add nothing.
        addends = WrappingSum(addends, segment.FrameAddend);
        b = next;
    }
}

void CKombination::EvaluateFrame(std::int32_t frameCode, std::int32_t addends, int integratedFrameSegment)
{
    CSegment& frame = m_segments[SegmentSlot::Frame];
    frame.Reset();
    if (m_withoutFrame) {
        frame.DeviceId = 0;
        m_stateBits |= KombinationState::Incomplete;
        return;
    }
    // Without an insert frame code the id is derived. With 3 gangs and addends 0 it is FrameBase +
    // 3.
    frame.DeviceId = frameCode != 0 ? frameCode : WrappingSum(DeviceIds::FrameBase + m_gangs, addends);
    m_check.Check(frame, m_frameProgramme, m_orientation);
    // An integrated frame must span every gang. The error goes on the insert that brought it,
    // because the check itself passes that frame as ok.
    if (frameCode == DeviceIds::IntegratedFrame) {
        CSegment& device = m_segments[static_cast<std::size_t>(integratedFrameSegment)];
        if (device.Span != m_gangs) {
            device.Status = SegmentStatus::Error;
            m_stateBits |= KombinationState::Error;
        }
    } else if (frameCode != 0) {
        // A multi-gang frame must match the gang count exactly, and the single-gang frame code
        // fits one gang only. Only the frame's status changes here; NoteStatus then sets the state
        // bit.
        if (frame.Span > 1 ? frame.Span != m_gangs : frameCode == DeviceIds::SingleGangFrame && m_gangs != 1)
            frame.Status = SegmentStatus::Error;
    }
    NoteStatus(frame);
}

bool CKombination::AnyDevice(int first, int last) const
{
    // The range is inclusive; the caller keeps last within the gang count.
    for (int i = first; i <= last; ++i)
        if (m_segments[static_cast<std::size_t>(i)].DeviceId != 0)
            return true;
    return false;
}

std::vector<int> CKombination::UsedSegments() const
{
    if (IsDevice())
        return {SegmentSlot::Device};
    std::vector<int> used;
    if (IsKombination())
        for (int i = SegmentSlot::Frame; i <= m_gangs; ++i)
            used.push_back(i);
    return used;
}

void CKombination::AcknowledgeChanges()
{
    // The first pass fills SetProperties and NewProperties, which are read back below.
    Evaluate();
    const CFileHersteller& catalog = m_katalog.GetFile();
    for (const int index : UsedSegments()) {
        CSegment& segment = m_segments[static_cast<std::size_t>(index)];
        // Here the reason is tested as a bit.
        if (segment.Status != SegmentStatus::Ok || (segment.Reason & SegmentReason::PropertiesChanged) == 0)
            continue;
        // Properties becomes the set offsets followed by the newly set ones, turned into catalogue
        // ids. Unsettable ones are dropped, and so is any offset whose record cannot be read.
        segment.Properties.clear();
        for (const auto* offsets : {&segment.SetProperties, &segment.NewProperties})
            for (const std::int32_t offset : *offsets) {
                std::int32_t id = 0;
                std::string text;
                if (catalog.ReadProperty(offset, id, text))
                    segment.Properties.push_back(id);
            }
    }
    // The first pass's results describe the old property list, so the segments are checked again
    // with the new one.
    Evaluate();
}

} // namespace combination
