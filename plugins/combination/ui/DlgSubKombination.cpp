/*
 * Builds the combination page as a widget that serves as the view of its
 * CKombinationPageController. The constructor creates the selection combos, drawing area, frame
 * group, legend, amount row and button row, and wires each control to a controller handler through
 * m_controls. The controller then drives the page through the IKombinationPageView methods below,
 * which mostly read or set one control and convert text with platform::FromAnsi and ToAnsi.
 * Sub-dialogs are either built here (device, acknowledge) or taken from the optional PageDialogs
 * handlers. Load, when used, comes before Start; Start fills the controls and starts the timer
 * that hides the hint.
 */
#include "plugins/combination/ui/DlgSubKombination.h"

#include "core/colors/ColorScheme.h"
#include "platform/QtDigitsField.h"
#include "platform/QtText.h"
#include "plugins/combination/pages/KombinationDrawing.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/DlgAckChanges.h"
#include "plugins/combination/ui/DlgGeraet.h"
#include "plugins/combination/ui/DrawingView.h"
#include "plugins/combination/ui/HintPicture.h"
#include "plugins/combination/ui/PictureStatic.h"
#include "plugins/common/ui/PlugInDialog.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/QtColors.h"
#include "widgets/color/StatusLight.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace combination {

namespace {

// The hint disappears this long after the page opened and never comes back.
constexpr int kHintMilliseconds = 5000;
// Fixed pixel size of the frame picture in the frame group.
constexpr int kPictureWidth = 180;
constexpr int kPictureHeight = 135;
// Side in pixels of each square status light in the legend.
constexpr int kLightSide = 14;

// Makes a caption label aligned right and vertically centred, so it sits flush against the control
// that follows it in a row.
QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    return label;
}

} // namespace

