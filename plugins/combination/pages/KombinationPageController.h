#pragma once

#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pages/KombinationDrawing.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/pages/ProgFarbeRahmen.h"

#include <string>

class CMemStream;

namespace combination {

class IKombinationPageView;
struct KombinationTemplate;

// The logic of the combination page: the user builds one combination (a frame with one to five inserts) or
// complete device from the number of gangs, the orientation, the programme and colour of inserts and frame,
// and a device for each segment, and saves it as a position.
class CKombinationPageController {
public:
    CKombinationPageController(const PageContext& context, IKombinationPageView& view);

    // A stored position to edit, before Start: its combination data, amount and typed-in number. False,
    // and nothing changed, when the data is refused.
    bool Load(CByteReader data, double amount, int manualNrFlag, const std::string& manualNr);
    bool IsEditing() const { return m_editing; }

    // Fills the controls when the page opens.
    void Start();
    // Takes the controls into the combination, evaluates it and shows the result.
    void Refresh();

    // The user's changes.
    void OnProgrammChange();
    void OnFarbeChange();
    void OnRahmenChange();
    void OnFormatChange();
    void OnAusrichtungChange();
    void OnWithoutFrameClicked();
    void OnLabelFieldClicked();
    void OnManualNrClicked();
    // A click on the page, in its dialog units.
    void OnClick(double x, double y);

    // The buttons.
    void OnSpeichern();
    void OnSpeichernNeu();
    void OnAbbrechen();
    void OnPreise();
    void OnEinzelteile();
    void OnAcknowledge();
    void OnVorlagen();
    void OnDesign();

    // A template loaded into the combination; the programme, colour and frame of the page stay. A text that
    // is no complete template is refused with a message and changes nothing.
    bool ApplyTemplateText(const std::string& text);

    KombinationDrawing Drawing() const;
    CKombination& Kombination() { return m_kombination; }

private:
    // Reads and checks the amount and saves the position into the save context; false when not saved.
    bool Save();
    // The frame's label field follows its check box.
    void ApplyLabelField();
    // Shows the evaluated combination: its texts, price, drawing and which controls apply.
    void ShowEvaluated();
    void Apply(const KombinationTemplate& parsed);
    // The program that the "Design" button starts, when the language module names one.
    std::string DesignProgram() const;

    const PageContext& m_context;
    IKombinationPageView& m_view;
    CKombination m_kombination;
    CProgFarbeRahmen m_selector;
    bool m_editing = false;
    double m_amount = 0;
    int m_manualNrFlag = 0;
    std::string m_manualNr;
};

} // namespace combination
