/*
 * Builds the single-part page and serves as the view of CEinzelteilePageController. Each article
 * list is a CArticleListModel given a row count and a callback that fetches row contents from the
 * controller. The controller sets counts and selections through the view overrides, while the
 * widgets send clicks, selections and search requests back through Controls::Guarded. Two layouts
 * share the page, the flat list with search or the folder tree with the selected folder's list,
 * and ShowView toggles which set is visible. m_settingSelection is raised whenever the view moves
 * a selection itself, so those changes are not reported as user choices.
 */
#include "plugins/combination/ui/DlgSubEinzelteile.h"

#include "core/colors/ColorScheme.h"
#include "platform/QtDigitsField.h"
#include "platform/QtText.h"
#include "platform/Resources.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pages/DeviceTree.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/singlepart/ArticleFolders.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/ArticleListModel.h"
#include "plugins/combination/ui/CatalogImage.h"
#include "plugins/combination/ui/KeepPlace.h"
#include "plugins/combination/ui/PictureStatic.h"
#include "plugins/combination/ui/TreeIcons.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorHeaderCtrl.h"
#include "widgets/color/QtColors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace combination {

namespace {

// Section of the saved column percentages shared by both article lists.
constexpr int kArticleColumnsSection = 2;
constexpr int kSidePanelWidth = 190;
constexpr int kPictureHeight = 140;

// Used for the captions, for both models and for the initial pixel widths, so every place sees the
// same column order.
const std::vector<ListColumn> kColumns = {{PlavoraString::PartsColumnArticleNr, 110},
                                          {PlavoraString::PartsColumnDescription, 380},
                                          {PlavoraString::ColumnDiscountGroup, 40, true},
                                          {PlavoraString::PartsColumnPrice, 70, true}};

// Looks up each column's caption in the string table, in kColumns order; each model gets its own
// copy of the result.
std::vector<QString> Captions(const platform::StringTable& strings)
{
    std::vector<QString> captions;
    for (const ListColumn& column : kColumns)
        captions.push_back(platform::FromAnsi(strings.Get(column.Caption)));
    return captions;
}

// -1 unless exactly one row is selected, e.g. after clearSelection.
int SelectedRow(const QTreeView& list)
{
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

} // namespace

// Members initialize in declaration order: m_settingSelection, m_context and m_scheme are set
// before NewArticleList uses them, and m_controller comes last, receiving this page as its view.
// The model callbacks call m_controller, so no row may be requested before the constructor
// finishes.
CDlgSubEinzelteile::CDlgSubEinzelteile(const PageContext& context, const CColorScheme& scheme, CloseHandler close,
                                       QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_scheme(scheme),
      m_close(std::move(close)),
      m_controls(*this, scheme, m_controller),
      m_listModel(new CArticleListModel(Captions(context.Strings), kColumns,
                                        [this](int row) { return m_controller.ListRow(row); }, this)),
      m_folderModel(new CArticleListModel(Captions(context.Strings), kColumns,
                                          [this](int row) { return m_controller.FolderListRow(row); }, this)),
      m_list(NewArticleList(m_listModel, "List9004")),
      m_tree(new QTreeWidget(this)),
      m_folderList(NewArticleList(m_folderModel, "List9005")),
      m_controller(context.Katalog, context.Exe, context.Strings, *this)
{
    setObjectName(QStringLiteral("Page9010"));
    m_tree->setObjectName(QStringLiteral("Tree9035"));
    m_tree->setHeaderHidden(true);
    // The selection, not the current item: a mouse click moves the current item before it selects.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        // SetFolders and SelectFolder raise the flag, so clearing or selecting in code does not
        // call OnFolderSelected.
        if (!m_settingSelection)
            Controls::Guarded([this] { m_controller.OnFolderSelected(); });
    });

    // One view at a time: the list of all articles, or the tree with the selected folder's list.
    auto* main = new QHBoxLayout;
    // Stretch 8 for the flat list and 3:5 for tree and folder list; ShowView hides one set, and
    // hidden widgets take no space. In tree view the two then share the free width about 3:5, e.g.
    // 800 pixels as 300 and 500.
    main->addWidget(m_list, 8);
    main->addWidget(m_tree, 3);
    main->addWidget(m_folderList, 5);
    main->addWidget(MakeSidePanel());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addLayout(MakeBottomRow());
}

