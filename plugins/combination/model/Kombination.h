#pragma once

#include "core/position/UnitData.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/data/KombinationData.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCheck.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMemStream;

namespace combination {

class CKatalog;

// The two forms of a combination's texts.
enum class TextForm {
    Stored, // the position's: list prices, a header line first, programme details
    Dialog, // the dialogs': host prices, no header line, an empty line after each insert
};

// A combination position (kind 1: a frame slot and inserts 1 to n) or a complete-device position (kind 2:
// the device in segment 1) in a switch programme and orientation. Evaluating it against the catalogue sets
// the status of every used segment, the frame id that fits and the state bits.
class CKombination : public IKombinationRecord {
public:
    static constexpr int MaxGangs = MaxKombinationGangs;

    CKombination(const CKatalog& katalog, const platform::StringTable& strings, const CExeFunctions& exe);

    // Makes new cleared segments for the type: six for a combination, two for a complete device (gangs 1,
    // frame programme 0). Another type is an internal error and leaves no segments.
    void SetType(int type);
    // From a combination to a complete device and back, with new segments.
    void ToggleType();
    int GetType() const { return m_type; }
    bool IsKombination() const override;
    bool IsDevice() const;

    void SetWithFrame(bool withFrame) { m_withoutFrame = !withFrame; }
    bool IsWithoutFrame() const { return m_withoutFrame; }
    bool HasFrame() const;
    // The frame slot holds the code of a device that brings its own frame.
    bool HasIntegratedFrame() const;

    // False, and nothing changed, for a count that the type's segments cannot hold.
    bool SetGangs(int gangs);
    int GetGangs() const { return m_gangs; }
    void SetOrientation(std::int32_t orientation) { m_orientation = orientation; }
    std::int32_t GetOrientation() const { return m_orientation; }
    void SetInsertProgramme(std::int32_t id) { m_insertProgramme = id; }
    std::int32_t GetInsertProgramme() const { return m_insertProgramme; }
    void SetFrameProgramme(std::int32_t id) { m_frameProgramme = id; }
    std::int32_t GetFrameProgramme() const { return m_frameProgramme; }

    // KombinationState bits of the last evaluation.
    int GetStateBits() const override { return m_stateBits; }
    int GetSegmentCount() const { return static_cast<int>(m_segments.size()); }
    // Null for an index that the combination does not have.
    CSegment* GetSegment(int index);
    const CSegment* GetSegment(int index) const;
    // SegmentStatus::Empty for an index that the combination does not have.
    int GetSegmentStatus(int index) const;

    // Whether a device id fits the type: inserts for a combination, complete devices for a device.
    bool IsDeviceAllowed(std::int32_t deviceId) const { return IsDeviceAllowed(deviceId, m_type); }
    static bool IsDeviceAllowed(std::int32_t deviceId, int type);

    void Evaluate();
    // Evaluates, takes what the evaluation set into the chosen properties of every segment that changed, and
    // evaluates again: the combination is left evaluated, without changes.
    void AcknowledgeChanges();

    // KombinationData, the private data of kinds 1 and 2. Writing empties the stream first; false when the
    // combination has no type or a segment holds more properties than the form can count.
    bool WriteData(CMemStream& stream) const override;
    // False for another version or kind, a gang count that the kind's segments cannot hold, or bytes
    // that end early. The combination is then left as it was.
    bool ReadData(CByteReader bytes);
    // ReadData, then Evaluate.
    bool ReadEvaluated(CByteReader bytes);

    // The description lines, the merged single parts and the price (the parts' prices summed) of the
    // evaluated combination.
    void BuildTexts(TextForm form, double& price, DescriptionLineArray& lines, UnitDataArray& units);
    // The stored form, for the position's save.
    void BuildTexts(double& price, DescriptionLineArray& lines, UnitDataArray& units) override
    {
        BuildTexts(TextForm::Stored, price, lines, units);
    }
    // The lines and parts of one segment, its price added; false, and nothing added, when the catalogue has
    // no maker text.
    bool BuildSegmentTexts(int index, TextForm form, double& price, DescriptionLineArray& lines,
                           UnitDataArray& units);

    CSegmentCheck& GetCheck() { return m_check; }

private:
    // How many segments a type has (0 for an unknown type).
    static int SegmentCount(int type);
    // Sets the state bits that a segment's status and reason call for.
    void NoteStatus(const CSegment& segment);
    void EvaluateInserts(std::int32_t& frameCode, std::int32_t& addends, int& integratedFrameSegment);
    void EvaluateFrame(std::int32_t frameCode, std::int32_t addends, int integratedFrameSegment);
    bool AnyDevice(int first, int last) const;
    // The segments in use: the frame slot and the inserts of a combination, the device slot of a device.
    std::vector<int> UsedSegments() const;

    // "senkrecht" or "waagerecht"; an internal error and empty for any other orientation.
    std::string OrientationText() const;
    // The line of the frame slot when the combination has no frame of its own.
    DescriptionLine NoFrameLine() const;
    // The family and colour names of a programme, as the details of a line.
    DescriptionLine WithProgrammeDetails(std::string text, std::int32_t programmeId) const;

    const CKatalog& m_katalog;
    const platform::StringTable& m_strings;
    const CExeFunctions& m_exe;
    int m_type = 0;
    CSegmentCheck m_check;
    int m_gangs = 1;
    std::int32_t m_orientation = Vertical;
    std::int32_t m_insertProgramme = 1;
    std::int32_t m_frameProgramme = 1;
    bool m_withoutFrame = false;
    int m_stateBits = 0;
    std::vector<CSegment> m_segments;
};

// A stored combination read into a new combination and evaluated against the current catalogue; null when
// the data is refused.
std::unique_ptr<CKombination> ReadEvaluatedKombination(const CKatalog& katalog, const platform::StringTable& strings,
                                                       const CExeFunctions& exe, CByteReader data);

} // namespace combination