// Members are initialised in declaration order. The five combos are made before their CComboView
// wrappers dereference them. m_controller, declared last, receives *this only after every view
// exists. m_controls gets a reference to m_controller before the controller is built.
CDlgSubKombination::CDlgSubKombination(const PageContext& context, const CColorScheme& scheme, PageDialogs dialogs,
                                       CloseHandler close, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_scheme(scheme),
      m_dialogs(std::move(dialogs)),
      m_close(std::move(close)),
      m_controls(*this, scheme, m_controller),
      m_format(m_controls.Combo("Combo1008", &CKombinationPageController::OnFormatChange)),
      m_ausrichtung(m_controls.Combo("Combo1009", &CKombinationPageController::OnAusrichtungChange)),
      m_programm(m_controls.Combo("Combo1010", &CKombinationPageController::OnProgrammChange)),
      m_farbe(m_controls.Combo("Combo1011", &CKombinationPageController::OnFarbeChange)),
      m_rahmen(m_controls.Combo("Combo1022", &CKombinationPageController::OnRahmenChange)),
      m_formatView(*m_format),
      m_ausrichtungView(*m_ausrichtung),
      m_programmView(*m_programm),
      m_farbeView(*m_farbe),
      m_rahmenView(*m_rahmen),
      m_controller(context, *this)
{
    setObjectName(QStringLiteral("Page9001"));
    for (CColorComboBox* combo : {m_format, m_ausrichtung, m_programm, m_farbe, m_rahmen})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ApplyDialogBackground(*this, scheme); // a child dialog of the main dialog, in the same colour
    m_drawing = new CDrawingView(KombinationDrawingArea(), this);
    m_drawing->setObjectName(QStringLiteral("Drawing"));
    // Empty segments take the scheme background when the scheme has one, otherwise the palette's
    // button colour.
    m_drawing->SetBackground(scheme.HasBackground ? ToQColor(scheme.Background) : palette().color(QPalette::Button));
    // The shapes are fetched from the controller on each paint, so a repaint is enough to show a
    // changed combination.
    m_drawing->SetShapes([this] { return m_controller.Drawing().Shapes; });
    // A click arrives in dialog units relative to the drawing area and goes to the controller
    // inside Controls::Guarded.
    m_drawing->SetClickHandler([this](double x, double y) { Controls::Guarded([&] { m_controller.OnClick(x, y); }); });
    // The hint is a child of the drawing, so PlaceHint positions it in the drawing's coordinates
    // and it lies over the drawn combination.
    m_hint = new CHintPicture(platform::FromAnsi(context.Strings.Get(PlavoraString::EditHint)), m_drawing);
    m_hint->setObjectName(QStringLiteral("Static9037"));
    // Single-shot, so the hint is hidden once, kHintMilliseconds after Start, and the timer does
    // not fire again.
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, m_hint, &QWidget::hide);

    m_texts = new QListWidget(this);
    m_texts->setObjectName(QStringLiteral("List1045"));
    // The list only shows texts; its rows cannot be selected.
    m_texts->setSelectionMode(QAbstractItemView::NoSelection);
    m_texts->setWordWrap(true); // a long line of article numbers stays readable whole

    // Main area: the drawing at the top left, then the frame group column held at the top by the
    // stretch, then the description list taking all remaining width (stretch 1).
    auto* side = new QVBoxLayout;
    side->addWidget(MakeFrameGroup());
    side->addStretch();
    auto* main = new QHBoxLayout;
    main->addWidget(m_drawing, 0, Qt::AlignTop);
    main->addLayout(side);
    main->addWidget(m_texts, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(MakeLegend());
    bottom->addStretch();
    bottom->addLayout(MakeAmountRow());

    // Rows from the top: the selection combos, the main area (which gets the extra height), legend
    // and amount, then the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeSelectionRow());
    layout->addLayout(main, 1);
    layout->addLayout(bottom);
    layout->addLayout(MakeButtons());
}

// Puts each of the four selection combos after its right-aligned label, with 8 pixels between
// pairs. The minimum contents lengths, in characters, keep each combo wide enough even while it is
// empty. The frame combo is not in this row; it goes in the frame group.
QLayout* CDlgSubKombination::MakeSelectionRow()
{
    auto* row = new QHBoxLayout;
    for (auto [label, combo] : {std::pair{QStringLiteral("Format:"), m_format},
                                std::pair{QStringLiteral("Ausrichtung:"), m_ausrichtung},
                                std::pair{QStringLiteral("Programm:"), m_programm},
                                std::pair{QStringLiteral("Farbe:"), m_farbe}}) {
        row->addWidget(NewLabel(label, this));
        row->addWidget(combo);
        row->addSpacing(8);
    }
    m_format->setMinimumContentsLength(7);
    m_ausrichtung->setMinimumContentsLength(11);
    m_programm->setMinimumContentsLength(16);
    m_farbe->setMinimumContentsLength(14);
    row->addStretch();
    return row;
}

// Builds the "Rahmen" group: the without-frame check, a caption, the frame combo, the label-field
// check, and the frame picture centred under them. The group is kept in m_frameGroup so
// ShowFrameControls and DisableFrameControls act on all its controls at once.
QWidget* CDlgSubKombination::MakeFrameGroup()
{
    m_frameGroup = new QGroupBox(QStringLiteral("Rahmen"), this);
    m_frameGroup->setObjectName(QStringLiteral("Group9006"));
    m_withoutFrame = m_controls.Check(QStringLiteral("ohne Rahmen"), "Check1034",
                                      &CKombinationPageController::OnWithoutFrameClicked);
    m_labelField = m_controls.Check(QStringLiteral("Mit Beschriftungsfeld"), "Check1035",
                            &CKombinationPageController::OnLabelFieldClicked);
    m_frameLabel = new QLabel(QStringLiteral("Programm | Farbe:"), this);
    m_frameLabel->setObjectName(QStringLiteral("Static9007"));
    m_rahmen->setMinimumContentsLength(18);
    m_picture = new CPictureStatic(this);
    m_picture->setObjectName(QStringLiteral("Picture1084"));
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    auto* group = new QVBoxLayout(m_frameGroup);
    group->addWidget(m_withoutFrame);
    group->addWidget(m_frameLabel);
    group->addWidget(m_rahmen);
    group->addWidget(m_labelField);
    group->addWidget(m_picture, 0, Qt::AlignHCenter);
    return m_frameGroup;
}

// Builds the colour legend for the drawing. For each of the five entries it adds a square
// CStatusLight with the entry's fill colour and shape, followed by its caption; all lights share
// black as their first colour.
QLayout* CDlgSubKombination::MakeLegend()
{
    struct Entry {
        const char* text;
        ColorRef fill;
        int shape;
        const char* name;
    };
    const Entry entries[] = {
        {"Leer", DrawingColour::Black, 0, "Light9011"},      {"Ok", DrawingColour::Ok, 1, "Light9012"},
        {"Belegt", DrawingColour::Covered, 1, "Light9013"}, {"Geändert", DrawingColour::Changed, 1, "Light9015"},
        {"Fehler", DrawingColour::Error, 1, "Light9014"},
    };
    auto* legend = new QHBoxLayout;
    for (const Entry& entry : entries) {
        auto* light = new CStatusLight(this);
        light->setObjectName(QString::fromLatin1(entry.name));
        light->SetColors(DrawingColour::Black, entry.fill, entry.shape);
        light->setFixedSize(kLightSide, kLightSide);
        legend->addWidget(light);
        // The captions are read as UTF-8 because "Geändert" holds an umlaut.
        legend->addWidget(new QLabel(QString::fromUtf8(entry.text), this));
        legend->addSpacing(6);
    }
    return legend;
}

// Builds the row for amount, unit price and manual position number. The unit price field is
// read-only and changes only through SetUnitPrice. The manual number field is enabled and disabled
// by the controller through EnableManualNr.
QLayout* CDlgSubKombination::MakeAmountRow()
{
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("Edit1046"));
    platform::MakeDigitsOnly(*m_amount);
    m_amount->setFixedWidth(60);
    m_unitPrice = new QLineEdit(this);
    m_unitPrice->setObjectName(QStringLiteral("Edit1044"));
    m_unitPrice->setReadOnly(true);
    m_unitPrice->setAlignment(Qt::AlignRight);
    m_unitPrice->setFixedWidth(90);
    m_manualNrFlag = m_controls.Check(QStringLiteral("Pos-Nr. manuell:"), "Check9067",
                                      &CKombinationPageController::OnManualNrClicked);
    m_manualNr = new QLineEdit(this);
    m_manualNr->setObjectName(QStringLiteral("Edit9066"));
    m_manualNr->setFixedWidth(90);
    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel(QStringLiteral("Anzahl:"), this));
    row->addWidget(m_amount);
    row->addSpacing(8);
    row->addWidget(NewLabel(QStringLiteral("Einzelpreis EUR:"), this));
    row->addWidget(m_unitPrice);
    row->addSpacing(8);
    row->addWidget(m_manualNrFlag);
    row->addWidget(m_manualNr);
    return row;
}

