/*
 * Builds the modal form for a free position's quantity, unit, article number, description, price,
 * orderable flag and manual position number. The constructor fills the widgets from a copy of the
 * given fields and wires the two check boxes. accept validates quantity and price, and only then
 * writes the texts back into that copy, which Fields returns after OK. The two price hint labels
 * follow the orderable box through ShowPriceHints.
 */
#include "plugins/simple/freepos/ui/FreiePositionDlg.h"

#include "platform/QtNumberField.h"
#include "platform/QtText.h"
#include "platform/Resources.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace freepos {

namespace {

// Object names are how tests and dialog scripts find each field.
QLineEdit* NewEdit(const std::string& text, const char* name, QWidget* parent)
{
    // Field text is held as ANSI and converted for display.
    auto* edit = new QLineEdit(platform::FromAnsi(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

CFreiePositionDlg::CFreiePositionDlg(const CColorScheme& scheme, const platform::StringTable& strings,
                                     const FreiePositionFields& fields, QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Freie Position"), parent),
      m_strings(strings),
      m_fields(fields),
      m_quantity(NewEdit(fields.Quantity, "Edit5000", this)),
      m_unit(NewEdit(fields.Unit, "Edit5001", this)),
      m_articleNr(NewEdit(fields.ArticleNr, "Edit5002", this)),
      m_description(NewEdit(fields.Description, "Edit5003", this)),
      m_price(NewEdit(fields.Price, "Edit5004", this)),
      m_orderable(new QCheckBox(QStringLiteral("bestellbar"), this)),
      m_priceBeside(new QLabel(this)),
      m_priceUnder(new QLabel(this)),
      m_manualNrFlag(new QCheckBox(QStringLiteral("Pos-Nr. manuell:"), this)),
      m_manualNr(NewEdit(fields.ManualNr, "Edit9066", this))
{
    m_price->setAlignment(Qt::AlignRight);
    m_orderable->setObjectName(QStringLiteral("Check5008"));
    m_priceBeside->setObjectName(QStringLiteral("Static5009"));
    m_priceUnder->setObjectName(QStringLiteral("Static5010"));
    m_priceUnder->setWordWrap(true);
    m_manualNrFlag->setObjectName(QStringLiteral("Check9067"));
    m_orderable->setChecked(fields.Orderable);
    m_manualNrFlag->setChecked(fields.ManualNrFlag);
    // The number field is editable only while the manual-number box is checked, both at start and
    // after each click.
    m_manualNr->setEnabled(fields.ManualNrFlag);
    // Called once here, so the hints match the initial orderable state before any click.
    ShowPriceHints();
    connect(m_orderable, &QCheckBox::clicked, this, [this] { ShowPriceHints(); });
    connect(m_manualNrFlag, &QCheckBox::clicked, this, [this](bool checked) { m_manualNr->setEnabled(checked); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Menge:"), this), 0, 0);
    grid->addWidget(m_quantity, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ME:"), this), 0, 2);
    grid->addWidget(m_unit, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Artikel-Nr.:"), this), 1, 0);
    grid->addWidget(m_articleNr, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Beschreibung:"), this), 2, 0);
    grid->addWidget(m_description, 2, 1, 1, 3);
    grid->addWidget(m_orderable, 3, 0);
    grid->addWidget(m_price, 3, 1);
    grid->addWidget(m_priceBeside, 3, 2, 1, 2);
    grid->addWidget(m_priceUnder, 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Bei 'Menge' und 'Preis' Punkt anstatt Komma verwenden!"), this), 5, 0,
                    1, 4);
    grid->addWidget(m_manualNrFlag, 6, 0);
    grid->addWidget(m_manualNr, 6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddOkCancel(*layout);
    m_quantity->setFocus();
}

void CFreiePositionDlg::ShowPriceHints()
{
    // The orderable state picks a pair of string ids: one for the label beside the price, one for
    // the label under it.
    const PriceHintIds ids = PriceHintsFor(m_orderable->isChecked());
    m_priceBeside->setText(platform::FromAnsi(m_strings.Get(ids.Beside)));
    m_priceUnder->setText(platform::FromAnsi(m_strings.Get(ids.Under)));
}

void CFreiePositionDlg::accept()
{
    // Quantity is checked before price, so if both are invalid only quantity is reported. On
    // failure the dialog stays open and m_fields is left unchanged.
    if (!platform::ReadNumberField(*m_quantity, QStringLiteral("Menge")) ||
        !platform::ReadNumberField(*m_price, QStringLiteral("Preis")))
        return;
    // Texts are stored as typed, not as parsed numbers. A comma price such as "3,99" passes the
    // check and keeps its comma.
    m_fields.Quantity = platform::ToAnsi(m_quantity->text());
    m_fields.Unit = platform::ToAnsi(m_unit->text());
    m_fields.ArticleNr = platform::ToAnsi(m_articleNr->text());
    m_fields.Description = platform::ToAnsi(m_description->text());
    m_fields.Price = platform::ToAnsi(m_price->text());
    m_fields.Orderable = m_orderable->isChecked();
    m_fields.ManualNrFlag = m_manualNrFlag->isChecked();
    m_fields.ManualNr = platform::ToAnsi(m_manualNr->text());
    QDialog::accept();
}

} // namespace freepos
