/*
 * Implements the device editor's view: the dialog builds the widgets, and its IGeraetView methods
 * fill them on the controller's behalf. Every user action on the tree, radios, extras, overview,
 * property lists and buttons goes to the matching CGeraetController handler, wrapped in
 * Controls::Guarded. Start must run before exec to fill the controls. The m_filling flag is raised
 * whenever the dialog itself changes the tree or the extras, so the signals those changes emit are
 * not passed back to the controller. The parts list's column widths are recomputed on show, on
 * resize and on each refill.
 */
#include "plugins/combination/ui/DlgGeraet.h"

#include "platform/QtText.h"
#include "plugins/combination/pages/OverviewDrawing.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/DlgSofortSpeichern.h"
#include "plugins/combination/ui/DrawingView.h"
#include "plugins/combination/ui/KeepPlace.h"
#include "plugins/combination/ui/ListColumns.h"
#include "plugins/combination/ui/PartPictureList.h"
#include "plugins/combination/ui/TreeIcons.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/color/StatusLight.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace combination {

namespace {

// The device dialog's columns of parts: settings section COLUMNS1.
constexpr int kPartColumnsSection = 0;
constexpr int kPictureListWidth = 150;
// Background of the extras that SetExtraHighlights marks.
const QColor kAddable(0, 255, 0);

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

CDlgGeraet::CDlgGeraet(const PageContext& context, const CColorScheme& scheme, CKombination& kombination, int segment,
                       const ProgrammeEntry& entry, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Gerät"), parent),
      m_context(context),
      m_scheme(scheme),
      m_controls(*this, scheme, m_controller),
      m_property1(m_controls.Combo("Combo1157", &CGeraetController::OnProperty1Changed)),
      m_property2(m_controls.Combo("Combo1158", &CGeraetController::OnProperty2Changed)),
      m_property1View(*m_property1),
      m_property2View(*m_property2),
      m_controller(kombination, segment, entry, context.Katalog, context.Strings, context.Exe, *this)
{
    setObjectName(QStringLiteral("Dialog9008"));
    const platform::StringTable& strings = context.Strings;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Tree1013"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(250);
    // Selection changes made by SetTree or SelectTreeItem happen under m_filling and are dropped
    // here, so only the user's choices reach the controller.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            Controls::Guarded([this] { m_controller.OnTreeSelectionChanged(); });
    });

    m_parts = new CColorListCtrl(this);
    m_parts->setObjectName(QStringLiteral("List1027"));
    m_parts->SetColorScheme(&scheme);
    m_parts->setRootIsDecorated(false);
    m_parts->setSelectionMode(QAbstractItemView::NoSelection);
    m_parts->setHeaderLabels({platform::FromAnsi(strings.Get(PlavoraString::PartsColumnArticleNr)),
                              platform::FromAnsi(strings.Get(PlavoraString::PartsColumnDescription)),
                              platform::FromAnsi(strings.Get(PlavoraString::PartsColumnProgramme)),
                              platform::FromAnsi(strings.Get(PlavoraString::PartsColumnPrice))});
    // Column 3 holds prices; SetParts right-aligns its cells to match.
    m_parts->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_parts->setMinimumHeight(120);

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("Static1140"));
    // The total comes and goes with the choice; its line stays reserved.
    KeepPlaceWhenHidden(*m_total);
    m_pictures = new CPartPictureList(context.Katalog, strings, this);
    m_pictures->setObjectName(QStringLiteral("List9070"));
    m_pictures->setFixedWidth(kPictureListWidth);

    auto* grid = new QGridLayout;
    // Overview and choice panel span rows 0 and 1 on either side of the radios over the tree; the
    // parts label, list and total take full-width rows 2 to 4, and the picture list spans all five
    // rows at the right.
    grid->addLayout(MakeOverview(), 0, 0, 2, 1);
    grid->addLayout(MakeKinds(), 0, 1);
    grid->addWidget(m_tree, 1, 1);
    grid->addWidget(MakeChoice(), 0, 2, 2, 1);
    grid->addWidget(NewLabel(QStringLiteral("Einzelteile:"), this), 2, 0, 1, 3);
    grid->addWidget(m_parts, 3, 0, 1, 3);
    grid->addWidget(m_total, 4, 0, 1, 3);
    grid->addWidget(m_pictures, 0, 3, 5, 1);
    // Row 1, with the tree, gets three parts of extra height and row 3, the parts list, two.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    // The tree's labels are the longest texts: its column grows most.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(MakeButtons());
    resize(980, 560);
}

