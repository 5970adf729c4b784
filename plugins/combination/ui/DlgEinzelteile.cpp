/*
 * Shows a read-only list of parts with amount, article number, description, discount group and
 * price, beside a list of their pictures and a single close button. The rows and the picture keys
 * both come from the same parts array, and the list's column widths follow the percentages stored
 * in one section of the user settings.
 */
#include "plugins/combination/ui/DlgEinzelteile.h"

#include "core/position/PartRowTexts.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/singlepart/PartRows.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/ListColumns.h"
#include "plugins/combination/ui/PartPictureList.h"
#include "widgets/color/ColorButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace combination {

namespace {

// Index into the settings' column sections for this dialog's list.
constexpr int kPartsColumnsSection = 3;
constexpr int kPictureListWidth = 150;

// Passed to both SetUpListColumns and FillListRows, so the headers and the row cells follow the
// same list of columns.
const std::vector<ListColumn> kColumns = {{PlavoraString::ColumnAmount, 50, true},
                                          {PlavoraString::PartsColumnArticleNr, 90},
                                          {PlavoraString::PartsColumnDescription, 230},
                                          {PlavoraString::ColumnDiscountGroup, 70},
                                          {PlavoraString::PartsColumnPrice, 68, true}};

} // namespace

CDlgEinzelteile::CDlgEinzelteile(const PageContext& context, const CColorScheme& scheme, const UnitDataArray& parts,
                                 QWidget* parent)
    : CPlugInDialog(scheme, QStringLiteral("Einzelteile"), parent)
{
    setObjectName(QStringLiteral("Dialog9015"));
    auto* list = new CPercentColumnsList(context.Settings.Columns[kPartsColumnsSection], this);
    list->setObjectName(QStringLiteral("List1001"));
    list->SetColorScheme(&scheme);
    SetUpListColumns(*list, context.Strings, kColumns);
    FillListRows(*list, MakePartsListRows(parts, context.Exe.GetPriceMode() == 0), kColumns);
    list->setMinimumSize(680, 320);
    auto* pictures = new CPartPictureList(context.Katalog, context.Strings, this);
    pictures->setObjectName(QStringLiteral("List9070"));
    pictures->setFixedWidth(kPictureListWidth);
    pictures->FillPictureList(PartPictureKeys(parts));

    auto* close = new CColorButton(QString::fromUtf8("Schließen"), this);
    close->setObjectName(QStringLiteral("Button2"));
    close->SetColorScheme(&scheme);
    // Closing rejects, so exec returns Rejected when this button is used.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(list, 0, 0);
    // The picture list spans both grid rows, so the bottom line with the note and the button sits
    // only under the parts list.
    layout->addWidget(pictures, 0, 1, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QString::fromUtf8("Anzeige für 1 Stück!"), this));
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom, 1, 0);
}

} // namespace combination
