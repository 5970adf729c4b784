/*
 * Shows a project's positions in a list over CPositionListModel, with buttons, a status box, the
 * project total and the price and VAT picture buttons beneath it. The constructor builds every
 * control first, then registers with the document and fills the list. RebuildList pulls the rows
 * from the project, drops the measured column widths, fits the columns and updates the total, the
 * project light, the selection, the scroll position and the pictures. The selection and the marks
 * in the project data follow each other: selecting marks positions, and a rebuild selects the
 * marked ones. Commands from buttons, shortcuts and the shell pass through HandlesCommand and
 * OnCommand to m_commands, m_clipboardCommands or the document.
 */
#include "app/listview/PlavoraExeView.h"

#include "app/editionui/EditionPictures.h"
#include "app/listview/NewPositionMenu.h"
#include "app/listview/PositionListModel.h"
#include "app/listview/PositionSelectionModel.h"
#include "app/listview/StatusPictures.h"
#include "core/colors/ColorScheme.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/host/PlugInInterface.h"
#include "core/listview/ListSelection.h"
#include "core/listview/TrackedPosition.h"
#include "core/prices/DiscountSettings.h"
#include "core/settings/ProgramSettings.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorListView.h"
#include "widgets/color/QtColors.h"
#include "widgets/color/StatusLight.h"
#include "widgets/controls/DialogControls.h"
#include "widgets/shell/CommandIds.h"

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The seven columns: amount, number, description, programme, colour, unit price, total.
const std::vector<ListColumn>& PositionListColumns()
{
    // Built on the first call and returned by reference, so every view shares the one vector; the
    // unit price and total entries set a further flag.
    static const std::vector<ListColumn> columns{
        {4015}, {4020}, {4017}, {4021}, {4022}, {4018, "", true}, {4019, "", true},
    };
    return columns;
}

QString ControlName(const char* kind, int id)
{
    // Gives object names such as "Button1002" from a kind and a control id, which is how tests
    // find the controls.
    return QString::fromLatin1(kind) + QString::number(id);
}

// The lights beside the legend texts and the project's own light.
constexpr ColorRef Black = 0x000000;
constexpr int EllipseShape = 0;
constexpr int RectangleShape = 1;

CStatusLight* MakeLight(QWidget* parent, int id, ColorRef fill, int shape, int size)
{
    // Parented to the given widget, so Qt deletes the light with it.
    auto* light = new CStatusLight(parent);
    light->setObjectName(ControlName("Light", id));
    light->SetColors(Black, fill, shape);
    light->setFixedSize(size, size);
    return light;
}

const QImage& PricePictureImage(const CEditionPictures& pictures, PricePicture picture)
{
    // PricePicture::None, and any value outside the listed cases, fall through to the no-price
    // picture.
    switch (picture) {
    case PricePicture::List:
        return pictures.ListPricePicture;
    case PricePicture::Purchase:
        return pictures.PurchasePricePicture;
    case PricePicture::Selling:
        return pictures.SellingPricePicture;
    case PricePicture::None:
        break;
    }
    return pictures.NoPricePicture;
}

void ShowPicture(QPushButton& button, const QImage& picture)
{
    // A null picture gives an empty icon and leaves the icon size as it was; otherwise the icon is
    // shown at the picture's own size.
    button.setIcon(QIcon(QPixmap::fromImage(picture)));
    if (!picture.isNull())
        button.setIconSize(picture.size());
}

} // namespace