QLayout* CDlgGeraet::MakeOverview()
{
    m_overview = new CDrawingView(OverviewArea(), this);
    m_overview->setObjectName(QStringLiteral("Overview"));
    // The shapes are fetched from the controller through this callback, so RedrawOverview needs
    // only to repaint.
    m_overview->SetShapes([this] { return m_controller.Overview(); });
    m_overview->SetClickHandler(
        [this](double x, double y) { Controls::Guarded([&] { m_controller.OnOverviewClick(x, y); }); });
    m_status = new CStatusLight(this);
    m_status->setObjectName(QStringLiteral("Light9012"));
    m_status->setFixedSize(28, 16);
    auto* status = new QHBoxLayout;
    status->addWidget(NewLabel(QStringLiteral("Status:"), this));
    status->addWidget(m_status);
    status->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(m_overview);
    column->addSpacing(8);
    column->addLayout(status);
    column->addStretch();
    return column;
}

QLayout* CDlgGeraet::MakeKinds()
{
    m_centralPlate = new QRadioButton(QStringLiteral("Zentralplatte"), this);
    m_completeDevice = new QRadioButton(QStringLiteral("Komplettgerät"), this);
    m_centralPlate->setObjectName(QStringLiteral("Radio9029"));
    m_completeDevice->setObjectName(QStringLiteral("Radio9028"));
    auto* radios = new QButtonGroup(this);
    // The group ids are the GeraetRadio values that GetRadio and SetRadio also use.
    radios->addButton(m_centralPlate, GeraetRadio::CentralPlate);
    radios->addButton(m_completeDevice, GeraetRadio::CompleteDevice);
    // idClicked is emitted for clicks, not for setChecked, so SetRadio doesn't echo to the
    // controller.
    connect(radios, &QButtonGroup::idClicked, this,
            [this] { Controls::Guarded([this] { m_controller.OnRadioChanged(); }); });
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_centralPlate);
    kinds->addWidget(m_completeDevice);
    kinds->addStretch();
    return kinds;
}

QWidget* CDlgGeraet::MakeChoice()
{
    auto* choice = new QWidget(this);
    m_extras = new QListWidget(choice);
    m_extras->setObjectName(QStringLiteral("List1023"));
    m_extras->setMaximumHeight(90);
    // itemChanged fires for check-state and background changes alike; those made by the dialog run
    // under m_filling and are ignored.
    connect(m_extras, &QListWidget::itemChanged, this, [this] {
        if (!m_filling)
            Controls::Guarded([this] { m_controller.OnExtraToggled(); });
    });
    m_propertyLabel = NewLabel(QStringLiteral("Eigenschaften auswählen:"), choice);
    m_propertyLabel->setObjectName(QStringLiteral("Static1169"));
    m_texts = new QListWidget(choice);
    m_texts->setObjectName(QStringLiteral("List1030"));
    m_texts->setSelectionMode(QAbstractItemView::NoSelection);
    m_texts->setWordWrap(true);
    auto* layout = new QVBoxLayout(choice);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewLabel(QStringLiteral("Extra:"), choice));
    layout->addWidget(m_extras);
    layout->addWidget(m_propertyLabel);
    layout->addWidget(m_property1);
    layout->addWidget(m_property2);
    layout->addWidget(m_texts, 1);
    return choice;
}