QTreeView* CDlgSubEinzelteile::NewArticleList(CArticleListModel* model, const char* name)
{
    // Both lists read the same stored percentage vector.
    auto* list = new CPercentColumnsView(m_context.Settings.Columns[kArticleColumnsSection], this);
    list->setObjectName(QString::fromLatin1(name));
    // The coloured header is installed only when the scheme has control colours; otherwise Qt's
    // default header stays.
    if (HasControlColours(&m_scheme)) {
        auto* header = new CColorHeaderCtrl(list);
        header->SetColorScheme(&m_scheme);
        list->setHeader(header);
    }
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setAlternatingRowColors(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed pixel widths from kColumns until ApplyColumnWidths sizes the columns by percent.
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        list->setColumnWidth(static_cast<int>(i), kColumns[i].Width);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // An empty selected set comes from deselection, such as the clearSelection in
                // SelectRow, and is not reported; nor is any change made while the flag is raised.
                if (!m_settingSelection && !selected.isEmpty())
                    Controls::Guarded([this] { m_controller.OnArticleSelected(); });
            });
    return list;
}

QWidget* CDlgSubEinzelteile::MakeSidePanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedWidth(kSidePanelWidth);
    auto* view = new QGroupBox(QStringLiteral("Ansicht"), panel);
    m_struktur = new QRadioButton(QStringLiteral("Struktur"), view);
    m_struktur->setObjectName(QStringLiteral("Radio9033"));
    m_liste = new QRadioButton(QStringLiteral("Liste"), view);
    m_liste->setObjectName(QStringLiteral("Radio9034"));
    auto* viewLayout = new QHBoxLayout(view);
    viewLayout->addWidget(m_struktur);
    viewLayout->addWidget(m_liste);
    // Both radios call the same handler, which can tell them apart through GetView.
    for (QRadioButton* radio : {m_struktur, m_liste})
        connect(radio, &QRadioButton::clicked, this, [this] { Controls::Guarded([this] { m_controller.OnViewClicked(); }); });

    m_searchGroup = new QGroupBox(QStringLiteral("Suchen"), panel);
    m_searchGroup->setObjectName(QStringLiteral("Group9072"));
    m_search = new QLineEdit(m_searchGroup);
    m_search->setObjectName(QStringLiteral("Edit9019"));
    // Return in the search field triggers the same handler as the Suche button.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { Controls::Guarded([this] { m_controller.OnSuche(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_controls.Button(QStringLiteral("Suche"), "Button9020", &CEinzelteilePageController::OnSuche));
    buttons->addWidget(m_controls.Button(QStringLiteral("Weiter"), "Button9021", &CEinzelteilePageController::OnWeiter));
    auto* note = new QLabel(QStringLiteral("Suche erfolgt in Artnr. und Beschreibung aller Artikel."), m_searchGroup);
    note->setObjectName(QStringLiteral("Static9040"));
    note->setWordWrap(true);
    auto* searchLayout = new QVBoxLayout(m_searchGroup);
    searchLayout->addWidget(m_search);
    searchLayout->addLayout(buttons);
    searchLayout->addWidget(note);

    m_strukturNote = new QLabel(QString::fromUtf8("Struktur-Ansicht ist nicht komplett.\nGrüne Ordner enthalten Teile."),
                                panel);
    m_strukturNote->setObjectName(QStringLiteral("Static9038"));
    m_strukturNote->setWordWrap(true);

    m_picture = new CPictureStatic(panel);
    m_picture->setObjectName(QStringLiteral("Picture9071"));
    // The picture area keeps the panel width and a fixed height, so the side panel's layout does
    // not change with the image shown.
    m_picture->setFixedSize(kSidePanelWidth, kPictureHeight);
    m_pictureNote = new QLabel(panel);
    m_pictureNote->setObjectName(QStringLiteral("Static9073"));
    m_pictureNote->setAlignment(Qt::AlignHCenter);
    KeepPlaceWhenHidden(*m_pictureNote);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    layout->addWidget(m_searchGroup);
    layout->addWidget(m_strukturNote);
    layout->addStretch();
    layout->addWidget(m_picture);
    layout->addWidget(m_pictureNote);
    return panel;
}

