/*
 * Drives the combination page. The constructor ties a CKombination and a programme, colour and
 * frame selector to the page's context and view. Load may prime them with a stored position, and
 * Start fills the controls from that position or from the saved defaults. Every control change
 * ends in Refresh, which copies the selector ids, gangs, frame and orientation from the view into
 * the combination, evaluates it and passes the result to ShowEvaluated. The button handlers call
 * Refresh before they save, price or list parts, so they always see the controls' current state.
 */
#include "plugins/combination/pages/KombinationPageController.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "core/strings/FormatText.h"
#include "platform/Numbers.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "plugins/combination/app/KombinationDefaults.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/pages/FormatCombos.h"
#include "plugins/combination/pages/KombinationPageView.h"
#include "plugins/combination/pages/TemplateText.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

// The frame slot's extras mask with the label field ticked.
constexpr std::int32_t kLabelField = 1;

} // namespace

// The selector is built over the catalogue's file but stays unbound until Start calls Bind, so
// none of its combo methods may run before Start.
CKombinationPageController::CKombinationPageController(const PageContext& context, IKombinationPageView& view)
    : m_context(context),
      m_view(view),
      m_kombination(context.Katalog, context.Strings, context.Exe),
      m_selector(context.Katalog.GetFile())
{
}

bool CKombinationPageController::Load(CByteReader data, double amount, int manualNrFlag, const std::string& manualNr)
{
    // The data is read first, so a refused stream leaves m_editing false and the stored amount and
    // number untouched.
    if (!m_kombination.ReadData(data))
        return false;
    // m_editing makes Start show the loaded combination instead of the defaults.
    m_editing = true;
    m_amount = amount;
    m_manualNrFlag = manualNrFlag;
    m_manualNr = manualNr;
    return true;
}

void CKombinationPageController::Start()
{
    const platform::StringTable& strings = m_context.Strings;
    IComboView& format = m_view.Format();
    FillFormatCombo(format, strings);
    IComboView& orientation = m_view.Ausrichtung();
    FillAusrichtungCombo(orientation, strings);

    const CSaveContext& save = m_context.Exe.Context;
    if (save.SaveMode == SaveMode::Replace)
        m_view.SetReplacing(strings.Get(PlavoraString::Replace));
    // Binding must come before FillProgrammCombo and SelectProgFarbeRahmen, which both write to
    // the bound combos.
    m_selector.Bind(m_view.Programm(), m_view.Farbe(), &m_view.Rahmen(), &m_view.RahmenPicture());
    m_selector.FillProgrammCombo();
    m_view.ShowDesign(!DesignProgram().empty());

    if (m_editing) {
        if (m_kombination.IsDevice()) {
            format.SetSelection(0);
            // A stored complete device keeps its frame controls disabled for the whole session.
            m_view.DisableFrameControls();
        } else {
            format.SetSelection(m_kombination.GetGangs() - 1);
        }
        m_selector.SelectProgFarbeRahmen(m_kombination.GetInsertProgramme(), m_kombination.GetFrameProgramme());
        orientation.SetSelection(AusrichtungIndex(m_kombination.GetOrientation()));
        m_view.SetAmount(platform::FormatFixed(m_amount, 0));
        if (m_manualNrFlag != 0) {
            m_view.SetManualNrChecked(true);
            m_view.SetManualNr(m_manualNr);
        }
        m_view.SetWithoutFrameChecked(m_kombination.IsWithoutFrame());
        const CSegment* frame = m_kombination.GetSegment(SegmentSlot::Frame);
        // The box is ticked only when the mask is exactly 1, so a mask of 3 leaves it unticked.
        m_view.SetLabelFieldChecked(frame != nullptr && frame->ExtrasMask == kLabelField);
    } else {
        // The type is set before Refresh so that Refresh takes the gangs and frame from the
        // controls.
        m_kombination.SetType(PositionKind::Kombination);
        const KombinationDefaults& defaults = m_context.Defaults;
        m_selector.SelectProgFarbeRahmen(defaults.InsertProgramm, defaults.FrameProgramm);
        format.SetSelection(defaults.Gangs - 1);
        orientation.SetSelection(AusrichtungIndex(defaults.Orientation));
        m_view.SetAmount("1");
        if (save.PresetFlag != 0) {
            m_view.SetManualNrChecked(true);
            m_view.SetManualNr(save.PresetNumber);
        }
    }
    // Refresh runs only once every control holds its value, because it reads them all into the
    // combination.
    Refresh();
    m_view.EnableManualNr(m_view.IsManualNrChecked());
}

