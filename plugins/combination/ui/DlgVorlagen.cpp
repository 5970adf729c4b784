/*
 * Implements the templates dialog as the view of a CVorlagenController. The constructor builds the
 * list and the buttons, each wired to a controller handler, then starts the controller. The
 * controller reads the selection through GetSelection, asks for names through RunName and ends the
 * dialog through End.
 */
#include "plugins/combination/ui/DlgVorlagen.h"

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
      m_controls(*this, scheme, m_controller),
      m_list(new QListWidget(this)),
      m_controller(settings, *this, current)
{
    setObjectName(QStringLiteral("Dialog9023"));
    m_list->setObjectName(QStringLiteral("List9059"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(240, 220);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_controls.Button(QString::fromUtf8("Übernehmen"), "Button1", &CVorlagenController::OnUebernehmen));
    buttons->addWidget(m_controls.Button(QStringLiteral("Umbenennen"), "Button9061", &CVorlagenController::OnUmbenennen));
    buttons->addWidget(m_controls.Button(QString::fromUtf8("Löschen"), "Button9062", &CVorlagenController::OnLoeschen));
    buttons->addStretch();
    buttons->addWidget(m_controls.Button(QStringLiteral("Aktuelle Kombination\nals Vorlage speichern"), "Button9026",
                                         &CVorlagenController::OnAlsVorlageSpeichern));
    buttons->addWidget(m_controls.Button(QString::fromUtf8("Schließen"), "Button9063", &CVorlagenController::OnSchliessen));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // Started only after the list and buttons exist, so the controller can use them.
    m_controller.Start();
}

void CDlgVorlagen::reject()
{
    // Escape goes to the controller instead of closing the dialog directly, so the controller
    // decides how the dialog ends.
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
    // Returns the selected row, or -1 when nothing is selected.
    return selected.size() == 1 ? m_list->row(selected.front()) : -1;
}

// name holds the proposal on entry and the typed name on acceptance; on cancel it stays unchanged
// and the result is false.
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
    // Only result 1 accepts the dialog; every other value rejects it.
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace combination