// Builds the button row: the optional dialogs' buttons and the hidden acknowledge and design
// buttons on the left; save, save-and-new and cancel on the right. Each button calls its
// controller handler through m_controls.
QLayout* CDlgSubKombination::MakeButtons()
{
    auto* prices = m_controls.Button(QStringLiteral("Preise für\nalle Programme"), "Button1039",
                                     &CKombinationPageController::OnPreise);
    auto* parts = m_controls.Button(QStringLiteral("Einzelteile\nauflisten"), "Button1038",
                                    &CKombinationPageController::OnEinzelteile);
    auto* templates =
        m_controls.Button(QStringLiteral("Vorlagen..."), "Button9055", &CKombinationPageController::OnVorlagen);
    m_acknowledge = m_controls.Button(QStringLiteral("Änderungen\nbestätigen"), "Button9018",
                                      &CKombinationPageController::OnAcknowledge);
    m_design = m_controls.Button(QStringLiteral("Design"), "Button9054", &CKombinationPageController::OnDesign);
    m_save = m_controls.Button(QStringLiteral("Speichern"), "Button1006", &CKombinationPageController::OnSpeichern);
    m_saveNew =
        m_controls.Button(QStringLiteral("Speichern + Neu"), "Button9010", &CKombinationPageController::OnSpeichernNeu);
    auto* cancel = m_controls.Button(QStringLiteral("Abbrechen"), "Button2", &CKombinationPageController::OnAbbrechen);
    // The prices, parts and templates buttons appear only when PageDialogs supplies the matching
    // handler, so a page without one never offers that button.
    prices->setVisible(static_cast<bool>(m_dialogs.Prices));
    parts->setVisible(static_cast<bool>(m_dialogs.Parts));
    templates->setVisible(static_cast<bool>(m_dialogs.Templates));
    // Both start hidden; the controller shows them through ShowAcknowledge and ShowDesign.
    m_acknowledge->hide();
    m_design->hide();
    auto* row = new QHBoxLayout;
    for (CColorButton* button : {prices, parts, templates, m_acknowledge, m_design})
        row->addWidget(button);
    row->addStretch();
    for (CColorButton* button : {m_save, m_saveNew, cancel})
        row->addWidget(button);
    // The two-line buttons set the row's height.
    const int height = prices->sizeHint().height();
    // Applied to the single-line buttons only; acknowledge and parts are left out because their
    // captions already have two lines.
    for (CColorButton* button : {m_save, m_saveNew, cancel, templates, m_design})
        button->setMinimumHeight(height);
    return row;
}

// Passes the stored data through to the controller unchanged and returns its verdict.
bool CDlgSubKombination::Load(CByteReader data, double amount, int manualNrFlag, const std::string& manualNr)
{
    return m_controller.Load(data, amount, manualNrFlag, manualNr);
}

void CDlgSubKombination::Start()
{
    // The controller fills the controls first, then the hint's countdown starts, so its full time
    // begins once the page is ready.
    Controls::Guarded([this] { m_controller.Start(); });
    m_hintTimer.start(kHintMilliseconds);
}

IPictureView& CDlgSubKombination::RahmenPicture()
{
    return *m_picture;
}

bool CDlgSubKombination::IsWithoutFrameChecked() const
{
    return m_withoutFrame->isChecked();
}

void CDlgSubKombination::SetWithoutFrameChecked(bool checked)
{
    m_withoutFrame->setChecked(checked);
}

bool CDlgSubKombination::IsLabelFieldChecked() const
{
    return m_labelField->isChecked();
}