// m_clipboard is declared before m_clipboardCommands, so it is already built when its reference is
// handed over here.
CPlavoraExeView::CPlavoraExeView(CPlavoraExeDoc& document, const ListViewEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_document(document), m_environment(environment),
      m_commands(document, environment.Registry, environment.PlugIns),
      m_clipboardCommands(document, environment.Registry, m_clipboard)
{
    // The controls must exist before the document can call back into the view and before
    // RebuildList uses m_model, m_currency, m_total and m_projectLight.
    CreateControls();
    m_document.AddView(this);
    RebuildList();
}

CPlavoraExeView::~CPlavoraExeView()
{
    // Unregisters so that the document no longer calls back into a destroyed view.
    m_document.RemoveView(this);
}

void CPlavoraExeView::CreateControls()
{
    const CColorScheme& scheme = m_environment.Scheme;
    // Without a scheme background the widget keeps its inherited palette; autofill is needed for a
    // plain QWidget to paint its Window colour at all.
    if (scheme.HasBackground) {
        QPalette background = palette();
        background.setColor(QPalette::Window, ToQColor(scheme.Background));
        setPalette(background);
        setAutoFillBackground(true);
    }
    auto* layout = new QVBoxLayout(this);

    m_list = MakeColorListView(scheme, ControlName("List", 1035), this);
    // The model is parented to the list, so it is deleted along with it.
    m_model = new CPositionListModel(PositionListColumns(), MakeStatusPictures(), m_list);
    // The model gets its bold font before the list first asks it for data.
    FollowListFont();
    m_list->setModel(m_model);
    // setSelectionModel does not delete the model it replaces, so the default one is fetched first
    // and deleted once the replacement is in place.
    QItemSelectionModel* plainSelection = m_list->selectionModel();
    m_list->setSelectionModel(new CPositionSelectionModel(*m_model, m_list));
    delete plainSelection;
    // The header shows nothing of the selection; sharing it, the header would ask after every change whether
    // each of its columns is selected in every row.
    m_list->header()->setSelectionModel(new QItemSelectionModel(m_model, m_list->header()));
    m_list->setStyleSheet({}); // full-row selection without grid lines
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformRowHeights(true);
    m_list->setIconSize(QSize(16, 16));
    // The list itself reports font changes and its viewport reports resizes, both handled in
    // eventFilter.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // Connected after the swap, so it follows CPositionSelectionModel and not the deleted default
    // model.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                MarkChangedPositions(selected, deselected);
            });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double-click on the amount column opens no dialog.
        if (index.column() == ListColumnIndex::Amount)
            return;
        // The plug-in's dialog runs after the click is done with, since editing rebuilds the list's rows. What
        // runs before then may move the clicked position or change it: it is edited where it is then, or not
        // at all once it changed or went, since whatever stands at its place was not clicked.
        const CTrackedPosition clicked(m_document.ProjectData(),
                                       m_model->Rows().PositionOfRow(static_cast<std::size_t>(index.row())));
        // A zero delay queues the call to the event loop; because the timer's context is this
        // view, the call is dropped if the view is destroyed first.
        QTimer::singleShot(0, this, [this, clicked] {
            m_commands.EditPositionAt(clicked.IndexIn(m_document.ProjectData()), SelectedPositions());
        });
    });
    layout->addWidget(m_list, 1);

    // Along the bottom: the buttons on the left, then a stretch, the status box and the totals on
    // the right.
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(CreateButtons());
    bottom->addStretch();
    bottom->addWidget(CreateStatusBox());
    bottom->addLayout(CreateTotals());
    layout->addLayout(bottom);
    CreateShortcuts();
}

// The accelerators of copy, cut and paste.
void CPlavoraExeView::CreateShortcuts()
{
    // Two key chords per command, each of which ends in OnCommand just as a button click does.
    const struct {
        QKeySequence keys;
        int command;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_C), CommandId::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), CommandId::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_X), CommandId::EditCut},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), CommandId::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_V), CommandId::EditPaste},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), CommandId::EditPaste},
    };
    for (const auto& shortcut : shortcuts) {
        auto* control = new QShortcut(shortcut.keys, this);
        // The keys act only while focus is in this view or one of its children, such as the list.
        control->setContext(Qt::WidgetWithChildrenShortcut);
        // OnCommand checks HandlesCommand again, so Ctrl+V with nothing to paste does nothing.
        connect(control, &QShortcut::activated, this, [this, command = shortcut.command] { OnCommand(command); });
    }
}

