/*
 * Shows the columns of the position table as a list and changes them through a ColumnsPage that
 * refers to the document's column and row arrays. Each button passes the current type index and
 * width text to one page operation and then calls Refill. Refill rebuilds the list and the
 * rest-width label from the page. Nothing waits for an OK; every click takes effect at once.
 */
#include "designer/ui/dialogs/DlgSpalten.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/ListControls.h"
#include "platform/QtText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

CDlgSpalten::CDlgSpalten(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                         QWidget* parent)
    : QWidget(parent), m_page(columns, rows, workWidth),
      m_list(MakeList({{"Nr", 40}, {"Typ", 140}, {"Breite", 100}}, QStringLiteral("List1022"), this)),
      m_type(new QComboBox(this)), m_width(new QLineEdit(this)), m_rest(new QLabel(this))
{
    m_type->setObjectName(QStringLiteral("Combo1026"));
    m_type->addItems({Utf8("Feste Breite (Breite in mm angeben!)"), Utf8("Restbreite (nur für eine Spalte setzbar!)")});
    m_width->setObjectName(QStringLiteral("Edit1027"));
    m_width->setMaximumWidth(100);
    m_rest->setObjectName(QStringLiteral("Static1032"));

    // Builds a button whose click reads the combo index and width text at that moment, runs the
    // action on the page and redraws. The action is captured by value so that it outlives the
    // constructor.
    const auto button = [this](const char* text, const char* name, auto action) {
        QPushButton* pushButton = MakeButton(text, QString::fromLatin1(name), this);
        connect(pushButton, &QPushButton::clicked, this, [this, action] {
            action(m_type->currentIndex(), platform::ToAnsi(m_width->text()));
            Refill();
        });
        return pushButton;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button("Hinzufügen", "Button1040", [this](int type, const std::string& width) {
        m_page.Add(type, width);
    }));
    buttons->addWidget(button("Einfügen", "Button1043", [this](int type, const std::string& width) {
        // Selected() is empty when no row is selected; Insert, Replace and Delete receive that as
        // it is.
        m_page.Insert(Selected(), type, width);
    }));
    buttons->addWidget(button("Ersetzen", "Button1042", [this](int type, const std::string& width) {
        m_page.Replace(Selected(), type, width);
    }));
    // Löschen ignores type and width but goes through the same wrapper, so the list is redrawn as
    // well.
    buttons->addWidget(button("Löschen", "Button1041", [this](int, const std::string&) { m_page.Delete(Selected()); }));
    buttons->addStretch();

    auto* form = new QFormLayout;
    form->addRow(Utf8("Festlegung der Spaltenbreite:"), m_type);
    form->addRow(Utf8("Breite mm:"), m_width);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_rest);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Fills the list and the rest label once before the page is first shown.
    Refill();
}

std::optional<std::size_t> CDlgSpalten::Selected() const
{
    // SelectedRow reports no selection as a negative row, which becomes nullopt; e.g. -1 gives
    // nullopt and 2 gives 2.
    const int row = SelectedRow(*m_list);
    return row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row));
}

void CDlgSpalten::Refill()
{
    std::vector<std::vector<std::string>> rows;
    for (const ColumnLine& line : m_page.Lines())
        rows.push_back({line.number, line.type, line.width});
    FillList(*m_list, rows);
    // The rest label is rewritten after every operation together with the list, so it always
    // reflects the page's current columns.
    m_rest->setText(platform::FromAnsi(m_page.RestText()));
}
