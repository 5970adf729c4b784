/*
 * Asks for a name in a single edit field prefilled with the given one; Name converts the edit's
 * text back to an ANSI string.
 */
#include "plugins/combination/ui/DlgName.h"

#include "platform/QtText.h"
#include "plugins/combination/templates/TemplateName.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace combination {

CDlgName::CDlgName(const CColorScheme& scheme, const platform::StringTable& strings, const std::string& name,
                   QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Name"), parent), m_strings(strings), m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Dialog9024"));
    m_name->setObjectName(QStringLiteral("Edit9062"));
    m_name->setText(platform::FromAnsi(name));
    m_name->setMinimumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    AddOkCancel(*layout);
}

std::string CDlgName::Name() const
{
    return platform::ToAnsi(m_name->text());
}

// OK only closes the dialog when AcceptTemplateName approves the name; otherwise the dialog stays
// open with the text as typed.
void CDlgName::accept()
{
    if (AcceptTemplateName(Name(), m_strings))
        CPlugInDialog::accept();
}

} // namespace combination
