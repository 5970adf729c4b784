/*
 * Edits the row definition of each row type through a RowsPage that refers to the document's row
 * array and holds the editing state. TakeControls copies every control into the page's fields, a
 * page operation runs, and ShowRowTypes, ShowElements and ShowControls copy the result back; Run
 * does these steps in that order. Clicking a row type runs the selection through Run. Clicking an
 * element takes the controls, selects the element and shows only the controls. Adding, replacing
 * and saving first check all six number fields; deleting skips the check.
 */
#include "designer/ui/dialogs/DlgZeilen.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/DlgDefinierteWerte.h"
#include "designer/ui/dialogs/FontChoice.h"
#include "designer/ui/dialogs/ListControls.h"
#include "platform/Messages.h"
#include "platform/QtNumberField.h"
#include "platform/QtText.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Makes a narrow named line edit, used for each number field of the page.
QLineEdit* SmallEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(70);
    return edit;
}

// Turns a negative list row into nullopt, since SelectedRow reports no selection that way; row 3
// stays 3.
std::optional<std::size_t> RowOrNone(int row)
{
    return row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row));
}

} // namespace

CDlgZeilen::CDlgZeilen(std::vector<RowDefinition>& rows, const LogFont& defaultFont, QWidget* parent)
    : QWidget(parent), m_page(rows, defaultFont),
      m_rowTypes(MakeList({{"Name", 230}, {"Def.", 40}}, QStringLiteral("List1051"), this)),
      m_autoRead(new QCheckBox(Utf8("autom. Lesen"), this)),
      m_elements(MakeList({{"Typ", 50}, {"von", 40}, {"bis", 40}, {"Inhalt", 170}, {"Parameter", 135}},
                          QStringLiteral("List1035"), this)),
      m_textKind(new QRadioButton(Utf8("Text"), this)), m_lineKind(new QRadioButton(Utf8("Linie"), this)),
      m_from(SmallEdit("Edit1038", this)), m_to(SmallEdit("Edit1039", this)), m_text(new QPlainTextEdit(this)),
      m_adjust(new QComboBox(this)), m_lineWidth(SmallEdit("Edit1010", this)),
      m_upperDistance(SmallEdit("Edit1050", this)), m_before(SmallEdit("Edit1044", this)),
      m_after(SmallEdit("Edit1045", this)), m_notDefined(new QCheckBox(Utf8("Nicht definiert (nehme Allgemein)"), this))
{
    m_autoRead->setObjectName(QStringLiteral("Check1052"));
    m_textKind->setObjectName(QStringLiteral("Radio1046"));
    m_lineKind->setObjectName(QStringLiteral("Radio1047"));
    auto* kinds = new QButtonGroup(this);
    // The group keeps Text and Linie exclusive and tags them with the page's kind values;
    // TakeControls still decides the kind from m_lineKind alone.
    kinds->addButton(m_textKind, RowsPage::TextElement);
    kinds->addButton(m_lineKind, RowsPage::LineElement);
    m_text->setObjectName(QStringLiteral("Edit1007"));
    m_text->setFixedHeight(70);
    m_adjust->setObjectName(QStringLiteral("Combo1012"));
    m_adjust->addItems({Utf8("links"), Utf8("rechts")});
    m_notDefined->setObjectName(QStringLiteral("Check1049"));
    m_rowTypes->setMaximumWidth(310);

    QPushButton* font = MakeButton("Schrift", QStringLiteral("Button1008"), this);
    // The font dialog changes m_page.WorkingFont directly, outside Run, because no control shows
    // the font and nothing needs redrawing.
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(m_page.WorkingFont, window()); });
    QPushButton* placeholders = MakeButton("Definierte Werte", QStringLiteral("Button1055"), this);
    // The picked placeholder goes only into the content box and reaches the page at the next
    // TakeControls.
    connect(placeholders, &QPushButton::clicked, this, [this] { CDlgDefinierteWerte::AppendPickTo(*m_text); });
    // Adding, replacing and saving read every number field first.
    const auto operation = [this](const char* text, const char* name, void (RowsPage::*action)()) {
        QPushButton* button = MakeButton(text, QString::fromLatin1(name), this);
        connect(button, &QPushButton::clicked, this, [this, action] {
            // Delete is recognised by its member pointer and runs even when a number field holds
            // text. For the other operations a bad field stops everything before Run, so the page
            // stays unchanged.
            if (action == &RowsPage::DeleteElement || NumbersTyped())
                Run([this, action] { (m_page.*action)(); });
        });
        return button;
    };
    connect(m_rowTypes, &QTreeWidget::itemClicked, this, [this] {
        // Going through Run stores what was typed into the page before the switch, then redraws
        // both lists and the controls for the new row type.
        Run([this] { m_page.SelectRowType(RowOrNone(SelectedRow(*m_rowTypes))); });
    });
    connect(m_elements, &QTreeWidget::itemClicked, this, [this] {
        // The row is read before anything is redrawn. Only the controls are shown again
        // afterwards, and the element list is not refilled, so the clicked row keeps its
        // selection.
        const int row = SelectedRow(*m_elements);
        TakeControls();
        m_page.SelectElement(RowOrNone(row));
        ShowControls();
    });

    // The element editor.
    auto* editor = new QGroupBox(Utf8("Element"), this);
    auto* grid = new QGridLayout(editor);
    grid->addWidget(m_textKind, 0, 0);
    grid->addWidget(m_lineKind, 0, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(new QLabel(Utf8("Spalte von"), editor));
    columns->addWidget(m_from);
    columns->addWidget(new QLabel(Utf8("bis"), editor));
    columns->addWidget(m_to);
    columns->addStretch();
    grid->addLayout(columns, 0, 2, 1, 2);
    grid->addWidget(new QLabel(Utf8("Inhalt:"), editor), 1, 0, Qt::AlignTop);
    grid->addWidget(m_text, 1, 1, 1, 3);
    grid->addWidget(new QLabel(Utf8("Ausrichtung:"), editor), 2, 0);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_adjust);
    textRow->addWidget(font);
    textRow->addWidget(placeholders);
    textRow->addStretch();
    grid->addLayout(textRow, 2, 1, 1, 3);
    grid->addWidget(new QLabel(Utf8("Linienbreite"), editor), 3, 0);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_lineWidth);
    lineRow->addWidget(new QLabel(Utf8("in Pixel"), editor));
    lineRow->addSpacing(24);
    lineRow->addWidget(new QLabel(Utf8("Oberer Abstand"), editor));
    lineRow->addWidget(m_upperDistance);
    lineRow->addWidget(new QLabel(Utf8("in 0.1 mm"), editor));
    lineRow->addStretch();
    grid->addLayout(lineRow, 3, 1, 1, 3);
    auto* elementButtons = new QHBoxLayout;
    elementButtons->addWidget(operation("Hinzufügen", "Button1040", &RowsPage::AddElement));
    elementButtons->addWidget(operation("Ersetzen", "Button1042", &RowsPage::ReplaceElement));
    elementButtons->addWidget(operation("Löschen", "Button1041", &RowsPage::DeleteElement));
    elementButtons->addStretch();
    grid->addLayout(elementButtons, 4, 0, 1, 4);
    // Only the last grid column stretches, so labels and radio buttons keep their width when the
    // page widens.
    grid->setColumnStretch(3, 1);

    auto* distances = new QHBoxLayout;
    distances->addWidget(new QLabel(Utf8("Abstand mm:  vor"), this));
    distances->addWidget(m_before);
    distances->addWidget(new QLabel(Utf8("nach"), this));
    distances->addWidget(m_after);
    distances->addSpacing(24);
    distances->addWidget(m_notDefined);
    distances->addStretch();
    // Speichern passes the same check as adding and replacing, so every element field must hold a
    // whole number even when only the row's distances are being saved.
    distances->addWidget(operation("Speichern", "Button1043", &RowsPage::SaveRowDefinition));

    auto* left = new QVBoxLayout;
    left->addWidget(m_rowTypes, 1);
    left->addWidget(m_autoRead);
    auto* right = new QVBoxLayout;
    right->addWidget(m_elements, 1);
    right->addWidget(editor);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(distances);

    // The first fill uses the same order as Run after an operation: row types, then elements, then
    // controls.
    ShowRowTypes();
    ShowElements();
    ShowControls();
}

