/*
 * Shows a font as read-only text with a button beside it. The button opens the font dialog on the
 * caller's LogFont, which the row holds by reference and changes in place. After each OK the text
 * is rebuilt from FontLine.
 */
#include "designer/ui/dialogs/FontLineRow.h"

#include "designer/dialogs/FontLine.h"
#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/FontChoice.h"
#include "platform/QtText.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

FontLineRow::FontLineRow(LogFont& font, const char* utf8ButtonText, const QString& lineName,
                         const QString& buttonName, QWidget* parent)
    : QWidget(parent), m_font(font), m_line(new QLineEdit(this))
{
    m_line->setObjectName(lineName);
    // The font changes only through the dialog; the line is just its description.
    m_line->setReadOnly(true);
    m_line->setMinimumWidth(220);
    QPushButton* button = MakeButton(utf8ButtonText, buttonName, this);
    connect(button, &QPushButton::clicked, this, [this] {
        if (ChooseFont(m_font, window()))
            Refresh();
    });
    auto* layout = new QHBoxLayout(this);
    // Zero margins let the row line up with the other fields of the form it sits in.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_line, 1);
    layout->addWidget(button);
    // Fills the text once at construction; after that only an OK in the font dialog refreshes it.
    Refresh();
}

void FontLineRow::Refresh()
{
    m_line->setText(platform::FromAnsi(FontLine(m_font)));
}