QLayout* CPlavoraExeView::CreateButtons()
{
    const struct {
        int id;
        const char* text;
    } buttons[] = {
        {ListCommand::AddButton, "Hinzufügen"},
        {ListCommand::InsertButton, "Einfügen"},
        {ListCommand::EditButton, "Bearbeiten"},
        {ListCommand::DeleteButton, "Löschen"},
        {ListCommand::ChangeProgramColorButton, "Programm/Farbe ändern"},
        {ListCommand::ChangeFunctionsButton, "Funktion ändern"},
    };
    // Six buttons in rows of three: for example, index 4 lands at row 4/3 = 1, column 4%3 = 1.
    constexpr int ButtonsPerRow = 3;
    auto* grid = new QGridLayout;
    int index = 0;
    for (const auto& button : buttons) {
        CColorButton* control = MakeColorButton(m_environment.Scheme, QString::fromUtf8(button.text),
                                                ControlName("Button", button.id), this);
        connect(control, &QPushButton::clicked, this, [this, id = button.id] { OnCommand(id); });
        grid->addWidget(control, index / ButtonsPerRow, index % ButtonsPerRow);
        ++index;
    }
    return grid;
}

// The price and VAT picture buttons over the project total and its currency.
QLayout* CPlavoraExeView::CreateTotals()
{
    m_priceButton = new QPushButton(this);
    m_priceButton->setObjectName(ControlName("Button", CommandId::PriceDisplayMode));
    // The button holds no state of its own; ShowPricePictures sets its picture from the list
    // totals.
    connect(m_priceButton, &QPushButton::clicked, this, [this] { m_document.OnPriceDisplayMode(); });
    m_vatButton = new QPushButton(this);
    m_vatButton->setObjectName(ControlName("Button", CommandId::ToggleVat));
    connect(m_vatButton, &QPushButton::clicked, this, [this] { m_document.OnToggleVat(); });

    auto* totalLabel = new QLabel(QStringLiteral("Gesamtpreis"), this);
    totalLabel->setObjectName(ControlName("Static", 1140));
    m_total = new QLineEdit(this);
    m_total->setObjectName(ControlName("Edit", 1044));
    // The total is only shown and is never edited; RebuildList writes it from the totals.
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);
    // RebuildList overwrites this text with the currency from the discount settings.
    m_currency = new QLabel(QStringLiteral("EUR"), this);
    m_currency->setObjectName(ControlName("Static", 1141));

    auto* grid = new QGridLayout;
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(m_priceButton);
    pictures->addWidget(m_vatButton);
    // The picture buttons span all three columns above the label, the total and the currency.
    grid->addLayout(pictures, 0, 0, 1, 3);
    grid->addWidget(totalLabel, 1, 0);
    grid->addWidget(m_total, 1, 1);
    grid->addWidget(m_currency, 1, 2);
    return grid;
}

QWidget* CPlavoraExeView::CreateStatusBox()
{
    auto* box = new QGroupBox(QStringLiteral("Status"), this);
    box->setObjectName(ControlName("Group", 1136));
    auto* grid = new QGridLayout(box);
    const struct {
        int id;
        ColorRef fill;
        const char* text;
    } legend[] = {
        {1000, ProjectLightColour::Green, "Ok"},
        {1001, ProjectLightColour::Yellow, "Unvollständig"},
        {1005, ProjectLightColour::Red, "Fehler"},
    };
    int row = 0;
    for (const auto& entry : legend) {
        // Each legend row has a small ellipse light in column 0 and its text in column 1.
        grid->addWidget(MakeLight(box, entry.id, entry.fill, EllipseShape, 12), row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(entry.text), box), row, 1);
        ++row;
    }
    // The project light starts green; RebuildList recolours it from the totals.
    m_projectLight = MakeLight(box, 1006, ProjectLightColour::Green, RectangleShape, 24);
    // After the loop row is 3, so the project light and its label span legend rows 0 to 2.
    grid->addWidget(m_projectLight, 0, 2, row, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Gesamt-\nstatus"), box), 0, 3, row, 1);
    return box;
}

bool CPlavoraExeView::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport changes its width with the window and when the vertical scroll bar comes or goes.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        SetColumnWidths();
    } else if (watched == m_list && event->type() == QEvent::FontChange) {
        // A new font makes both the bold font and the measured widths stale, so both are redone
        // before the widths are shared out again.
        FollowListFont();
        SetColumnWidths();
    }
    // The base class's answer is returned, so the events still reach the list and its viewport.
    return QWidget::eventFilter(watched, event);
}

void CPlavoraExeView::FollowListFont()
{
    QFont bold = m_list->font();
    bold.setBold(true);
    m_model->SetBoldFont(bold);
    // Resets every column's cached width to unmeasured, so the next SetColumnWidths measures it
    // again in the new font.
    m_widestCellWidths = {};
}

