/*
 * Lets the user name and choose an export format for each export column, shown as a fixed grid of
 * ColumnTypeRowCount rows. Rows beyond the caller's column count stay disabled and empty. accept
 * gathers every row's name and format index and hands them to ApplyColumnTypeRows, which writes
 * into the caller's vector. It also records the text qualifier (text mode only) and the first-line
 * flag. DlgColumnTypesAsker wraps the dialog behind the ColumnTypesAsker interface.
 */
#include "output/ui/DlgSpaltentypen.h"

#include "core/strings/MainStrings.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The controls of row i are the edit 1052 + 2i and the list 1053 + 2i.
constexpr int kFirstNameEdit = 1052;

} // namespace

CDlgSpaltentypen::CDlgSpaltentypen(ColumnTypesMode mode, std::vector<ExportColumn>& columns,
                                   const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_columns(columns),
      m_qualifier(MakeColorComboBox(scheme, QStringLiteral("Combo1072"), this)),
      m_qualifierLabel(new QLabel(QStringLiteral("Textkennzeichnung:"), this)),
      m_namesAsFirstLine(new QCheckBox(QStringLiteral("Spaltennamen als erste Zeile"), this))
{
    setWindowTitle(QStringLiteral("Spaltentypen definieren"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    const auto formats = ColumnFormatsOf(mode);
    for (int i = 0; i < ColumnTypeRowCount; ++i) {
        Row& row = m_rows[static_cast<std::size_t>(i)];
        row.name = new QLineEdit(this);
        // Row 0 gets Edit1052 and Combo1053, row 2 gets Edit1056 and Combo1057.
        row.name->setObjectName(QStringLiteral("Edit%1").arg(kFirstNameEdit + 2 * i));
        row.name->setMinimumWidth(220);
        row.format = MakeColorComboBox(scheme, QStringLiteral("Combo%1").arg(kFirstNameEdit + 2 * i + 1), this);
        row.format->setMinimumWidth(150);
        auto* nameLabel = new QLabel(QStringLiteral("Spaltenname:"), this);
        auto* formatLabel = new QLabel(QStringLiteral("Exportformat:"), this);
        grid->addWidget(nameLabel, i, 0);
        grid->addWidget(row.name, i, 1);
        grid->addWidget(formatLabel, i, 2);
        grid->addWidget(row.format, i, 3);

        // Rows past the last column are disabled and get no format items, so their combo index
        // stays -1 and their name empty.
        if (static_cast<std::size_t>(i) >= columns.size()) {
            for (QWidget* control : {static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(row.name),
                                     static_cast<QWidget*>(formatLabel), static_cast<QWidget*>(row.format)})
                control->setEnabled(false);
            continue;
        }
        for (const ColumnFormatEntry& entry : formats)
            row.format->addItem(platform::FromAnsi(LoadMainString(entry.StringId)), entry.Format);
        row.format->setCurrentIndex(0);
        row.name->setText(platform::FromAnsi(columns[static_cast<std::size_t>(i)].Name));
    }

    m_qualifierLabel->setObjectName(QStringLiteral("Static1073"));
    auto* qualifierRow = new QHBoxLayout;
    qualifierRow->addWidget(m_qualifierLabel);
    qualifierRow->addWidget(m_qualifier);
    qualifierRow->addStretch();
    layout->addLayout(qualifierRow);
    // Only text export offers a qualifier, preselected at DoubleQuote. Other modes hide the combo
    // and its label, and accept then reports NoQualifier.
    if (mode == ColumnTypesMode::TextExport) {
        for (int qualifier = 0; qualifier < TextQualifierCount; ++qualifier)
            m_qualifier->addItem(platform::FromAnsi(QualifierText(qualifier)));
        m_qualifier->setCurrentIndex(DoubleQuote);
    } else {
        m_qualifier->hide();
        m_qualifierLabel->hide();
    }

    m_namesAsFirstLine->setObjectName(QStringLiteral("Check1074"));
    m_namesAsFirstLine->setChecked(true);
    layout->addWidget(m_namesAsFirstLine);
    AddOkCancel(*this, scheme, *layout);
}

void CDlgSpaltentypen::accept()
{
    std::vector<ColumnTypeRow> rows;
    // All rows are passed on, including disabled ones with an empty name and format index -1, in
    // grid order.
    for (const Row& row : m_rows)
        rows.push_back({platform::ToAnsi(row.name->text()), row.format->currentIndex()});
    // The caller's columns change only here, so Cancel leaves them as they were.
    ApplyColumnTypeRows(m_columns, rows, m_mode);
    m_choice.Qualifier = m_mode == ColumnTypesMode::TextExport ? m_qualifier->currentIndex() : NoQualifier;
    m_choice.NamesAsFirstLine = m_namesAsFirstLine->isChecked();
    QDialog::accept();
}

bool DlgColumnTypesAsker::AskColumnTypes(ColumnTypesMode mode, std::vector<ExportColumn>& columns,
                                         ColumnTypesChoice& choice)
{
    // The dialog edits the columns vector passed in, with the active window as its parent.
    CDlgSpaltentypen dialog(mode, columns, m_scheme, platform::DialogParent());
    // On cancel the result is false and choice keeps its previous value.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}