QLayout* CDlgGeraet::MakeButtons()
{
    // Sichern and OK are kept as members so SetValid can enable them; Leeren is not.
    m_sichern = m_controls.Button(QStringLiteral("Sichern"), "Button1007", &CGeraetController::OnSichern);
    m_ok = m_controls.Button(QStringLiteral("OK"), "Button1006", &CGeraetController::OnOk);
    auto* cancel = new CColorButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->SetColorScheme(&m_scheme);
    // Keeps Abbrechen from becoming the default button when focused, so Enter doesn't cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* leeren = m_controls.Button(QStringLiteral("Leeren"), "Button1008", &CGeraetController::OnLeeren);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (CColorButton* button : {m_sichern, m_ok, cancel, leeren})
        row->addWidget(button);
    return row;
}

void CDlgGeraet::Start()
{
    Controls::Guarded([this] { m_controller.Start(); });
}

std::string CDlgGeraet::GetTitle() const
{
    return platform::ToAnsi(windowTitle());
}

void CDlgGeraet::SetTitle(const std::string& title)
{
    setWindowTitle(platform::FromAnsi(title));
}

// Any value other than CentralPlate, None included, addresses the complete-device button.
void CDlgGeraet::EnableRadio(int radio, bool enabled)
{
    (radio == GeraetRadio::CentralPlate ? m_centralPlate : m_completeDevice)->setEnabled(enabled);
}

void CDlgGeraet::SetRadio(int radio)
{
    // None unchecks both buttons; any value other than CentralPlate checks the complete-device
    // button.
    if (radio == GeraetRadio::None) {
        // Radio buttons of one group keep one checked; the group is left for a moment to clear them.
        for (QRadioButton* button : {m_centralPlate, m_completeDevice}) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        return;
    }
    (radio == GeraetRadio::CentralPlate ? m_centralPlate : m_completeDevice)->setChecked(true);
}

int CDlgGeraet::GetRadio() const
{
    // None when neither is checked, as after SetRadio(None).
    return m_centralPlate->isChecked()     ? GeraetRadio::CentralPlate
           : m_completeDevice->isChecked() ? GeraetRadio::CompleteDevice
                                           : GeraetRadio::None;
}

void CDlgGeraet::SetTree(const std::vector<DeviceTreeItem>& items)
{
    // Each parent must come before its children: a Parent that is negative or not yet added makes
    // the item top-level. E.g. with items A (Parent -1), B (Parent 0) and C (Parent 5), B goes
    // under A and C to the top level.
    m_filling = true;
    m_tree->clear();
    m_treeItems.clear();
    for (const DeviceTreeItem& item : items) {
        QTreeWidgetItem* parent = item.Parent >= 0 && item.Parent < static_cast<int>(m_treeItems.size())
                                      ? m_treeItems[static_cast<std::size_t>(item.Parent)]
                                      : nullptr;
        auto* node = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        node->setText(0, platform::FromAnsi(item.Label));
        node->setIcon(0, TreeItemIcon(item.Image, item.SelectedImage));
        // Stores the item's position in the input vector, which GetSelectedTreeItem returns and
        // which matches its index in m_treeItems.
        node->setData(0, Qt::UserRole, static_cast<int>(m_treeItems.size()));
        m_treeItems.push_back(node);
    }
    m_tree->expandAll();
    m_filling = false;
}

void CDlgGeraet::SelectTreeItem(int index)
{
    m_filling = true;
    // An index outside the items clears both the selection and the current item.
    if (index >= 0 && index < static_cast<int>(m_treeItems.size())) {
        m_tree->setCurrentItem(m_treeItems[static_cast<std::size_t>(index)]);
        m_tree->scrollToItem(m_treeItems[static_cast<std::size_t>(index)]);
    } else {
        m_tree->clearSelection();
        m_tree->setCurrentItem(nullptr);
    }
    m_filling = false;
}

int CDlgGeraet::GetSelectedTreeItem() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // Only the first selected item counts; -1 when none is selected.
    return selected.isEmpty() ? -1 : selected.front()->data(0, Qt::UserRole).toInt();
}