bool CDlgZeilen::NumbersTyped()
{
    // All six fields are checked for every checked operation, including the line width and upper
    // distance of a text element.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {m_from, "von"},         {m_to, "bis"},           {m_lineWidth, "Linienbreite"},
        {m_upperDistance, "Oberer Abstand"}, {m_before, "Abstand vor"}, {m_after, "Abstand nach"}};
    for (const auto& [edit, name] : fields) {
        // The loop stops at the first bad field; e.g. with "a" in von, bis and the later fields
        // are not read.
        if (!platform::ReadWholeNumberField(*edit, Utf8(name))) {
            platform::ShowMessage("Fehler", platform::MessageButtons::Ok, platform::MessageIcon::Error);
            return false;
        }
    }
    return true;
}

template <typename Operation>
void CDlgZeilen::Run(Operation operation)
{
    // Taking the controls first lets the operation see what was typed rather than what the page
    // last held.
    TakeControls();
    operation();
    // ShowElements reads the page's selected element, which the operation may have changed, so it
    // runs after the operation and before ShowControls.
    ShowRowTypes();
    ShowElements();
    ShowControls();
}

void CDlgZeilen::TakeControls()
{
    // Only the Linie button decides the kind; if neither button is checked, the element counts as
    // text.
    m_page.Kind = m_lineKind->isChecked() ? RowsPage::LineElement : RowsPage::TextElement;
    m_page.From = platform::ToAnsi(m_from->text());
    m_page.To = platform::ToAnsi(m_to->text());
    // Number fields are handed to the page as their typed text, not as parsed numbers.
    m_page.Text = platform::ToAnsi(m_text->toPlainText());
    m_page.Adjust = m_adjust->currentIndex();
    m_page.LineWidth = platform::ToAnsi(m_lineWidth->text());
    m_page.UpperDistance = platform::ToAnsi(m_upperDistance->text());
    m_page.Before = platform::ToAnsi(m_before->text());
    m_page.After = platform::ToAnsi(m_after->text());
    // The row-level checkboxes are also taken with every operation, so selecting another row type
    // first copies their current state into the page.
    m_page.AutoRead = m_autoRead->isChecked();
    m_page.NotDefined = m_notDefined->isChecked();
}

