/*
 * Builds the one-field dialog for a text line. The edit starts with the text converted from ANSI
 * bytes, and only accept() converts the edit back. Text() therefore keeps the starting text unless
 * OK was pressed.
 */
#include "plugins/simple/textline/ui/TextzeileDlg.h"

#include "platform/QtText.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace textline {

CTextzeileDlg::CTextzeileDlg(const CColorScheme& scheme, const std::string& text, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Textzeile"), parent),
      m_text(text),
      m_edit(new QLineEdit(platform::FromAnsi(text), this))
{
    // Tests find the edit by this object name.
    m_edit->setObjectName(QStringLiteral("Edit11000"));
    m_edit->setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    AddOkCancel(*layout);
    m_edit->setFocus();
}

void CTextzeileDlg::accept()
{
    m_text = platform::ToAnsi(m_edit->text());
    QDialog::accept();
}

} // namespace textline