void CDlgGeraet::SetExtras(const std::vector<std::string>& texts)
{
    m_filling = true;
    m_extras->clear();
    for (const std::string& text : texts) {
        auto* item = new QListWidgetItem(platform::FromAnsi(text), m_extras);
        // Checkable and enabled but not selectable; each extra starts unchecked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_filling = false;
}

void CDlgGeraet::SetExtraChecked(int index, bool checked)
{
    m_filling = true;
    // An index without an item is ignored.
    if (QListWidgetItem* item = m_extras->item(index))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
}

bool CDlgGeraet::IsExtraChecked(int index) const
{
    const QListWidgetItem* item = m_extras->item(index);
    // False for an index without an item.
    return item != nullptr && item->checkState() == Qt::Checked;
}

void CDlgGeraet::SetExtraHighlights(const std::vector<bool>& highlighted)
{
    m_filling = true;
    for (int i = 0; i < m_extras->count(); ++i) {
        // Entries beyond the end of the vector are not highlighted, e.g. 4 extras with {true,
        // false} highlight only the first.
        const bool on = i < static_cast<int>(highlighted.size()) && highlighted[static_cast<std::size_t>(i)];
        m_extras->item(i)->setBackground(on ? QBrush(kAddable) : QBrush());
    }
    m_filling = false;
}

void CDlgGeraet::ShowProperty1(bool shown)
{
    m_property1->setVisible(shown);
    // The property label belongs to the first list and hides with it; the second list hides alone.
    m_propertyLabel->setVisible(shown);
}

void CDlgGeraet::ShowProperty2(bool shown)
{
    m_property2->setVisible(shown);
}

void CDlgGeraet::SetTexts(const std::vector<std::string>& texts)
{
    // No m_filling here: the texts list has no connected signal.
    m_texts->clear();
    for (const std::string& text : texts)
        m_texts->addItem(platform::FromAnsi(text));
}

void CDlgGeraet::SetParts(const std::vector<PartRow>& parts)
{
    m_parts->clear();
    for (const PartRow& part : parts) {
        auto* row = new QTreeWidgetItem(m_parts);
        row->setText(0, platform::FromAnsi(part.ArticleNr));
        row->setText(1, platform::FromAnsi(part.Description));
        row->setText(2, platform::FromAnsi(part.Programme));
        row->setText(3, platform::FromAnsi(part.Price));
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sized after each refill, as on show and resize.
    SizePartColumns();
}

void CDlgGeraet::SetTotal(const std::string& text, bool shown)
{
    m_total->setText(platform::FromAnsi(text));
    // Hiding keeps the line's space, as set up in the constructor.
    m_total->setVisible(shown);
}

void CDlgGeraet::SetValid(bool valid)
{
    // Green when valid, red when not.
    m_status->SetColors(0, valid ? MakeColorRef(0, 153, 51) : MakeColorRef(204, 0, 0), 1);
    m_status->update();
    // Saving and OK are only possible in a valid state.
    m_sichern->setEnabled(valid);
    m_ok->setEnabled(valid);
}

void CDlgGeraet::SetPictureKeys(const std::vector<std::string>& keys)
{
    m_pictures->FillPictureList(keys);
}

void CDlgGeraet::RedrawOverview()
{
    m_overview->update();
}

bool CDlgGeraet::RunQuickSave(int& amount, bool& keepChoice)
{
    // Runs modally on the stack; amount and keepChoice are written only when the user accepts,
    // otherwise they keep their values and false is returned.
    CDlgSofortSpeichern dialog(m_scheme, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    amount = dialog.Amount();
    keepChoice = dialog.KeepChoice();
    return true;
}

void CDlgGeraet::End(bool ok)
{
    if (ok)
        accept();
    else
        reject();
}

void CDlgGeraet::showEvent(QShowEvent* event)
{
    CPlugInDialog::showEvent(event);
    // Percent column widths depend on the parts list's current width, so they are recalculated
    // once it is shown and after each resize.
    SizePartColumns();
}

void CDlgGeraet::resizeEvent(QResizeEvent* event)
{
    CPlugInDialog::resizeEvent(event);
    SizePartColumns();
}

void CDlgGeraet::SizePartColumns()
{
    SizeColumnsInPercent(*m_parts, m_context.Settings.Columns[kPartColumnsSection]);
}

} // namespace combination