void CDlgZeilen::ShowControls()
{
    (m_page.Kind == RowsPage::LineElement ? m_lineKind : m_textKind)->setChecked(true);
    m_from->setText(platform::FromAnsi(m_page.From));
    m_to->setText(platform::FromAnsi(m_page.To));
    m_text->setPlainText(platform::FromAnsi(m_page.Text));
    m_adjust->setCurrentIndex(m_page.Adjust);
    m_lineWidth->setText(platform::FromAnsi(m_page.LineWidth));
    m_upperDistance->setText(platform::FromAnsi(m_page.UpperDistance));
    m_before->setText(platform::FromAnsi(m_page.Before));
    m_after->setText(platform::FromAnsi(m_page.After));
    m_autoRead->setChecked(m_page.AutoRead);
    m_notDefined->setChecked(m_page.NotDefined);
}

void CDlgZeilen::ShowRowTypes()
{
    // The marks change in place, so that the selected row type stays selected.
    const std::vector<RowTypeLine>& lines = m_page.RowTypeLines();
    // The list is refilled only when the number of row types changes. Otherwise only the Def.
    // column is rewritten in place, and the selection survives.
    if (m_rowTypes->topLevelItemCount() != static_cast<int>(lines.size())) {
        std::vector<std::vector<std::string>> rows;
        for (const RowTypeLine& line : lines)
            rows.push_back({line.name, line.defined});
        FillList(*m_rowTypes, rows);
        return;
    }
    for (int i = 0; i < m_rowTypes->topLevelItemCount(); ++i)
        m_rowTypes->topLevelItem(i)->setText(1, platform::FromAnsi(lines[static_cast<std::size_t>(i)].defined));
}

void CDlgZeilen::ShowElements()
{
    std::vector<std::vector<std::string>> rows;
    for (const ElementLine& line : m_page.ElementLines())
        rows.push_back({line.type, line.from, line.to, line.content, line.parameter});
    // The page's selected element is read before the list is rebuilt and reapplied to the new rows
    // afterwards.
    const std::optional<std::size_t> selected = m_page.SelectedElement();
    FillList(*m_elements, rows);
    // The bound check skips a selection past the end; e.g. a selected index 4 with only four rows
    // left selects nothing.
    if (selected && *selected < rows.size())
        m_elements->topLevelItem(static_cast<int>(*selected))->setSelected(true);
}
