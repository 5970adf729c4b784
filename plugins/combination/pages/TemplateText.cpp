/*
 * Writes a combination as one ";"-joined line of integers and reads such a line back into a
 * KombinationTemplate. BuildTemplateText walks the frame slot and then each gang's segment.
 * ParseTemplateText reads the fields through FieldReader in the same order and checks every count
 * before it uses it. It refuses the text unless all fields are used up exactly.
 */
#include "plugins/combination/pages/TemplateText.h"

#include "core/numbering/FieldSplitter.h"
#include "core/position/PositionCodes.h"
#include "platform/Numbers.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/model/Kombination.h"

namespace combination {

namespace {

// The upper bound of a segment's property count. A larger count refuses the whole text before any
// property is read.
constexpr int kMaxProperties = 255;

// The fields of a template text, read in order.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
    {
        CFieldSplitter splitter;
        splitter.Split(text);
        m_fields = std::move(splitter.Fields);
        // A final ";" closes the last field instead of opening an empty one.
        if (m_fields.size() > 1 && m_fields.back().empty())
            m_fields.pop_back();
    }

    // Returns none past the last field. Otherwise it returns the parse of the field, which is none
    // when the field does not read as a whole number, so one check in the caller covers both
    // cases.
    std::optional<int> Next()
    {
        if (m_next >= m_fields.size())
            return std::nullopt;
        return platform::ParseTypedWholeNumber(m_fields[m_next++]);
    }
    // True only once every field has been consumed. It is used to refuse trailing fields.
    bool AtEnd() const { return m_next == m_fields.size(); }

private:
    std::vector<std::string> m_fields;
    std::size_t m_next = 0;
};

} // namespace

std::string BuildTemplateText(const CKombination& kombination)
{
    std::string text = std::to_string(kombination.GetType());
    const auto add = [&text](std::int64_t value) { text += ";" + std::to_string(value); };
    // Vertical is written as 0 and any other orientation as 1.
    add(kombination.GetOrientation() == Vertical ? 0 : 1);
    add(kombination.GetInsertProgramme());
    add(kombination.GetFrameProgramme());
    add(kombination.GetGangs());
    // Index 0 is the frame slot, so n gangs write n + 1 segment groups. A missing segment ends the
    // list.
    for (int i = 0; i <= kombination.GetGangs(); ++i) {
        const CSegment* segment = kombination.GetSegment(i);
        if (segment == nullptr)
            break;
        add(segment->DeviceId);
        add(segment->ExtrasMask);
        add(static_cast<std::int64_t>(segment->Properties.size()));
        for (const std::int32_t id : segment->Properties)
            add(id);
    }
    return text;
}

std::optional<KombinationTemplate> ParseTemplateText(std::string_view text)
{
    FieldReader fields(text);
    KombinationTemplate parsed;
    const auto kind = fields.Next(), orientation = fields.Next(), insert = fields.Next(), frame = fields.Next(),
               gangs = fields.Next();
    if (!kind || !orientation || !insert || !frame || !gangs)
        return std::nullopt;
    // A combination needs 1 to MaxGangs gangs and a complete device exactly 1; any other kind
    // fails here. For example, a complete device with 2 gangs is refused.
    const bool gangsFit = *kind == PositionKind::Kombination ? *gangs >= 1 && *gangs <= CKombination::MaxGangs
                                                            : *kind == PositionKind::CompleteDevice && *gangs == 1;
    if (!gangsFit)
        return std::nullopt;
    parsed.Kind = *kind;
    // Any non-zero orientation reads as horizontal, while BuildTemplateText only ever writes 0 or
    // 1.
    parsed.Horizontal = *orientation != 0;
    parsed.InsertProgramme = *insert;
    parsed.FrameProgramme = *frame;
    parsed.Gangs = *gangs;
    // Gangs + 1 groups, the frame slot first, in the order BuildTemplateText writes them.
    for (int i = 0; i <= *gangs; ++i) {
        const auto device = fields.Next(), mask = fields.Next(), count = fields.Next();
        // The count is checked before the inner loop, so a negative or huge count never drives the
        // reads.
        if (!device || !mask || !count || *count < 0 || *count > kMaxProperties)
            return std::nullopt;
        KombinationTemplate::Segment& segment = parsed.Segments.emplace_back();
        segment.DeviceId = *device;
        segment.ExtrasMask = *mask;
        for (int k = 0; k < *count; ++k) {
            const auto id = fields.Next();
            if (!id)
                return std::nullopt;
            segment.Properties.push_back(*id);
        }
    }
    // Leftover fields mean the counts disagree with the text. For example, 1 gang needs 5 header
    // fields plus two groups of 3 fields with a count of 0, which is 11 fields; a 12th field
    // refuses the text.
    if (!fields.AtEnd())
        return std::nullopt;
    return parsed;
}

} // namespace combination