void CPlavoraExeView::SetColumnWidths()
{
    // Amounts and prices are never cut; the description gives way.
    static const ColumnFit numbers{{ListColumnIndex::Amount, ListColumnIndex::UnitPrice, ListColumnIndex::Total},
                                   ListColumnIndex::Description};
    ApplyColumnWidths(*m_list, m_environment.Settings.ColumnWidths2, numbers,
                      [this](int column) { return WidestCellWidth(column); });
}

int CPlavoraExeView::WidestCellWidth(int column)
{
    // The rows with the widest texts of each kind stand for all rows. Measuring them writes their texts, which
    // a file with many kinds of numbers makes costly; a resize only shares the width out again.
    std::optional<int>& width = m_widestCellWidths.at(static_cast<std::size_t>(column));
    // The width is measured once, then reused until FollowListFont or RebuildList clears the
    // cache.
    if (!width)
        width = m_list->SizeHintForRows(column, m_model->Rows().WidestRows(column));
    return *width;
}

void CPlavoraExeView::RebuildList()
{
    m_currency->setText(platform::FromAnsi(m_environment.Discounts.Currency));
    // The scroll position is read before SetRows resets the model, since the reset moves the
    // scroll bar.
    const int scrolled = m_list->verticalScrollBar()->value();
    const CProjectData& project = m_document.ProjectData();
    // The reset empties the list's selection; the marks kept in the project data bring it back in
    // SelectMarkedPositions.
    m_model->SetRows(CPositionListRows(project, m_environment.Discounts, m_document.GetPriceDisplayMode()));
    // New rows can have wider texts, so the widths measured for the old rows are dropped before
    // fitting.
    m_widestCellWidths = {};
    SetColumnWidths();
    const ListTotals& totals = m_model->Rows().Totals();
    m_total->setText(platform::FromAnsi(totals.TotalText));
    m_projectLight->SetColorsAndRedraw(Black, totals.ProjectLight);
    SelectMarkedPositions();
    // After an append the new positions sit at the end, so the list shows the end; otherwise it
    // returns to the saved position.
    if (project.LastChange == CProjectData::Appended)
        m_list->scrollToBottom();
    else
        m_list->verticalScrollBar()->setValue(scrolled);
    ShowPricePictures();
}

