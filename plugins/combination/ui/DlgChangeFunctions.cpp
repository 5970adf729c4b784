/*
 * Lets the user pick an action and one of its sub-actions from the rules file, then applies that
 * pair's rules to the dialog's scope. The constructor reads the rules and fills the action list.
 * It then sizes the sub-action list over every sub-action and refills it for the first action.
 * Each user choice of an action refills the sub-actions and re-evaluates whether Execute may run.
 */
#include "plugins/combination/ui/DlgChangeFunctions.h"

#include "platform/QtText.h"
#include "plugins/combination/bulk/ChangeFunctions.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "widgets/color/ColorComboBox.h"

#include <QFormLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace combination {

namespace {

// In characters: a longer sub-action is cut off in the list box rather than widening the dialog further.
constexpr int kWidestSubAction = 80;

// Each entry's id rides along as item data so ChosenId can read it back; the first entry is
// preselected, and an empty list is left with no current index, which ChosenId reports as no
// choice.
void Fill(CColorComboBox& combo, const std::vector<ChangeChoice>& choices)
{
    combo.clear();
    for (const ChangeChoice& choice : choices)
        combo.addItem(platform::FromAnsi(choice.Text), choice.Id);
    combo.setCurrentIndex(choices.empty() ? -1 : 0);
}

} // namespace

CDlgChangeFunctions::CDlgChangeFunctions(const PageContext& context, const CColorScheme& scheme, QWidget* parent)
    : CBulkChangeDialog(scheme, QStringLiteral("Geräte ändern"), "Button1173", parent),
      m_bulk(context.Katalog, context.Strings, context.Exe),
      m_actions(NewCombo("Combo1171")),
      m_subActions(NewCombo("Combo1172"))
{
    for (CColorComboBox* combo : {m_actions, m_subActions})
        combo->setMinimumContentsLength(40);
    auto* group = new QGroupBox(QStringLiteral("Änderung"), this);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Aktion:"), m_actions);
    form->addRow(QStringLiteral("Unteraktion:"), m_subActions);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    Compose(*content);
    // activated fires only on a user choice, so the programmatic fills below don't trigger a
    // refill.
    connect(m_actions, &QComboBox::activated, this, [this] { FillSubActions(); });

    // A failed read only shows a message; the lists are still filled from whatever the rules
    // object then holds.
    if (!m_rules.Read(context.Folder / CChangeRulesFile::FileName))
        PlavoraMessage(context.Strings.Get(PlavoraString::ChangeFunctionsMissing));
    Fill(*m_actions, m_rules.GetActions());
    // Must run before FillSubActions, since it leaves every sub-action of every action in the
    // list.
    FitSubActions();
    FillSubActions();
}

void CDlgChangeFunctions::FitSubActions()
{
    std::vector<ChangeChoice> all;
    for (const ChangeChoice& action : m_rules.GetActions())
        std::ranges::copy(m_rules.GetSubActions(action.Id), std::back_inserter(all));
    Fill(*m_subActions, all);
    // Cap of 80 'x' widths: with an 'x' of 7 pixels the list asks for at most 560 pixels, even if
    // its longest entry would need 700.
    const int widest = m_subActions->fontMetrics().horizontalAdvance(QLatin1Char('x')) * kWidestSubAction;
    m_subActions->setMinimumWidth(std::min(m_subActions->sizeHint().width(), widest));
}

bool CDlgChangeFunctions::ChosenId(const CColorComboBox& combo, std::int32_t& id)
{
    if (combo.currentIndex() < 0)
        return false;
    id = combo.currentData().toInt();
    return true;
}

void CDlgChangeFunctions::FillSubActions()
{
    std::int32_t action = 0;
    Fill(*m_subActions, ChosenId(*m_actions, action) ? m_rules.GetSubActions(action) : std::vector<ChangeChoice>{});
    // Execute is enabled exactly when the chosen action has at least one sub-action, because Fill
    // then preselects the first.
    SetExecuteEnabled(m_subActions->currentIndex() >= 0);
}

void CDlgChangeFunctions::Execute()
{
    std::int32_t action = 0;
    std::int32_t subAction = 0;
    // Nothing happens when either list has no choice.
    if (!ChosenId(*m_actions, action) || !ChosenId(*m_subActions, subAction))
        return;
    ChangeFunctions(m_bulk, Scope(), m_rules.GetRules(action, subAction));
}

} // namespace combination
