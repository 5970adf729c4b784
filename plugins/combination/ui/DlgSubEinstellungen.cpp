/*
 * Lays out the settings page and acts as the view of CEinstellungenPageController. Three of the
 * combos, the external price-list check box and the buttons are made through m_controls, which
 * ties their signals to controller handlers. The controller in turn reads and fills the widgets
 * through the view overrides here, which convert between Qt text and the controller's byte
 * strings. The controller's start runs only in Start, and Close hands the result to the handler
 * given by the owner.
 */
#include "plugins/combination/ui/DlgSubEinstellungen.h"

#include "platform/QtDialogParent.h"
#include "platform/QtText.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pages/PageContext.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace combination {

namespace {

constexpr const char* kPriceListExtension = "csv";

// Runs the dialog modally; a cancel or an empty selection gives nullopt, otherwise the first
// selected file as a path.
std::optional<std::filesystem::path> ChosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::PathFromQString(dialog.selectedFiles().front());
}

} // namespace

// Members initialize in declaration order: m_scheme before NewCombo reads it, m_controls before
// the combos it builds, the combo pointers before the CComboView wrappers, and m_controller last,
// so it receives a view whose combos exist. m_version, m_external and m_externalFile are still
// nullptr when the controller is constructed; they are created in the body.
CDlgSubEinstellungen::CDlgSubEinstellungen(const PageContext& context, const CColorScheme& scheme, CloseHandler close,
                                           QWidget* parent)
    : QWidget(parent),
      m_scheme(scheme),
      m_close(std::move(close)),
      m_controls(*this, scheme, m_controller),
      m_programm(m_controls.Combo("Combo9022", &CEinstellungenPageController::OnProgrammChange)),
      m_farbe(m_controls.Combo("Combo9023", &CEinstellungenPageController::OnFarbeChange)),
      m_rahmen(m_controls.Combo("Combo1022", &CEinstellungenPageController::OnRahmenChange)),
      m_format(NewCombo("Combo1008")),
      m_ausrichtung(NewCombo("Combo1013")),
      m_programmView(*m_programm),
      m_farbeView(*m_farbe),
      m_rahmenView(*m_rahmen),
      m_formatView(*m_format),
      m_ausrichtungView(*m_ausrichtung),
      m_controller(context.Katalog, context.Settings, context.Strings, *this)
{
    setObjectName(QStringLiteral("Page9018"));
    // Replaced when the controller calls SetVersionText.
    m_version = new QLabel(QStringLiteral("Datenbank-Version"), this);
    m_version->setObjectName(QStringLiteral("Static9053"));
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel(QStringLiteral("Datenbank-Version:"), this));
    versionRow->addWidget(m_version);
    versionRow->addStretch();

    auto* note = new QLabel(QString::fromUtf8("Änderungen werden erst bei nächstem Start übernommen."), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDefaultsGroup());
    layout->addWidget(MakePriceListGroup());
    layout->addLayout(versionRow);
    layout->addStretch();
    layout->addWidget(note);
    layout->addLayout(MakeButtons());
}

QWidget* CDlgSubEinstellungen::MakeDefaultsGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Standardeinstellungen"), this);
    // Minimum widths counted in characters, so the boxes do not shrink to their current entry.
    m_programm->setMinimumContentsLength(18);
    m_farbe->setMinimumContentsLength(18);
    m_rahmen->setMinimumContentsLength(24);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Programm:"), m_programm);
    form->addRow(QStringLiteral("Farbe:"), m_farbe);
    form->addRow(QStringLiteral("Programm | Farbe:"), m_rahmen);
    // Format and Ausrichtung come from NewCombo and get no change handler, unlike the three rows
    // above.
    form->addRow(QStringLiteral("Format:"), m_format);
    form->addRow(QStringLiteral("Ausrichtung:"), m_ausrichtung);
    return group;
}

QWidget* CDlgSubEinstellungen::MakePriceListGroup()
{
    auto* group = new QGroupBox(this);
    // The check box and both buttons report to the controller; the file field has no handler and
    // is read through GetExternalPriceFile.
    m_external = m_controls.Check(QStringLiteral("Externe Preisliste verwenden:"), "Check9055",
                                  &CEinstellungenPageController::OnExternalPriceListClicked);
    m_externalFile = new QLineEdit(group);
    m_externalFile->setObjectName(QStringLiteral("Edit9056"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_externalFile, 1);
    fileRow->addWidget(m_controls.Button(QStringLiteral("..."), "Button9057", &CEinstellungenPageController::OnChoosePriceList));
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(
        m_controls.Button(QStringLiteral("Interne Preisliste\nexportieren"), "Button9058", &CEinstellungenPageController::OnExport));
    exportRow->addStretch();
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_external);
    layout->addLayout(fileRow);
    layout->addLayout(exportRow);
    return group;
}

QLayout* CDlgSubEinstellungen::MakeButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_controls.Button(QStringLiteral("Speichern"), "Button9026", &CEinstellungenPageController::OnSpeichern));
    row->addWidget(m_controls.Button(QString::fromUtf8("Schließen"), "Button2", &CEinstellungenPageController::OnSchliessen));
    return row;
}

CColorComboBox* CDlgSubEinstellungen::NewCombo(const char* name)
{
    auto* combo = new CColorComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    combo->SetColorScheme(&m_scheme);
    return combo;
}

void CDlgSubEinstellungen::Start()
{
    // The controller's start runs through Controls::Guarded, the same wrapper the single-part page
    // uses for its event handlers.
    Controls::Guarded([this] { m_controller.Start(); });
}

void CDlgSubEinstellungen::SetVersionText(const std::string& text)
{
    m_version->setText(platform::FromAnsi(text));
}

bool CDlgSubEinstellungen::IsExternalPriceListChecked() const
{
    return m_external->isChecked();
}

void CDlgSubEinstellungen::SetExternalPriceListChecked(bool checked)
{
    m_external->setChecked(checked);
}

std::string CDlgSubEinstellungen::GetExternalPriceFile() const
{
    return platform::ToAnsi(m_externalFile->text());
}

void CDlgSubEinstellungen::SetExternalPriceFile(const std::string& path)
{
    m_externalFile->setText(platform::FromAnsi(path));
}

std::optional<std::filesystem::path> CDlgSubEinstellungen::AskOpenPriceList(const std::string& filter)
{
    // ExistingFile mode means only a file that exists can be chosen.
    QFileDialog dialog(platform::DialogParent(), QString::fromUtf8("Öffnen"), {}, platform::QtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromLatin1(kPriceListExtension));
    return ChosenFile(dialog);
}

std::optional<std::filesystem::path> CDlgSubEinstellungen::AskSavePriceList(const std::string& filter)
{
    QFileDialog dialog(platform::DialogParent(), QString::fromUtf8("Speichern unter"), {}, platform::QtFileFilter(filter));
    // Save mode; the returned path may name a file that does not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(kPriceListExtension));
    return ChosenFile(dialog);
}

void CDlgSubEinstellungen::Close(int result)
{
    // The page does not close itself; the owner's handler receives the result.
    m_close(result);
}

} // namespace combination
