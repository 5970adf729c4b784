/*
 * Edits a text field's content, alignment and font. The text box starts from the field's Value and
 * the combo from TextAdjust. The font row edits a local copy of the field's font, so cancelling
 * leaves the field as it was. accept converts the text with TemplateValueLine and writes content,
 * alignment and font back together.
 */
#include "designer/ui/dialogs/DlgInhalt.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/DlgDefinierteWerte.h"
#include "designer/ui/dialogs/FontLineRow.h"
#include "platform/QtText.h"
#include "templates/file/TemplateFileWriter.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

CDlgInhalt::CDlgInhalt(SiteObject& field, QWidget* parent)
    : QDialog(parent), m_field(field), m_font(field.Font), m_text(new QPlainTextEdit(this)), m_adjust(new QComboBox(this))
{
    setWindowTitle(Utf8("Inhalt"));
    m_text->setObjectName(QStringLiteral("Edit1007"));
    m_text->setPlainText(platform::FromAnsi(field.Value));
    m_text->setMinimumSize(420, 120);
    m_adjust->setObjectName(QStringLiteral("Combo1012"));
    m_adjust->addItems({Utf8("Links"), Utf8("Rechts")});
    // Only a TextAdjust of 1 selects Rechts; any other value shows Links, and OK then writes 0
    // back.
    m_adjust->setCurrentIndex(field.TextAdjust == 1 ? 1 : 0);
    QPushButton* placeholders = MakeButton("Definierte Werte...", QStringLiteral("Button1055"), this);
    // A picked placeholder is appended to the text box and reaches the field only on OK.
    connect(placeholders, &QPushButton::clicked, this, [this] { CDlgDefinierteWerte::AppendPickTo(*m_text); });

    auto* layout = new QVBoxLayout(this);
    auto* contentRow = new QHBoxLayout;
    contentRow->addWidget(new QLabel(Utf8("Inhalt:"), this));
    contentRow->addStretch();
    contentRow->addWidget(placeholders);
    layout->addLayout(contentRow);
    layout->addWidget(m_text, 1);
    auto* form = new QFormLayout;
    form->addRow(Utf8("Ausrichtung:"), m_adjust);
    form->addRow(Utf8("Schriftart:"), new FontLineRow(m_font, "Schriftart...", QStringLiteral("Edit1057"),
                                                      QStringLiteral("Button1008"), this));
    layout->addLayout(form);
    AddOkCancel(*this, *layout);
}

void CDlgInhalt::accept()
{
    // The field keeps the text in the form TemplateValueLine gives it, not as typed.
    m_field.Value = TemplateValueLine(platform::ToAnsi(m_text->toPlainText()));
    // The combo holds two items, so the stored alignment is 0 for Links or 1 for Rechts.
    m_field.TextAdjust = m_adjust->currentIndex();
    m_field.Font = m_font;
    QDialog::accept();
}
