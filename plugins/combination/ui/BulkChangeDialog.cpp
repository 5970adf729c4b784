/*
 * Builds the frame shared by the bulk-change dialogs. The constructor makes the scope radio
 * buttons and the two coloured buttons. Compose, called by the derived dialog, lays out the hint,
 * the dialog's own controls, the scope group and the button row. Ausführen calls the derived
 * Execute, and an exception from it is reported through PlavoraError with this file and line;
 * Schließen rejects the dialog.
 */
#include "plugins/combination/ui/BulkChangeDialog.h"

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace combination {

CBulkChangeDialog::CBulkChangeDialog(const CColorScheme& scheme, const QString& title, const char* executeName,
                                     QWidget* parent)
    : CPlugInDialog(scheme, title, parent),
      m_scheme(scheme),
      m_marked(new QRadioButton(QStringLiteral("Markierte Positionen"), this)),
      m_all(new QRadioButton(QStringLiteral("Alle Positionen des Projekts"), this)),
      m_execute(new CColorButton(QStringLiteral("Ausführen"), this)),
      m_close(new CColorButton(QStringLiteral("Schließen"), this))
{
    m_marked->setObjectName(QStringLiteral("Radio1058"));
    m_all->setObjectName(QStringLiteral("Radio1059"));
    // Marked positions are preselected, so Scope gives BulkScope::Marked until the user picks the
    // other button.
    m_marked->setChecked(true);
    m_execute->setObjectName(QString::fromLatin1(executeName));
    m_close->setObjectName(QStringLiteral("Button2"));
    for (CColorButton* button : {m_execute, m_close}) {
        button->SetColorScheme(&m_scheme);
        // Without autoDefault, neither button becomes the default button when it gets focus, so
        // Enter does not press it.
        button->setAutoDefault(false);
    }
    connect(m_execute, &QPushButton::clicked, this, [this] {
        try {
            // The dialog is not closed here, so several changes can be run in a row.
            Execute();
        } catch (...) {
            PlavoraError(__FILE_NAME__, __LINE__);
        }
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

int CBulkChangeDialog::Scope() const
{
    return m_all->isChecked() ? BulkScope::All : BulkScope::Marked;
}

void CBulkChangeDialog::Compose(QBoxLayout& content)
{
    auto* hint = new QLabel(QStringLiteral(
        "Die Änderung gilt für die Kombinationen und Komplettgeräte unter den gewählten Positionen. Markieren "
        "Sie dazu vor dem Aufruf in der Positionsliste einen Bereich, indem Sie die erste Position anklicken und "
        "die letzte mit gedrückter Umschalttaste, oder einzelne Positionen mit gedrückter Strg-Taste."), this);
    hint->setObjectName(QStringLiteral("StaticHint"));
    hint->setWordWrap(true);

    auto* scope = new QGroupBox(QStringLiteral("Positionen"), this);
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(m_marked);
    scopeLayout->addWidget(m_all);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_execute);
    buttons->addWidget(m_close);

    // The layout is set on the dialog itself. addLayout makes content a child of this layout, so
    // content must be created on the heap and must not already have a parent.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(&content);
    layout->addWidget(scope);
    layout->addLayout(buttons);
}

CColorComboBox* CBulkChangeDialog::NewCombo(const char* name)
{
    auto* combo = new CColorComboBox(this);
    // The name is read as Latin-1, so only single-byte names come through unchanged.
    combo->setObjectName(QString::fromLatin1(name));
    // The combo only gets a pointer to the scheme, which the dialog holds by reference, so the
    // scheme must outlive both of them.
    combo->SetColorScheme(&m_scheme);
    return combo;
}

void CBulkChangeDialog::SetExecuteEnabled(bool enabled)
{
    m_execute->setEnabled(enabled);
}

} // namespace combination