QLayout* CDlgSubEinzelteile::MakeBottomRow()
{
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("Edit1046"));
    platform::MakeDigitsOnly(*m_amount);
    m_amount->setFixedWidth(60);
    // Only the check box reports to the controller; the two edit fields are read through GetAmount
    // and GetManualNr.
    m_manualNrFlag = m_controls.Check(QStringLiteral("Pos-Nr. manuell:"), "Check9067",
                                      &CEinzelteilePageController::OnManualNrClicked);
    m_manualNr = new QLineEdit(this);
    m_manualNr->setObjectName(QStringLiteral("Edit9066"));
    m_manualNr->setFixedWidth(90);
    // Kept as members because SetReplacing relabels the first and hides the second.
    m_save = m_controls.Button(QStringLiteral("Speichern"), "Button1006", &CEinzelteilePageController::OnSpeichern);
    m_saveNew = m_controls.Button(QStringLiteral("Speichern + Neu"), "Button9010", &CEinzelteilePageController::OnSpeichernNeu);
    auto* row = new QHBoxLayout;
    auto* amountLabel = new QLabel(QStringLiteral("Anzahl:"), this);
    row->addWidget(amountLabel);
    row->addWidget(m_amount);
    row->addSpacing(12);
    row->addWidget(m_manualNrFlag);
    row->addWidget(m_manualNr);
    row->addStretch();
    row->addWidget(m_save);
    row->addWidget(m_saveNew);
    row->addWidget(m_controls.Button(QStringLiteral("Abbrechen"), "Button2", &CEinzelteilePageController::OnAbbrechen));
    return row;
}

void CDlgSubEinzelteile::Load(const std::string& articleNr, double amount, int manualNrFlag,
                              const std::string& manualNr)
{
    // Passes the stored values to the controller unchanged.
    m_controller.Load(articleNr, amount, manualNrFlag, manualNr);
}

void CDlgSubEinzelteile::Start()
{
    Controls::Guarded([this] { m_controller.Start(); });
}

void CDlgSubEinzelteile::SelectRow(QTreeView& list, int row)
{
    // Raised first so clearSelection and setCurrentIndex do not reach OnArticleSelected.
    m_settingSelection = true;
    list.clearSelection();
    // An out-of-range row, such as -1, leaves the list cleared and the focus where it was.
    if (row >= 0 && row < list.model()->rowCount()) {
        const QModelIndex index = list.model()->index(row, 0);
        list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.scrollTo(index);
        list.setFocus();
    }
    m_settingSelection = false;
}

void CDlgSubEinzelteile::SetListCount(int count)
{
    m_listModel->SetCount(count);
}

int CDlgSubEinzelteile::GetListSelection() const
{
    return SelectedRow(*m_list);
}

void CDlgSubEinzelteile::SelectListRow(int row)
{
    SelectRow(*m_list, row);
}

void CDlgSubEinzelteile::SetFolderListCount(int count)
{
    m_folderModel->SetCount(count);
}

int CDlgSubEinzelteile::GetFolderListSelection() const
{
    return SelectedRow(*m_folderList);
}

void CDlgSubEinzelteile::SelectFolderListRow(int row)
{
    SelectRow(*m_folderList, row);
}

void CDlgSubEinzelteile::ApplyColumnWidths()
{
    // Both lists share one percentage vector, so they always get the same proportions.
    const std::vector<int>& percent = m_context.Settings.Columns[kArticleColumnsSection];
    SizeColumnsInPercent(*m_list, percent);
    SizeColumnsInPercent(*m_folderList, percent);
}

void CDlgSubEinzelteile::SetFolders(const std::vector<ArticleFolder>& folders)
{
    // The flag hides any selection signal that clearing the tree may emit.
    m_settingSelection = true;
    m_tree->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(folders.size());
    for (const ArticleFolder& folder : folders) {
        // Parents must come before their children: Parent indexes folders already added, and a
        // negative or not yet seen index makes a top-level item. E.g. for A(-1), B(0), C(5), B
        // goes under A and C becomes top-level because only two items exist when it is read.
        QTreeWidgetItem* parent = folder.Parent >= 0 && static_cast<std::size_t>(folder.Parent) < items.size()
                                      ? items[static_cast<std::size_t>(folder.Parent)]
                                      : nullptr;
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, platform::FromAnsi(folder.Label));
        // Folders that hold parts get the green icon, as the side note tells the user.
        const int image = folder.HoldsParts() ? TreeImage::GreenFolder : TreeImage::YellowFolder;
        item->setIcon(0, TreeItemIcon(image, image));
        // The folder's index in the input is stored so GetSelectedFolder and SelectFolder can map
        // items back to it.
        item->setData(0, Qt::UserRole, static_cast<int>(items.size()));
        items.push_back(item);
    }
    m_settingSelection = false;
}