void CPlavoraExeView::SelectMarkedPositions()
{
    QItemSelection selection;
    for (const RowSpan& rows : RowSpansOfMarkedPositions(m_model->Rows().RowPositions(), m_document.ProjectData()))
        selection.append(m_model->WholeRows(rows));
    // Select adds to the current selection, and the selectionChanged it emits marks the same
    // positions again, which leaves the marks unchanged.
    m_list->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void CPlavoraExeView::ShowPricePictures()
{
    const ListTotals& totals = m_model->Rows().Totals();
    ShowPicture(*m_priceButton, PricePictureImage(m_environment.Pictures, totals.Price));
    // The VAT picture follows the totals' WithVat flag, and the price picture follows the totals'
    // price kind.
    ShowPicture(*m_vatButton,
                totals.WithVat ? m_environment.Pictures.VatPicture : m_environment.Pictures.NoVatPicture);
}

void CPlavoraExeView::MarkChangedPositions(const QItemSelection& selected, const QItemSelection& deselected)
{
    CProjectData& project = m_document.ProjectData();
    const std::vector<int>& rowPositions = m_model->Rows().RowPositions();
    // Deselected spans are handled first, so a position whose rows appear in both ends up marked
    // 1.
    for (const RowSpan& rows : RowSpansOf(deselected))
        MarkPositionsOfRows(project, rowPositions, rows, 0);
    for (const RowSpan& rows : RowSpansOf(selected))
        MarkPositionsOfRows(project, rowPositions, rows, 1);
}

std::vector<int> CPlavoraExeView::GetSelectedRows() const
{
    return PositionRowsIn(m_model->Rows().RowPositions(), RowSpansOf(m_list->selectionModel()->selection()));
}

std::vector<int> CPlavoraExeView::SelectedPositions() const
{
    return PositionsOfRows(m_model->Rows().RowPositions(), GetSelectedRows());
}

void CPlavoraExeView::CollectSelectedPositions(std::vector<int>& positions) const
{
    // Replaces the contents of positions rather than appending to them.
    positions = SelectedPositions();
}

void CPlavoraExeView::OnNewPositionButton(AddMode mode)
{
    // The mode is remembered so that a later id handled in OnCommand's default branch is added the
    // same way.
    m_addMode = mode;
    // A result of 0 means the menu closed with no choice, and then nothing is added.
    if (const int chosen = ChooseNewPositionKind(*this, m_environment.Scheme, QCursor::pos()))
        OnNewPositionCommand(chosen, mode);
}

void CPlavoraExeView::OnNewPositionCommand(int menuCommand, AddMode mode)
{
    m_addMode = mode;
    m_commands.OnNewPositionCommand(menuCommand, mode, SelectedPositions());
}

bool CPlavoraExeView::HandlesCommand(int id) const
{
    // The ids listed here are always handled; paste is handled only while the clipboard can paste,
    // and any other id only when NewPositionTargetOf finds a plug-in target for it.
    switch (id) {
    case ListCommand::AddButton:
    case ListCommand::InsertButton:
    case ListCommand::EditButton:
    case ListCommand::DeleteButton:
    case ListCommand::ChangeProgramColorButton:
    case ListCommand::ChangeFunctionsButton:
    case ListCommand::AcknowledgeChangesMenu:
    case CommandId::AcknowledgeChangesButton:
    case CommandId::AddCombination:
    case CommandId::AddTitle:
    case CommandId::AddTitleSum:
    case CommandId::EditCopy:
    case CommandId::EditCut:
    case CommandId::ImportRaumplaner:
        return true;
    case CommandId::EditPaste:
        return m_clipboardCommands.CanPaste();
    default:
        return NewPositionTargetOf(id, m_environment.PlugIns).has_value();
    }
}

bool CPlavoraExeView::OnCommand(int id)
{
    // Unhandled ids return false, so the caller can route them elsewhere.
    if (!HandlesCommand(id))
        return false;
    switch (id) {
    case ListCommand::AddButton:
        OnNewPositionButton(AddMode::Append);
        break;
    case ListCommand::InsertButton:
        OnNewPositionButton(AddMode::Insert);
        break;
    case CommandId::AddCombination:
        // These commands always append, and they also set m_addMode to Append for later ids.
        OnNewPositionCommand(ListCommand::NewKombination, AddMode::Append);
        break;
    case CommandId::AddTitle:
        OnNewPositionCommand(ListCommand::NewTitel, AddMode::Append);
        break;
    case CommandId::AddTitleSum:
        OnNewPositionCommand(ListCommand::NewTitelsumme, AddMode::Append);
        break;
    case ListCommand::EditButton:
        // Opens the first selected position and passes all of the selection along; with nothing
        // selected, nothing happens.
        if (const std::vector<int> positions = SelectedPositions(); !positions.empty())
            m_commands.EditPositionAt(positions.front(), positions);
        break;
    case ListCommand::DeleteButton:
        m_commands.OnDeletePositions(SelectedPositions());
        break;
    case ListCommand::ChangeProgramColorButton:
        m_commands.OnBulkChange(PlugInFunction::ChangeProgramColor, SelectedPositions());
        break;
    case ListCommand::ChangeFunctionsButton:
        m_commands.OnBulkChange(PlugInFunction::ChangeFunctions, SelectedPositions());
        break;
    case ListCommand::AcknowledgeChangesMenu:
    case CommandId::AcknowledgeChangesButton:
        // The menu entry and the button both run the same bulk change.
        m_commands.OnBulkChange(PlugInFunction::AcknowledgeChanges, SelectedPositions());
        break;
    case CommandId::EditCopy:
        m_clipboardCommands.OnEditCopy(SelectedPositions());
        break;
    case CommandId::EditCut:
        m_clipboardCommands.OnEditCut(SelectedPositions());
        break;
    case CommandId::EditPaste:
        m_clipboardCommands.OnEditPaste(SelectedPositions());
        break;
    case CommandId::ImportRaumplaner:
        m_document.OnImportRaumplaner();
        break;
    default:
        // Ids from the new-position menu and plug-in targets are added in the mode last set by a
        // button or command.
        OnNewPositionCommand(id, m_addMode);
        break;
    }
    return true;
}
