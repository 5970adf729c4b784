/*
 * Declares the combination page widget, which implements IKombinationPageView for its own
 * CKombinationPageController and shows the controller's state. The controller reads and sets
 * controls only through the view methods and asks for sub-dialogs through the Run methods. The
 * page forwards user actions to the controller through m_controls. The combo views wrap the
 * CColorComboBox pointers, so the combos must exist before the views, and the member order ensures
 * this.
 */
#pragma once

#include "plugins/combination/pages/KombinationPageController.h"
#include "plugins/combination/pages/KombinationPageView.h"
#include "plugins/combination/ui/ComboView.h"
#include "plugins/combination/ui/ControllerControls.h"
#include "plugins/combination/ui/PageDialogs.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class CColorButton;
class CColorComboBox;
class CColorScheme;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace combination {

class CDrawingView;
class CHintPicture;
class CPictureStatic;

// The combination page 9001 "Kombination + Komplettgerät" of the main dialog.
class CDlgSubKombination : public QWidget, public IKombinationPageView {
    using Controls = CControllerControls<CKombinationPageController>;

public:
    using CloseHandler = std::function<void(int result)>;

    // context and scheme are kept by reference and must outlive the page. close is called with the
    // result when the controller ends the page.
    CDlgSubKombination(const PageContext& context, const CColorScheme& scheme, PageDialogs dialogs,
                       CloseHandler close, QWidget* parent = nullptr);

    // A stored position to edit, before Start; false when its data is refused.
    bool Load(CByteReader data, double amount, int manualNrFlag, const std::string& manualNr);
    // Fills the controls and starts the hint's timer.
    void Start();
    // Gives access to the page's own controller, which is a member and lives and dies with the
    // page.
    CKombinationPageController& Controller() { return m_controller; }

    // IKombinationPageView
    IComboView& Format() override { return m_formatView; }
    IComboView& Ausrichtung() override { return m_ausrichtungView; }
    IComboView& Programm() override { return m_programmView; }
    IComboView& Farbe() override { return m_farbeView; }
    IComboView& Rahmen() override { return m_rahmenView; }
    IPictureView& RahmenPicture() override;
    bool IsWithoutFrameChecked() const override;
    void SetWithoutFrameChecked(bool checked) override;
    bool IsLabelFieldChecked() const override;
    void SetLabelFieldChecked(bool checked) override;
    void ShowFrameControls(bool shown) override;
    void DisableFrameControls() override;
    void SetDescriptionTexts(const std::vector<std::string>& texts) override;
    std::string GetAmount() const override;
    void SetAmount(const std::string& text) override;
    void SetUnitPrice(const std::string& text) override;
    bool IsManualNrChecked() const override;
    void SetManualNrChecked(bool checked) override;
    std::string GetManualNr() const override;
    void SetManualNr(const std::string& text) override;
    void EnableManualNr(bool enabled) override;
    void SetReplacing(const std::string& saveText) override;
    void ShowAcknowledge(bool shown) override;
    void ShowDesign(bool shown) override;
    void RedrawKombination() override;
    void RunGeraet(CKombination& kombination, int segment, const ProgrammeEntry& entry) override;
    bool RunAcknowledge() override;
    void RunPrices(CKombination& copy) override;
    void RunParts(const UnitDataArray& parts) override;
    bool RunTemplates(const std::string& current, std::string& chosen) override;
    void Close(int result) override;

private:
    // Builders used by the constructor; each creates its controls and returns the layout or group
    // to place.
    QLayout* MakeSelectionRow();
    QWidget* MakeFrameGroup();
    QLayout* MakeLegend();
    QLayout* MakeAmountRow();
    QLayout* MakeButtons();
    // Moves the hint next to the drawing's current hint anchor.
    void PlaceHint();

    // Held by reference, so the caller's context and scheme must outlive the page; RunGeraet and
    // the child dialogs use them.
    const PageContext& m_context;
    const CColorScheme& m_scheme;
    // Optional dialog handlers; an empty one hides its button and makes its Run method do nothing.
    PageDialogs m_dialogs;
    CloseHandler m_close;
    // Connects buttons, checks and combos to controller handlers; it is built before m_controller
    // and is handed a reference to it.
    Controls m_controls;

    CColorComboBox* m_format;
    CColorComboBox* m_ausrichtung;
    CColorComboBox* m_programm;
    CColorComboBox* m_farbe;
    CColorComboBox* m_rahmen;
    // Wrappers built from the combo pointers above, which are declared, and so initialised, first.
    CComboView m_formatView;
    CComboView m_ausrichtungView;
    CComboView m_programmView;
    CComboView m_farbeView;
    CComboView m_rahmenView;
    // The remaining widgets are created in the constructor or its builders, each with a parent
    // widget.
    QGroupBox* m_frameGroup = nullptr;
    QCheckBox* m_withoutFrame = nullptr;
    QCheckBox* m_labelField = nullptr;
    QLabel* m_frameLabel = nullptr;
    CPictureStatic* m_picture = nullptr;
    CDrawingView* m_drawing = nullptr;
    CHintPicture* m_hint = nullptr;
    QListWidget* m_texts = nullptr;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_unitPrice = nullptr;
    QCheckBox* m_manualNrFlag = nullptr;
    QLineEdit* m_manualNr = nullptr;
    CColorButton* m_save = nullptr;
    CColorButton* m_saveNew = nullptr;
    CColorButton* m_acknowledge = nullptr;
    CColorButton* m_design = nullptr;
    // Single-shot timer that hides the hint once after Start.
    QTimer m_hintTimer;
    // Declared last, so it is constructed after every control and view it can reach through the
    // page.
    CKombinationPageController m_controller;
};

} // namespace combination
