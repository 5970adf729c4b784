/*
 * Shows a project's numbering rules as editable text and writes them back on OK. The constructor
 * turns the scheme into a rules text and a manual step with FormatNumberingRules. accept first
 * checks the step field, then parses both texts back into the same scheme with ParseNumberingRules
 * and keeps the result that Changed reports. The help button passes the program folder to
 * OpenNumberingHelp through the given document opener.
 */
#include "app/dialogs/DlgPositionsnummerierung.h"

#include "core/dialogs/NumberingHelp.h"
#include "core/dialogs/NumberingRulesText.h"
#include "platform/QtNumberField.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CDlgPositionsnummerierung::CDlgPositionsnummerierung(CNumberingScheme& numbering, const CColorScheme& scheme,
                                                     std::filesystem::path programFolder, DocumentOpener& opener,
                                                     QWidget* parent)
    : QDialog(parent), m_numbering(numbering), m_programFolder(std::move(programFolder)), m_opener(opener),
      m_rules(new QPlainTextEdit(this)), m_manualStep(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Positionsnummerierung"));
    m_rules->setObjectName(QStringLiteral("Edit1051"));
    m_manualStep->setObjectName(QStringLiteral("Edit1054"));
    // Without wrapping, each rule stays on one visual line, which matches the one-rule-per-line
    // input format.
    m_rules->setLineWrapMode(QPlainTextEdit::NoWrap);

    const NumberingRulesText text = FormatNumberingRules(numbering);
    // The formatted rules use CRLF line breaks, and these are turned into plain newlines for the
    // text box.
    m_rules->setPlainText(platform::FromAnsi(text.Rules).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_manualStep->setText(platform::FromAnsi(text.ManualStep));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Eingabeformat:\n"
                                                "Gliederungsstufe;Darstellung;Startwert;Schrittwert;Trennzeichen\n"
                                                "(Gliederungsstufe 0 gilt für alle nicht definierten "
                                                "Gliederungsstufen)\n"
                                                "(Darstellung ### für 3-stellige Anzeige, P### -> P010, P020, "
                                                "P030)"),
                                 this));
    layout->addWidget(m_rules);
    auto* step = new QHBoxLayout;
    step->addWidget(
        new QLabel(QStringLiteral("Schrittwert bei Eingabe einer vollständigen Positionsnummer"), this));
    step->addWidget(m_manualStep);
    layout->addLayout(step);

    auto* help = MakeColorButton(scheme, QStringLiteral("Hilfe"), QStringLiteral("IDHELP"), this);
    // The opener is held by reference, so it must outlive the dialog for this button to work.
    connect(help, &QPushButton::clicked, this, [this] { OpenNumberingHelp(m_opener, m_programFolder); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    layout->addLayout(buttons);
    AddOkCancel(*this, scheme, *buttons);
}

void CDlgPositionsnummerierung::accept()
{
    // A step that is not a whole number keeps the dialog open and leaves the scheme untouched.
    if (!platform::ReadWholeNumberField(*m_manualStep, QStringLiteral("Schrittwert")))
        return;
    // Both texts are converted back to ANSI; ParseNumberingRules writes into the scheme directly
    // and tells whether anything changed.
    m_changed = ParseNumberingRules({platform::ToAnsi(m_rules->toPlainText()), platform::ToAnsi(m_manualStep->text())},
                                    m_numbering);
    QDialog::accept();
}
