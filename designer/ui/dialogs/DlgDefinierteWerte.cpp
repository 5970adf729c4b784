/*
 * Lists every placeholder entry and shows entries with an empty placeholder in bold as headings. A
 * double-click or Übernehmen runs Take, which maps the current row back to the entry with the same
 * index and stores its placeholder. AppendPickTo runs the picker modally and appends the taken
 * placeholder to an editor's text.
 */
#include "designer/ui/dialogs/DlgDefinierteWerte.h"

#include "designer/dialogs/Placeholders.h"
#include "designer/ui/dialogs/DialogParts.h"

#include "platform/QtText.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

CDlgDefinierteWerte::CDlgDefinierteWerte(QWidget* parent) : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(Utf8("Definierte Werte"));
    m_list->setObjectName(QStringLiteral("List1056"));
    for (const PlaceholderEntry& entry : PlaceholderEntries()) {
        // The rows are added in the order of PlaceholderEntries(), and Take relies on that to turn
        // a row index back into its entry.
        auto* item = new QListWidgetItem(QString::fromUtf8(entry.text.data(), static_cast<int>(entry.text.size())));
        if (entry.placeholder.empty()) {
            QFont heading = item->font();
            heading.setBold(true);
            item->setFont(heading);
        }
        m_list->addItem(item);
    }
    m_list->setMinimumSize(460, 380);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDlgDefinierteWerte::Take);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The button is named IDOK for lookup but calls Take instead of accept, so it cannot close the
    // dialog without a selection.
    QPushButton* take = MakeButton("Übernehmen", QStringLiteral("IDOK"), this);
    take->setDefault(true);
    QPushButton* cancel = MakeButton("Abbrechen", QStringLiteral("IDCANCEL"), this);
    connect(take, &QPushButton::clicked, this, &CDlgDefinierteWerte::Take);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(take);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void CDlgDefinierteWerte::Take()
{
    const int row = m_list->currentRow();
    // A current row can remain while nothing is selected, so both are checked.
    if (row < 0 || m_list->selectedItems().isEmpty())
        return;
    // For a heading or an empty line the placeholder is an empty string; it is still taken and the
    // dialog closes.
    m_placeholder = std::string(PlaceholderEntries()[static_cast<std::size_t>(row)].placeholder);
    accept();
}

void CDlgDefinierteWerte::AppendPickTo(QPlainTextEdit& edit)
{
    CDlgDefinierteWerte picker(edit.window());
    // Placeholder() is empty only if Take never ran, as after Abbrechen, Escape or the close
    // button.
    if (picker.exec() != QDialog::Accepted || !picker.Placeholder())
        return;
    // The edit's text makes a round trip through the std::string form so that AppendPlaceholder
    // can extend it; then the whole text is replaced.
    std::string text = platform::ToAnsi(edit.toPlainText());
    AppendPlaceholder(text, *picker.Placeholder());
    edit.setPlainText(platform::FromAnsi(text));
}