void CKombinationPageController::Refresh()
{
    m_kombination.SetInsertProgramme(m_selector.GetFarbeId());
    m_kombination.SetFrameProgramme(m_selector.GetRahmenId());
    const int format = m_view.Format().GetSelection();
    if (m_kombination.IsKombination()) {
        if (format >= 0)
            m_kombination.SetGangs(format + 1);
        m_kombination.SetWithFrame(!m_view.IsWithoutFrameChecked());
    } else if (m_kombination.IsDevice() && format > 0) {
        m_kombination.SetType(PositionKind::Kombination);
        m_kombination.SetGangs(format + 1);
        m_kombination.SetWithFrame(!m_view.IsWithoutFrameChecked());
        // The label field is applied again after the type change, so the new combination's frame
        // follows the box.
        ApplyLabelField();
    }
    m_kombination.SetOrientation(OrientationAtIndex(m_view.Ausrichtung().GetSelection()));
    // Evaluate must run before ShowEvaluated, which reads the state bits and texts it produces.
    m_kombination.Evaluate();
    ShowEvaluated();
}

void CKombinationPageController::ShowEvaluated()
{
    // The frame controls are hidden for a device and for a combination whose frame is integrated.
    m_view.ShowFrameControls(!m_kombination.IsDevice() && !m_kombination.HasIntegratedFrame());

    double price = 0;
    DescriptionLineArray lines;
    UnitDataArray parts;
    m_kombination.BuildTexts(TextForm::Dialog, price, lines, parts);
    const int state = m_kombination.GetStateBits();
    // The acknowledge button is offered only while the Changed bit is set.
    m_view.ShowAcknowledge((state & KombinationState::Changed) != 0);
    std::vector<std::string> texts;
    for (const DescriptionLine& line : lines)
        texts.push_back(line.Text);
    m_view.SetDescriptionTexts(texts);
    // An error bit replaces the price with an error text. Otherwise a price is shown only when the
    // price mode is non-zero.
    if ((state & KombinationState::Error) != 0)
        m_view.SetUnitPrice(m_context.Strings.Get(PlavoraString::PriceError));
    else
        m_view.SetUnitPrice(m_context.Exe.GetPriceMode() != 0 ? FormatPrice(price) : std::string());
    m_view.RedrawKombination();
}

void CKombinationPageController::OnProgrammChange()
{
    m_selector.OnProgrammChange();
    Refresh();
}

void CKombinationPageController::OnFarbeChange()
{
    m_selector.OnFarbeChange();
    Refresh();
}

void CKombinationPageController::OnRahmenChange()
{
    m_selector.OnRahmenChange();
    Refresh();
}

void CKombinationPageController::OnFormatChange()
{
    Refresh();
}

void CKombinationPageController::OnAusrichtungChange()
{
    Refresh();
}

void CKombinationPageController::OnWithoutFrameClicked()
{
    Refresh();
}

void CKombinationPageController::OnLabelFieldClicked()
{
    ApplyLabelField();
    Refresh();
}

void CKombinationPageController::OnManualNrClicked()
{
    m_view.EnableManualNr(m_view.IsManualNrChecked());
}

