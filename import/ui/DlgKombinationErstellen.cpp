/*
 * Combination dialog for joining collected devices. It offers a gang count from 1 to MaxGangs, a
 * quantity starting at "1", and one list per possible gang, each holding all the collected device
 * names. KombinationChoice picks the initial gang count and the initial device of each gang.
 * ShowGangs keeps only as many lists visible as the chosen count. accept reads every list and
 * stores the result only when CheckAnswer accepts it.
 */
#include "import/ui/DlgKombinationErstellen.h"

#include "platform/QtText.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// One object name per possible gang list, in gang order; the array size ties the count to
// MaxGangs.
constexpr std::array<int, KombinationChoice::MaxGangs> kGangListIds{1039, 1043, 1047, 1049, 1051};

} // namespace

CDlgKombinationErstellen::CDlgKombinationErstellen(const std::vector<std::string>& devices, const CColorScheme& scheme,
                                                   QWidget* parent)
    : QDialog(parent), m_gangCount(MakeColorComboBox(scheme, QStringLiteral("Combo1038"), this)),
      m_quantity(new QLineEdit(QStringLiteral("1"), this))
{
    setWindowTitle(QStringLiteral("Kombination erstellen"));
    m_quantity->setObjectName(QStringLiteral("Edit1053"));
    FitForCharacters(*m_quantity, 8);
    for (int gangs = 1; gangs <= KombinationChoice::MaxGangs; ++gangs)
        m_gangCount->addItem(QString::number(gangs) + QStringLiteral("-fach"));

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kombination:"), m_gangCount);
    fields->addRow(QStringLiteral("Menge:"), m_quantity);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QString::fromUtf8("Geräte der Kombination:"), this));

    const int collected = static_cast<int>(devices.size());
    for (std::size_t gang = 0; gang < m_gangs.size(); ++gang) {
        auto* list = MakeColorComboBox(scheme, QStringLiteral("Combo%1").arg(kGangListIds[gang]), this);
        for (const std::string& device : devices)
            list->addItem(platform::FromAnsi(device));
        // With six devices, the fifth list starts at index 4, "E".
        list->setCurrentIndex(KombinationChoice::InitialGangDevice(static_cast<int>(gang), collected));
        list->setMinimumWidth(260);
        layout->addWidget(list);
        m_gangs[gang] = list;
    }
    AddOkCancel(*this, scheme, *layout);

    // The explicit ShowGangs call below is needed because setting an index the combo already has
    // emits no signal. With more than five devices the initial index is -1, which hides every list
    // but the first.
    connect(m_gangCount, &QComboBox::currentIndexChanged, this, &CDlgKombinationErstellen::ShowGangs);
    m_gangCount->setCurrentIndex(KombinationChoice::InitialGangCount(collected) - 1);
    ShowGangs(m_gangCount->currentIndex());
}

// The index is the gang count minus one, so index 2 (three gangs) shows lists 0 to 2 and hides
// lists 3 and 4.
void CDlgKombinationErstellen::ShowGangs(int index)
{
    // The first gang's list is always there.
    for (std::size_t gang = 1; gang < m_gangs.size(); ++gang)
        m_gangs[gang]->setVisible(static_cast<int>(gang) <= index);
}

// Hidden lists are read too; the gang count passed is the index plus one, so 0 when none is
// chosen.
void CDlgKombinationErstellen::accept()
{
    std::vector<int> gangDevices;
    for (const CColorComboBox* list : m_gangs)
        gangDevices.push_back(list->currentIndex());
    const std::optional<KombinationChoice::Answer> answer =
        KombinationChoice::CheckAnswer(platform::ToAnsi(m_quantity->text()), m_gangCount->currentIndex() + 1, gangDevices);
    // A refused answer keeps the dialog open and leaves the previous result unchanged.
    if (!answer)
        return;
    m_result = *answer;
    QDialog::accept();
}
