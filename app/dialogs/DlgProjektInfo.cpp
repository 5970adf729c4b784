/*
 * Edits a project's customer and project fields and its selling level through a ProjectInfoForm.
 * The constructor loads the form from the project and creates one line edit for each entry of
 * kTextFields. It also adds three radio buttons, VK 1 to VK 3, whose group ids are the level
 * indices. accept reads the controls back into a fresh form in the same order and stores it into
 * the project. The Einstellungen and Pos-Nummerierung buttons call the given actions while the
 * dialog stays open.
 */
#include "app/dialogs/DlgProjektInfo.h"

#include "core/dialogs/ProjectInfoForm.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Names, streets and company names show whole.
constexpr int kEditCharacters = 36;

// Ties a control id and a label to a string member of ProjectInfoForm, so loading and storing walk
// the same table.
struct TextField {
    int controlId;
    const char* label;
    std::string ProjectInfoForm::*field;
};

// The customer fields first ("Kunde:"), then the project's two.
constexpr std::array<TextField, 8> kTextFields{{
    {1062, "Anrede:", &ProjectInfoForm::Salutation},
    {1063, "Name 1:", &ProjectInfoForm::Name1},
    {1064, "Name 2:", &ProjectInfoForm::Name2},
    {1065, "Straße, Hausnummer:", &ProjectInfoForm::Street},
    {1066, "PLZ:", &ProjectInfoForm::Zipcode},
    {1067, "Ort:", &ProjectInfoForm::City},
    {1068, "Projekt-Beschreibung:", &ProjectInfoForm::ProjectInfo},
    {1061, "Projekt-Nr:", &ProjectInfoForm::ProjectNr},
}};
// The first six entries of kTextFields go into the "Kunde:" group box and the rest go below it, so
// reordering the table means keeping this count in step.
constexpr std::size_t kCustomerFieldCount = 6;
// The object names of the radio buttons; a button's index in this array is its selling level
// index.
constexpr std::array<int, 3> kLevelButtonIds{1098, 1099, 1100};

} // namespace

CDlgProjektInfo::CDlgProjektInfo(CProjectData& project, const CColorScheme& scheme, Actions actions, QWidget* parent)
    : QDialog(parent), m_project(project), m_actions(std::move(actions)), m_levels(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Projektdaten"));
    const ProjectInfoForm form = LoadProjectInfoForm(project);

    auto* layout = new QVBoxLayout(this);
    auto* customer = new QGroupBox(QStringLiteral("Kunde:"), this);
    auto* customerFields = new QFormLayout(customer);
    auto* projectFields = new QFormLayout;
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
        const TextField& field = kTextFields[i];
        // m_edits uses the same index as kTextFields, and accept relies on that.
        m_edits[i] = new QLineEdit(platform::FromAnsi(form.*field.field), this);
        m_edits[i]->setObjectName(QStringLiteral("Edit%1").arg(field.controlId));
        FitForCharacters(*m_edits[i], kEditCharacters);
        (i < kCustomerFieldCount ? customerFields : projectFields)
            ->addRow(QString::fromUtf8(field.label), m_edits[i]);
    }
    layout->addWidget(customer);
    layout->addLayout(projectFields);

    auto* levels = new QHBoxLayout;
    for (std::size_t i = 0; i < kLevelButtonIds.size(); ++i) {
        auto* radio = new QRadioButton(QStringLiteral("VK %1").arg(i + 1), this);
        radio->setObjectName(QStringLiteral("Radio%1").arg(kLevelButtonIds[i]));
        m_levels->addButton(radio, static_cast<int>(i));
        levels->addWidget(radio);
    }
    // SellingLevelIndex must be 0, 1 or 2, because QButtonGroup::button returns null for any other
    // id.
    m_levels->button(form.SellingLevelIndex)->setChecked(true);
    layout->addLayout(levels);

    auto* settings = MakeColorButton(scheme, QStringLiteral("Einstellungen"), QStringLiteral("Button1032"), this);
    auto* numbering = MakeColorButton(scheme, QStringLiteral("Pos-Nummerierung"), QStringLiteral("Button1033"), this);
    // The fields are filled only in this constructor, so changes the actions make to the project
    // are not shown here.
    connect(settings, &QPushButton::clicked, this, [this] { m_actions.EditPriceSettings(); });
    connect(numbering, &QPushButton::clicked, this, [this] { m_actions.EditNumbering(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(settings);
    buttons->addWidget(numbering);
    layout->addLayout(buttons);
    AddOkCancel(*this, scheme, *layout);
}

void CDlgProjektInfo::accept()
{
    // A fresh form: only the text fields and the level are set from the controls before it is
    // stored.
    ProjectInfoForm form;
    for (std::size_t i = 0; i < kTextFields.size(); ++i)
        form.*kTextFields[i].field = platform::ToAnsi(m_edits[i]->text());
    // The buttons were added with ids 0 to 2, so checkedId is the level index; one button is
    // always checked from the constructor on.
    form.SellingLevelIndex = m_levels->checkedId();
    StoreProjectInfoForm(form, m_project);
    QDialog::accept();
}
