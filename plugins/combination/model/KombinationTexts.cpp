// The description lines, single parts and price of a combination.
#include "plugins/combination/model/Kombination.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/MergeEqualUnits.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/messages/PlavoraMessages.h"

namespace combination {

namespace {

// The indent for the lines that follow an insert's numbered line.
constexpr const char* kInsertPrefix = "   ";

} // namespace

std::string CKombination::OrientationText() const
{
    if (m_orientation == Vertical)
        return m_strings.Get(PlavoraString::Vertical);
    if (m_orientation == Horizontal)
        return m_strings.Get(PlavoraString::Horizontal);
    PlavoraError(__FILE_NAME__, __LINE__);
    return {};
}

DescriptionLine CKombination::NoFrameLine() const
{
    // The integrated-frame text is used when the frame slot holds that device; otherwise the
    // without-frame text.
    return {m_strings.Get(HasIntegratedFrame() ? PlavoraString::IntegratedFrame : PlavoraString::WithoutFrame), {},
            {}};
}

DescriptionLine CKombination::WithProgrammeDetails(std::string text, std::int32_t programmeId) const
{
    DescriptionLine line{std::move(text), {}, {}};
    m_katalog.GetFile().GetProgrammeNames(programmeId, line.Detail1, line.Detail2);
    return line;
}

void CKombination::BuildTexts(TextForm form, double& price, DescriptionLineArray& lines, UnitDataArray& units)
{
    // The outputs are emptied first, so the price sums only this build's segments.
    lines.clear();
    units.clear();
    price = 0;
    const std::string orientation = OrientationText();
    // The stored texts name the frame before the inserts, the dialog after them.
    const auto addFrame = [&] {
        if (HasFrame())
            BuildSegmentTexts(0, form, price, lines, units);
        else
            lines.push_back(NoFrameLine());
    };
    if (IsKombination()) {
        if (form == TextForm::Stored) {
            // One gang has its own string; with 3 gangs, for example, the Gangs string is
            // formatted with 3.
            const std::string gangs = m_gangs == 1 ? m_strings.Get(PlavoraString::OneGang)
                                                   : FormatText(m_strings.Get(PlavoraString::Gangs), m_gangs);
            lines.push_back(WithProgrammeDetails(
                FormatText("%s %s %s", m_strings.Get(PlavoraString::Kombination), gangs, orientation),
                m_insertProgramme));
            addFrame();
        }
        // Every insert up to the gang count is built, empty and covered ones included; it gives no
        // line only when the maker text is missing.
        for (int i = 1; i <= m_gangs; ++i) {
            BuildSegmentTexts(i, form, price, lines, units);
            if (form == TextForm::Dialog)
                lines.push_back({});
        }
        if (form == TextForm::Dialog)
            addFrame();
    } else if (IsDevice()) {
        // A complete device's texts come from slot 1 only; slot 0 is not built.
        BuildSegmentTexts(1, form, price, lines, units);
    }
    // Equal parts from different segments are merged once all of them are collected.
    MergeEqualUnits(units);
}

bool CKombination::BuildSegmentTexts(int index, TextForm form, double& price, DescriptionLineArray& lines,
                                     UnitDataArray& units)
{
    CSegment* segment = GetSegment(index);
    std::string maker;
    // The maker text is only a precondition; its value is not used below.
    if (segment == nullptr || !m_katalog.GetFile().GetMakerText(maker))
        return false;
    const std::string orientation = OrientationText();
    // The check builds into one shared text buffer, so the texts are read before the next segment
    // is built. This call may also turn the segment's status to an error.
    m_check.BuildTexts(*segment, form == TextForm::Dialog);
    const SegmentTexts& texts = m_check.GetTexts();
    // The segment's total joins the running price, and every part becomes a unit through the exe
    // functions, before any line is added.
    price += texts.TotalPrice;
    for (const PricedArticle& part : texts.Parts)
        units.push_back(m_exe.PartOf(part));

    const bool stored = form == TextForm::Stored;
    std::string prefix;
    // Slot 0 is the frame: its headline, the orientation and the article list, with the frame
    // programme's details in the stored form.
    if (index == 0) {
        const std::string text = FormatText("%s %s %s", texts.Headline, orientation, texts.ArticleList);
        lines.push_back(stored ? WithProgrammeDetails(text, m_frameProgramme) : DescriptionLine{text, {}, {}});
    } else if (IsDevice()) {
        const std::string text = FormatText("%s %s: %s %s", m_strings.Get(PlavoraString::CompleteDevice), orientation,
                                            texts.Headline, texts.ArticleList);
        lines.push_back(stored ? WithProgrammeDetails(text, m_insertProgramme) : DescriptionLine{text, {}, {}});
    } else {
        // Inserts are numbered by slot, as in "2) headline (articles)", and only their follow
        // lines get the indent.
        lines.push_back({FormatText("%d) %s %s", index, texts.Headline, texts.ArticleList), {}, {}});
        prefix = kInsertPrefix;
    }

    const auto add = [&](const std::string& text) { lines.push_back({prefix + text, {}, {}}); };
    // The follow lines come in a fixed order: extras, newly set, not settable, set, the span note,
    // descriptions and further texts.
    for (const std::string& extra : texts.Extras)
        add("- " + extra);
    for (const std::string& property : texts.NewProperties)
        add(m_strings.Get(PlavoraString::NewlySet) + ": " + property);
    for (const std::string& property : texts.UnsettableProperties)
        add(m_strings.Get(PlavoraString::NotSettable) + ": " + property);
    for (const std::string& property : texts.SetProperties)
        add(property);
    // An integrated-frame insert that spans fewer gangs than the combination gets a line naming
    // its span; EvaluateFrame marks this same case as an error.
    if (index > 0 && IsKombination() && segment->FrameCode == DeviceIds::IntegratedFrame &&
        segment->Span != m_gangs)
        add(FormatText(m_strings.Get(PlavoraString::TakesBoxes), segment->Span));
    for (const std::string& text : texts.Descriptions)
        add(text);
    for (const std::string& text : texts.FurtherTexts)
        add(text);
    return true;
}

} // namespace combination