void CKombinationPageController::OnClick(double x, double y)
{
    const SegmentHit hit = HitKombination(m_kombination, x, y);
    // 0 means nothing was hit, which includes a click on the frame.
    if (hit.Segment == 0)
        return;
    if (hit.Covered) {
        PlavoraMessage(m_context.Strings.Get(PlavoraString::InsertCovered));
        return;
    }
    const ProgrammeEntry* entry = m_selector.GetFarbeEntry();
    // Without a colour entry the device dialog is not opened and an internal error is reported.
    if (entry == nullptr) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return;
    }
    m_view.RunGeraet(m_kombination, hit.Segment, *entry);
    if (m_kombination.IsDevice())
        m_view.Format().SetSelection(0);
    Refresh();
}

bool CKombinationPageController::Save()
{
    const platform::StringTable& strings = m_context.Strings;
    // A negative amount is refused outright. An amount of 0 is saved only after a "Yes".
    const int amount = platform::ParseInt(m_view.GetAmount());
    if (amount < 0) {
        PlavoraMessage(strings.Get(PlavoraString::AmountBelowZero), platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
        return false;
    }
    if (amount == 0 && PlavoraMessage(strings.Get(PlavoraString::AmountZeroQuestion), platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
        return false;
    const bool manual = m_view.IsManualNrChecked();
    const std::string manualNr = manual ? m_view.GetManualNr() : std::string();
    // Refresh runs just before saving, so the saved combination matches the controls.
    Refresh();
    // A non-zero result from SaveKombination counts as saved.
    return m_context.Exe.SaveKombination(m_kombination, amount, 0, nullptr, manual ? 1 : 0, manualNr) != 0;
}

void CKombinationPageController::OnSpeichern()
{
    if (!Save())
        return;
    // Only a combination, never a complete device, becomes the start of the next new combination.
    if (m_kombination.IsKombination())
        m_context.Defaults = {m_kombination.GetInsertProgramme(), m_kombination.GetFrameProgramme(),
                              m_kombination.GetOrientation(), m_kombination.GetGangs()};
    m_view.Close(1);
}

void CKombinationPageController::OnSpeichernNeu()
{
    if (!Save())
        return;
    // After a save the page stays open for another position: the amount returns to 1, and a ticked
    // manual number moves on to the next one when GetNextNumber succeeds.
    m_kombination.SetType(m_kombination.GetType());
    ApplyLabelField();
    m_view.SetAmount("1");
    Refresh();
    if (m_view.IsManualNrChecked()) {
        std::string number;
        if (m_context.Exe.GetNextNumber(number) != 0)
            m_view.SetManualNr(number);
    }
}

void CKombinationPageController::OnAbbrechen()
{
    m_view.Close(2);
}

void CKombinationPageController::OnPreise()
{
    Refresh();
    // The combination goes through a stream and into a separate CKombination, so nothing the
    // prices dialog does reaches m_kombination.
    CMemStream data;
    CKombination copy(m_context.Katalog, m_context.Strings, m_context.Exe);
    if (!m_kombination.WriteData(data)) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return;
    }
    // The stream is rewound because writing leaves its position at the end.
    data.SeekToBegin();
    if (!copy.ReadData(data)) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return;
    }
    m_view.RunPrices(copy);
}

void CKombinationPageController::OnEinzelteile()
{
    Refresh();
    // Parts are listed only for a combination without errors. The price and lines from BuildTexts
    // are not used here.
    if ((m_kombination.GetStateBits() & KombinationState::Error) != 0) {
        PlavoraMessage(m_context.Strings.Get(PlavoraString::StillErrors), platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
        return;
    }
    double price = 0;
    DescriptionLineArray lines;
    UnitDataArray parts;
    m_kombination.BuildTexts(TextForm::Dialog, price, lines, parts);
    m_view.RunParts(parts);
}

void CKombinationPageController::OnAcknowledge()
{
    if (!m_view.RunAcknowledge())
        return;
    // ShowEvaluated is enough here, because no control changed and only the state bits differ.
    m_kombination.AcknowledgeChanges();
    ShowEvaluated();
}

void CKombinationPageController::OnVorlagen()
{
    std::string chosen;
    // The current combination is offered as a template text. ApplyTemplateText shows its own
    // message when the chosen text is refused.
    if (m_view.RunTemplates(BuildTemplateText(m_kombination), chosen))
        ApplyTemplateText(chosen);
}

void CKombinationPageController::OnDesign()
{
    const std::string program = DesignProgram();
    // The program is looked up in the plug-in folder and run with that folder as its working
    // directory. When no name is given, nothing happens.
    if (!program.empty() &&
        !platform::StartProcess(m_context.Folder / platform::PathFromAnsi(program), {}, m_context.Folder))
        PlavoraError(__FILE_NAME__, __LINE__);
}

bool CKombinationPageController::ApplyTemplateText(const std::string& text)
{
    // A text that does not parse shows a message and leaves the combination and controls as they
    // were.
    const std::optional<KombinationTemplate> parsed = ParseTemplateText(text);
    if (!parsed) {
        PlavoraMessage(m_context.Strings.Get(PlavoraString::TemplateDamaged), platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
        return false;
    }
    Apply(*parsed);
    return true;
}

void CKombinationPageController::Apply(const KombinationTemplate& parsed)
{
    // The type is set first so that the Refresh at the end treats the combination by its new kind.
    m_kombination.SetType(parsed.Kind);
    m_view.Ausrichtung().SetSelection(AusrichtungIndex(parsed.Horizontal ? Horizontal : Vertical));
    // The format line follows Start's mapping, so the Refresh at the end sets the same gangs
    // again.
    m_view.Format().SetSelection(parsed.Kind == PositionKind::CompleteDevice ? 0 : parsed.Gangs - 1);
    m_kombination.SetGangs(parsed.Gangs);
    // Segments are copied by index, from slot 0 upward. Copying stops at the first index the
    // combination lacks, so any extra template segments are dropped.
    for (std::size_t i = 0; i < parsed.Segments.size(); ++i) {
        CSegment* segment = m_kombination.GetSegment(static_cast<int>(i));
        if (segment == nullptr)
            break;
        segment->DeviceId = parsed.Segments[i].DeviceId;
        segment->ExtrasMask = parsed.Segments[i].ExtrasMask;
        segment->Properties = parsed.Segments[i].Properties;
    }
    // The template's first segment is taken as the frame: a device id of 0 means without frame.
    // Both checkboxes are set so that Refresh keeps the same state.
    const KombinationTemplate::Segment& frame = parsed.Segments.front();
    m_kombination.SetWithFrame(frame.DeviceId != 0);
    m_view.SetWithoutFrameChecked(frame.DeviceId == 0);
    m_view.SetLabelFieldChecked(frame.ExtrasMask == kLabelField);
    Refresh();
}

KombinationDrawing CKombinationPageController::Drawing() const
{
    KombinationDrawing drawing;
    // An orientation error is reported inside DrawKombination. The drawing is handed to the view
    // by value.
    DrawKombination(m_kombination, m_context.Strings, drawing);
    return drawing;
}

void CKombinationPageController::ApplyLabelField()
{
    // A combination without a frame slot is left unchanged. Otherwise the mask becomes exactly 1
    // or 0, so a mask of 3 with the box ticked becomes 1.
    if (CSegment* frame = m_kombination.GetSegment(SegmentSlot::Frame))
        frame->ExtrasMask = m_view.IsLabelFieldChecked() ? kLabelField : 0;
}

std::string CKombinationPageController::DesignProgram() const
{
    std::string program;
    // The name stays empty unless the language module fills it. Start and OnDesign treat an empty
    // name as no program.
    m_context.Strings.GetFromLanguageModule(PlavoraString::DesignProgram, program);
    return program;
}

} // namespace combination