void CDlgSubKombination::SetLabelFieldChecked(bool checked)
{
    m_labelField->setChecked(checked);
}

void CDlgSubKombination::ShowFrameControls(bool shown)
{
    // Hiding the group hides all its controls, the frame picture included.
    m_frameGroup->setVisible(shown);
}

void CDlgSubKombination::DisableFrameControls()
{
    // Disables every control in the group at once; the group stays visible.
    m_frameGroup->setEnabled(false);
}

void CDlgSubKombination::SetDescriptionTexts(const std::vector<std::string>& texts)
{
    // Replaces the whole list; an empty vector leaves it empty.
    m_texts->clear();
    for (const std::string& text : texts)
        m_texts->addItem(platform::FromAnsi(text));
}

std::string CDlgSubKombination::GetAmount() const
{
    // Returns the field's text as typed, converted with platform::ToAnsi; an empty field gives an
    // empty string.
    return platform::ToAnsi(m_amount->text());
}

void CDlgSubKombination::SetAmount(const std::string& text)
{
    m_amount->setText(platform::FromAnsi(text));
}

void CDlgSubKombination::SetUnitPrice(const std::string& text)
{
    m_unitPrice->setText(platform::FromAnsi(text));
}

bool CDlgSubKombination::IsManualNrChecked() const
{
    return m_manualNrFlag->isChecked();
}

void CDlgSubKombination::SetManualNrChecked(bool checked)
{
    m_manualNrFlag->setChecked(checked);
}

std::string CDlgSubKombination::GetManualNr() const
{
    return platform::ToAnsi(m_manualNr->text());
}

void CDlgSubKombination::SetManualNr(const std::string& text)
{
    m_manualNr->setText(platform::FromAnsi(text));
}

void CDlgSubKombination::EnableManualNr(bool enabled)
{
    m_manualNr->setEnabled(enabled);
}

// When an existing position is replaced, the save button gets the given caption and save-and-new
// is hidden, leaving a single way to save.
void CDlgSubKombination::SetReplacing(const std::string& saveText)
{
    m_save->setText(platform::FromAnsi(saveText));
    m_saveNew->hide();
}

void CDlgSubKombination::ShowAcknowledge(bool shown)
{
    m_acknowledge->setVisible(shown);
}

void CDlgSubKombination::ShowDesign(bool shown)
{
    m_design->setVisible(shown);
}

void CDlgSubKombination::RedrawKombination()
{
    // The hint is moved first because the combination's layout decides where its anchor lies. The
    // drawing is then repainted at once rather than queued.
    PlaceHint();
    m_drawing->repaint();
}

// Maps the anchor point (HintLeft, HintCentreY) from dialog units to pixels as a zero-size
// rectangle. The hint's left edge goes on that point and the hint is centred on it vertically:
// with the anchor at y 100 and a hint 30 pixels high, its top goes to 85.
void CDlgSubKombination::PlaceHint()
{
    const KombinationDrawing drawing = m_controller.Drawing();
    const DialogUnitScale& scale = m_drawing->Scale();
    const QRectF anchor = scale.Map({drawing.HintLeft, drawing.HintCentreY, drawing.HintLeft, drawing.HintCentreY});
    m_hint->move(static_cast<int>(anchor.left()), static_cast<int>(anchor.top()) - m_hint->height() / 2);
}

// Runs the device dialog modally on the given combination and segment; Start prepares it before
// exec shows it. Changes reach the caller only through the kombination reference.
void CDlgSubKombination::RunGeraet(CKombination& kombination, int segment, const ProgrammeEntry& entry)
{
    CDlgGeraet dialog(m_context, m_scheme, kombination, segment, entry, this);
    dialog.Start();
    dialog.exec();
}

bool CDlgSubKombination::RunAcknowledge()
{
    CDlgAckChanges dialog(m_scheme, this);
    // True only when the user accepts the dialog; any other way of closing it counts as refused.
    return dialog.exec() == QDialog::Accepted;
}

void CDlgSubKombination::RunPrices(CKombination& copy)
{
    // Does nothing when no prices handler was supplied.
    if (m_dialogs.Prices)
        m_dialogs.Prices(copy, this);
}

void CDlgSubKombination::RunParts(const UnitDataArray& parts)
{
    if (m_dialogs.Parts)
        m_dialogs.Parts(parts, this);
}

bool CDlgSubKombination::RunTemplates(const std::string& current, std::string& chosen)
{
    // The && keeps an empty handler from being called; without a handler the result is false and
    // chosen is untouched.
    return m_dialogs.Templates && m_dialogs.Templates(current, chosen, this);
}

void CDlgSubKombination::Close(int result)
{
    // Forwards the result to the CloseHandler given at construction.
    m_close(result);
}

} // namespace combination
