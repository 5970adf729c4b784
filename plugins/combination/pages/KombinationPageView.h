#pragma once

#include "core/position/UnitData.h"

#include <memory>
#include <string>
#include <vector>

namespace combination {

class CKombination;
class IComboView;
class IPictureView;
struct ProgrammeEntry;

// The controls and dialogs of the combination page "Kombination + Komplettgerät" as its logic drives them.
// Texts are Windows-1252. Nothing that the logic sets counts as a change by the user.
class IKombinationPageView {
public:
    virtual ~IKombinationPageView() = default;

    // "Format:" (gangs) and "Ausrichtung:".
    virtual IComboView& Format() = 0;
    virtual IComboView& Ausrichtung() = 0;
    // The selector's boxes: programme, colour and frame of the inserts, and the frame's picture.
    virtual IComboView& Programm() = 0;
    virtual IComboView& Farbe() = 0;
    virtual IComboView& Rahmen() = 0;
    virtual IPictureView& RahmenPicture() = 0;

    // "ohne Rahmen" and "Mit Beschriftungsfeld".
    virtual bool IsWithoutFrameChecked() const = 0;
    virtual void SetWithoutFrameChecked(bool checked) = 0;
    virtual bool IsLabelFieldChecked() const = 0;
    virtual void SetLabelFieldChecked(bool checked) = 0;
    // The frame's controls: shown for a combination with a frame of its own; disabled for good while a stored
    // complete device is edited.
    virtual void ShowFrameControls(bool shown) = 0;
    virtual void DisableFrameControls() = 0;

    virtual void SetDescriptionTexts(const std::vector<std::string>& texts) = 0;
    virtual std::string GetAmount() const = 0;
    virtual void SetAmount(const std::string& text) = 0;
    virtual void SetUnitPrice(const std::string& text) = 0;
    // "Pos-Nr. manuell:" and its number, which is enabled only while the box is checked.
    virtual bool IsManualNrChecked() const = 0;
    virtual void SetManualNrChecked(bool checked) = 0;
    virtual std::string GetManualNr() const = 0;
    virtual void SetManualNr(const std::string& text) = 0;
    virtual void EnableManualNr(bool enabled) = 0;

    // While a stored position is edited, "Speichern" reads "Ersetzen" and "Speichern + Neu" is hidden.
    virtual void SetReplacing(const std::string& saveText) = 0;
    virtual void ShowAcknowledge(bool shown) = 0; // "Änderungen bestätigen"
    // The "Design" button, shown when a program is named for it.
    virtual void ShowDesign(bool shown) = 0;
    virtual void RedrawKombination() = 0;

    // The device dialog for one segment of the combination.
    virtual void RunGeraet(CKombination& kombination, int segment, const ProgrammeEntry& entry) = 0;
    // Dialog "Änderungen bestätigen": true for "Ja".
    virtual bool RunAcknowledge() = 0;
    // The prices of a copy of the combination in other programmes, the list of its single parts, and the
    // templates, which may hand back a template text to apply (true).
    virtual void RunPrices(CKombination& copy) = 0;
    virtual void RunParts(const UnitDataArray& parts) = 0;
    virtual bool RunTemplates(const std::string& current, std::string& chosen) = 0;
    // Closes the main dialog: 1 saved, 2 cancelled.
    virtual void Close(int result) = 0;
};

} // namespace combination
