/*
 * Lets the user choose a new programme, colour and frame from the catalogue file and applies the
 * choice to the dialog's scope. The three lists are wrapped in combo views and bound, together
 * with the picture, to a CProgFarbeRahmen selector, which fills the programme list and reacts to
 * each user choice. The dialog only forwards those choices and re-evaluates whether Execute may
 * run. Execute passes the selector's colour and frame ids to ChangeProgrammFarbe.
 */
#include "plugins/combination/ui/DlgChangeProgrammFarbe.h"

#include "plugins/combination/bulk/ChangeProgrammFarbe.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/ui/PictureStatic.h"
#include "widgets/color/ColorComboBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace combination {

namespace {

// The frame picture of the programme, as large as on the combination page.
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;

} // namespace

// Members are built in declaration order: the combos first, then the views built from them, and
// the selector last, so the combos must stay declared before the views.
CDlgChangeProgrammFarbe::CDlgChangeProgrammFarbe(const PageContext& context, const CColorScheme& scheme,
                                                 QWidget* parent)
    : CBulkChangeDialog(scheme, QStringLiteral("Programm und Farbe ändern"), "Button1006", parent),
      m_bulk(context.Katalog, context.Strings, context.Exe),
      m_programm(NewCombo("Combo1010")),
      m_farbe(NewCombo("Combo1011")),
      m_rahmen(NewCombo("Combo1022")),
      m_picture(new CPictureStatic(this)),
      m_programmView(*m_programm),
      m_farbeView(*m_farbe),
      m_rahmenView(*m_rahmen),
      m_selector(context.Katalog.GetFile())
{
    m_picture->setObjectName(QStringLiteral("Picture1106"));
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    for (CColorComboBox* combo : {m_programm, m_farbe, m_rahmen})
        combo->setMinimumContentsLength(24);

    auto* group = new QGroupBox(QStringLiteral("Neues Programm"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Programm:"), m_programm);
    form->addRow(QStringLiteral("Farbe:"), m_farbe);
    form->addRow(QStringLiteral("Programm | Farbe:"), m_rahmen);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addLayout(form, 1);
    groupLayout->addWidget(m_picture, 0, Qt::AlignTop);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    Compose(*content);

    connect(m_programm, &QComboBox::activated, this, [this] { Changed(&CProgFarbeRahmen::OnProgrammChange); });
    connect(m_farbe, &QComboBox::activated, this, [this] { Changed(&CProgFarbeRahmen::OnFarbeChange); });
    connect(m_rahmen, &QComboBox::activated, this, [this] { Changed(&CProgFarbeRahmen::OnRahmenChange); });

    m_selector.Bind(m_programmView, m_farbeView, &m_rahmenView, m_picture);
    m_selector.FillProgrammCombo();
    // The picture starts hidden and Execute disabled until a colour has been chosen.
    m_picture->Hide();
    SetExecuteEnabled(false);
}

void CDlgChangeProgrammFarbe::Changed(void (CProgFarbeRahmen::*handler)())
{
    (m_selector.*handler)();
    SetExecuteEnabled(m_selector.GetFarbeEntry() != nullptr);
}

void CDlgChangeProgrammFarbe::Execute()
{
    ChangeProgrammFarbe(m_bulk, Scope(), m_selector.GetFarbeId(), m_selector.GetRahmenId());
}

} // namespace combination
