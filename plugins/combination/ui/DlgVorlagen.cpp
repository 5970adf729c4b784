#include "plugins/combination/ui/DlgVorlagen.h"

#include "core/colorui/ColorButton.h"
#include "platform/QtText.h"
#include "plugins/combination/ui/DlgName.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace combination {

CDlgVorlagen::CDlgVorlagen(const CColorScheme& scheme, const platform::StringTable& strings, CUserSettings& settings,
                           const std::string& current, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Vorlagen"), parent),
      m_scheme(scheme),
      m_strings(strings),
      m_list(new QListWidget(this)),
      m_controller(settings, *this, current)
{
    setObjectName(QStringLiteral("Dialog9023"));
    m_list->setObjectName(QStringLiteral("List9059"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(240, 220);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { m_controller.OnUebernehmen(); });

    auto* buttons = new QVBoxLayout;
    AddButton(*buttons, QString::fromUtf8("Übernehmen"), "Button1", &CVorlagenController::OnUebernehmen);
    AddButton(*buttons, QStringLiteral("Umbenennen"), "Button9061", &CVorlagenController::OnUmbenennen);
    AddButton(*buttons, QString::fromUtf8("Löschen"), "Button9062", &CVorlagenController::OnLoeschen);
    buttons->addStretch();
    AddButton(*buttons, QStringLiteral("Aktuelle Kombination\nals Vorlage speichern"), "Button9026",
              &CVorlagenController::OnAlsVorlageSpeichern);
    AddButton(*buttons, QString::fromUtf8("Schließen"), "Button9063", &CVorlagenController::OnSchliessen);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    m_controller.Start();
}

void CDlgVorlagen::AddButton(QLayout& layout, const QString& text, const char* name,
                             void (CVorlagenController::*handler)())
{
    auto* button = new CColorButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->SetColorScheme(&m_scheme);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (m_controller.*handler)(); });
    layout.addWidget(button);
}

void CDlgVorlagen::reject()
{
    m_controller.OnEscape();
}

void CDlgVorlagen::FillList(const std::vector<std::string>& names)
{
    m_list->clear();
    for (const std::string& name : names)
        m_list->addItem(platform::FromAnsi(name));
}

int CDlgVorlagen::GetSelection() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.size() == 1 ? m_list->row(selected.front()) : -1;
}

bool CDlgVorlagen::RunName(std::string& name)
{
    CDlgName dialog(m_scheme, m_strings, name, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.Name();
    return true;
}

void CDlgVorlagen::End(int result)
{
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace combination
