/*
 * Builds the two project export dialogs, plain text and GAEB. Each one loads the form list into a
 * form combo and collects the user's choices into a choice struct. accept hands that struct, the
 * project source and the file asker to the matching writer, and closes the dialog only when the
 * writer reports success. DlgExportFileAsker supplies the save-file question the writers ask,
 * using a Qt save dialog.
 */
#include "output/ui/ExportDialogs.h"

#include "core/strings/MainStrings.h"
#include "output/gaeb/GaebExport.h"
#include "output/textexport/TextExport.h"
#include "output/ui/FormCombo.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The code pages' list: "OEM" (main string 4058), then "ANSI" (4059).
CColorComboBox* MakeEncodingCombo(const CColorScheme& scheme, QWidget* parent)
{
    auto* combo = MakeColorComboBox(scheme, QStringLiteral("Combo1031"), parent);
    combo->addItem(platform::FromAnsi(LoadMainString(4058)));
    combo->addItem(platform::FromAnsi(LoadMainString(4059)));
    // Both dialogs derive their encoding flag from "index == 0", so the first entry must stay
    // first.
    combo->setCurrentIndex(0);
    return combo;
}

} // namespace

void AddExportButtons(QDialog& dialog, const CColorScheme& scheme, QBoxLayout& layout)
{
    // The shared OK/Cancel row, with the OK button labelled "Exportieren".
    AddOkCancel(dialog, scheme, layout, QStringLiteral("Exportieren"));
}

CDlgExportText::CDlgExportText(const ExportDialogServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_forms(services.TemplatesIni),
      m_form(MakeColorComboBox(services.Scheme, QStringLiteral("Combo1129"), this)),
      m_semicolon(new QRadioButton(QStringLiteral("Semikolon"), this)),
      m_encoding(MakeEncodingCombo(services.Scheme, this))
{
    setWindowTitle(QStringLiteral("Projekt als Textdatei exportieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Formular auswählen:"), this));
    m_form->setMinimumWidth(300);
    layout->addWidget(m_form);

    auto* separator = new QGroupBox(QStringLiteral("Trennzeichen"), this);
    auto* tab = new QRadioButton(QStringLiteral("Tabstop"), separator);
    tab->setObjectName(QStringLiteral("Radio1150"));
    tab->setChecked(true);
    // Moved from the dialog into the group box so it shares a parent with "Tabstop", which makes
    // the two radios exclusive. "Tabstop" starts checked, so the semicolon flag starts false.
    m_semicolon->setParent(separator);
    m_semicolon->setObjectName(QStringLiteral("Radio1151"));
    auto* separators = new QHBoxLayout(separator);
    separators->addWidget(tab);
    separators->addWidget(m_semicolon);
    layout->addWidget(separator);

    auto* encoding = new QFormLayout;
    encoding->addRow(QStringLiteral("Zeichenkodierung:"), m_encoding);
    layout->addLayout(encoding);
    AddExportButtons(*this, services.Scheme, *layout);
    // Fills the form combo from the template list, after the layout is complete.
    LoadFormCombo(m_forms, *m_form);
}

void CDlgExportText::accept()
{
    // The second value is true only for "Semikolon"; the third is true when the first code page
    // entry is selected.
    const TextExportChoice choice{ChosenForm(m_forms, *m_form), m_semicolon->isChecked(), m_encoding->currentIndex() == 0};
    // A failed or cancelled write leaves the dialog open, so the user can change the choices and
    // try again.
    if (WriteTextExport(m_services.Source, choice, m_services.ColumnTypes, m_services.Files))
        QDialog::accept();
}

CDlgExportGaeb::CDlgExportGaeb(const ExportDialogServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_forms(services.TemplatesIni),
      m_form(MakeColorComboBox(services.Scheme, QStringLiteral("Combo1129"), this)),
      m_format(MakeColorComboBox(services.Scheme, QStringLiteral("Combo1029"), this)),
      m_encoding(MakeEncodingCombo(services.Scheme, this))
{
    setWindowTitle(QStringLiteral("Projekt als GAEB DA1990 exportieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Formular auswählen (wichtig für Preis, siehe Menü "
                                                   "'Einstellungen - Formulare')"),
                                 this));
    layout->addWidget(m_form);
    // Each format item carries its GaebPhase as int data, so accept reads the phase from the data
    // rather than from the row position.
    m_format->addItem(platform::FromAnsi(LoadMainString(4056)), static_cast<int>(GaebPhase::BillOfQuantities));
    m_format->addItem(platform::FromAnsi(LoadMainString(4057)), static_cast<int>(GaebPhase::CostEstimate));
    m_format->setCurrentIndex(0);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Datenaustauschformat:"), m_format);
    fields->addRow(QStringLiteral("Zeichenkodierung:"), m_encoding);
    layout->addLayout(fields);
    AddExportButtons(*this, services.Scheme, *layout);
    LoadFormCombo(m_forms, *m_form);
}

void CDlgExportGaeb::accept()
{
    // The phase starts empty and is set only while a format row is selected.
    GaebExportChoice choice{ChosenForm(m_forms, *m_form), std::nullopt, m_encoding->currentIndex() == 0};
    if (m_format->currentIndex() >= 0)
        choice.Phase = static_cast<GaebPhase>(m_format->currentData().toInt());
    if (WriteGaebFile(m_services.Source, choice, m_services.Files))
        QDialog::accept();
}

std::optional<std::filesystem::path> DlgExportFileAsker::AskExportFile(const ExportFileRequest& request)
{
    // Starts in the process's current directory rather than a project or forms folder, with the
    // filter taken from the request's main string.
    QFileDialog dialog(platform::DialogParent(), QString::fromUtf8("Speichern unter"), QDir::currentPath(),
                       platform::QtFileFilter(LoadMainString(request.FilterStringId)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The request's extension is appended when the typed name has none.
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    dialog.selectFile(platform::FromAnsi(LoadMainString(4005)));
    // Cancel or an empty selection yields no path; otherwise the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::PathFromQString(dialog.selectedFiles().front());
}