int CDlgSubEinzelteile::GetSelectedFolder() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Requires the current item to be selected too, otherwise -1.
    return item != nullptr && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : -1;
}

void CDlgSubEinzelteile::SelectFolder(int folder)
{
    m_settingSelection = true;
    // Linear search over all items by stored index; an index not found leaves the tree unchanged.
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == folder) {
            // In the tree's default single-selection mode setCurrentItem also selects the item,
            // which GetSelectedFolder then reports.
            m_tree->setCurrentItem(*it);
            m_tree->scrollToItem(*it);
            break;
        }
    }
    m_settingSelection = false;
}

int CDlgSubEinzelteile::GetView() const
{
    return m_liste->isChecked() ? EinzelteileView::Liste : EinzelteileView::Struktur;
}

// Only checks the radio; setChecked emits no clicked signal, so the controller is not called, and
// the visible widgets change only through ShowView.
void CDlgSubEinzelteile::SetView(int view)
{
    (view == EinzelteileView::Liste ? m_liste : m_struktur)->setChecked(true);
}

void CDlgSubEinzelteile::ShowView(int view)
{
    // List view shows the flat list and search box; structure view shows tree, folder list and its
    // note. The picture is left as it is.
    const bool liste = view == EinzelteileView::Liste;
    m_list->setVisible(liste);
    m_searchGroup->setVisible(liste);
    m_tree->setVisible(!liste);
    m_folderList->setVisible(!liste);
    m_strukturNote->setVisible(!liste);
}

std::string CDlgSubEinzelteile::GetSearchText() const
{
    return platform::ToAnsi(m_search->text());
}

void CDlgSubEinzelteile::FocusSearchText()
{
    m_search->setFocus();
    m_search->selectAll();
}

std::string CDlgSubEinzelteile::GetAmount() const
{
    return platform::ToAnsi(m_amount->text());
}

void CDlgSubEinzelteile::SetAmount(const std::string& text)
{
    m_amount->setText(platform::FromAnsi(text));
}

bool CDlgSubEinzelteile::IsManualNrChecked() const
{
    return m_manualNrFlag->isChecked();
}

void CDlgSubEinzelteile::SetManualNrChecked(bool checked)
{
    m_manualNrFlag->setChecked(checked);
}

std::string CDlgSubEinzelteile::GetManualNr() const
{
    return platform::ToAnsi(m_manualNr->text());
}

void CDlgSubEinzelteile::SetManualNr(const std::string& text)
{
    m_manualNr->setText(platform::FromAnsi(text));
}

void CDlgSubEinzelteile::EnableManualNr(bool enabled)
{
    m_manualNr->setEnabled(enabled);
}

void CDlgSubEinzelteile::HidePicture()
{
    m_picture->hide();
    m_pictureNote->hide();
}

bool CDlgSubEinzelteile::SetPicture(std::string_view bytes, int type)
{
    // A null image means the bytes could not be decoded; the old picture then stays and false is
    // returned.
    const QImage image = DecodeCatalogPicture(bytes, type);
    if (image.isNull())
        return false;
    m_picture->SetImage(image);
    return true;
}

void CDlgSubEinzelteile::SetPlaceholderPicture(const std::filesystem::path& file)
{
    m_picture->SetImage(QImage(platform::QStringFromPath(file), "PNG"));
}

// Sets the note text before showing, so both appear together; HidePicture hides the same pair.
void CDlgSubEinzelteile::ShowPicture(const std::string& note)
{
    m_pictureNote->setText(platform::FromAnsi(note));
    m_picture->show();
    m_pictureNote->show();
}

void CDlgSubEinzelteile::SetReplacing(const std::string& saveText)
{
    // Replacing mode: nothing in this class shows m_saveNew again.
    m_save->setText(platform::FromAnsi(saveText));
    m_saveNew->hide();
}

void CDlgSubEinzelteile::Close(int result)
{
    // Closing is left to the owner's handler.
    m_close(result);
}

} // namespace combination
