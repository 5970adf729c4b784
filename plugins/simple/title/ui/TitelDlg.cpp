/*
 * Edits TitelValues in four widgets, converting text between ANSI and QString both ways. accept()
 * checks the level before anything is copied. m_values therefore changes only on a successful OK,
 * and Values() still holds the input after a cancel or a refused level.
 */
#include "plugins/simple/title/ui/TitelDlg.h"

#include "platform/Messages.h"
#include "platform/QtText.h"
#include "plugins/simple/title/TitelLevel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace title {

// Each widget is created with this dialog as parent, so Qt deletes it with the dialog.
CTitelDlg::CTitelDlg(const CColorScheme& scheme, const TitelValues& values, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Titel (Blocküberschrift)"), parent),
      m_values(values),
      m_text(new QLineEdit(platform::FromAnsi(values.Text), this)),
      m_level(new QLineEdit(QString::number(values.Level), this)),
      m_manualNrFlag(new QCheckBox(QStringLiteral("Pos-Nr. manuell:"), this)),
      m_manualNr(new QLineEdit(platform::FromAnsi(values.ManualNr), this))
{
    m_text->setObjectName(QStringLiteral("Edit11000"));
    m_level->setObjectName(QStringLiteral("Edit11002"));
    m_manualNrFlag->setObjectName(QStringLiteral("Check9067"));
    m_manualNr->setObjectName(QStringLiteral("Edit9066"));
    m_manualNrFlag->setChecked(values.ManualNrFlag != 0);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(m_text);
    form->addRow(QStringLiteral("Gliederungsstufe (1, 2, 3, ...)"), m_level);
    form->addRow(m_manualNrFlag, m_manualNr);
    layout->addLayout(form);
    AddOkCancel(*layout);
    m_text->setFocus();
}

void CTitelDlg::accept()
{
    int level = 0;
    std::string message;
    // The level is checked first. On failure the warning is shown, the level text is selected for
    // retyping, and the dialog stays open with m_values untouched.
    if (!ReadTitelLevel(platform::ToAnsi(m_level->text()), level, message)) {
        platform::ShowMessage(message, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        m_level->setFocus();
        m_level->selectAll();
        return;
    }
    m_values.Text = platform::ToAnsi(m_text->text());
    m_values.Level = level;
    // The typed-in number text is copied even when the box is unchecked, so clearing the flag
    // keeps the text.
    m_values.ManualNrFlag = m_manualNrFlag->isChecked() ? 1 : 0;
    m_values.ManualNr = platform::ToAnsi(m_manualNr->text());
    QDialog::accept();
}

} // namespace title
