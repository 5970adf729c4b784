/*
 * Builds the price dialog in its constructor. The list takes its column widths from the
 * percentages stored in settings section 1 and its headers from kColumns. It is filled once with
 * the rows BuildPriceRows derives from the passed combination copy, the catalogue file, the string
 * table and the price mode. Below it sit a note and a close button.
 */
#include "plugins/combination/ui/DlgPreise.h"

#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/settingspage/PriceComparison.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/ListColumns.h"
#include "widgets/color/ColorButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace combination {

namespace {

// Index into the saved column-width table; the single-part article lists use section 2.
constexpr int kPriceColumnsSection = 1;

// The same vector sets up the headers and fills the rows, so captions and cell values stay in one
// order.
const std::vector<ListColumn> kColumns = {{PlavoraString::PricesColumnProgramme, 70},
                                          {PlavoraString::PricesColumnInsertColour, 100},
                                          {PlavoraString::PricesColumnFrameColour, 120},
                                          {PlavoraString::PricesColumnPrice, 80, true}};

} // namespace

CDlgPreise::CDlgPreise(const PageContext& context, const CColorScheme& scheme, CKombination& copy, QWidget* parent)
    : CPlugInDialog(scheme, QString::fromUtf8("Preis für einige Schalterprogramme und Farben"), parent)
{
    setObjectName(QStringLiteral("Dialog9014"));
    auto* list = new CPercentColumnsList(context.Settings.Columns[kPriceColumnsSection], this);
    list->setObjectName(QStringLiteral("List9021"));
    list->SetColorScheme(&scheme);
    SetUpListColumns(*list, context.Strings, kColumns);
    FillListRows(*list, BuildPriceRows(copy, context.Katalog.GetFile(), context.Strings, context.Exe.GetPriceMode()),
                 kColumns);
    list->setMinimumSize(420, 260);

    auto* close = new CColorButton(QString::fromUtf8("Schließen"), this);
    close->setObjectName(QStringLiteral("Button2"));
    close->SetColorScheme(&scheme);
    // The only button ends the dialog through reject, so exec returns QDialog::Rejected when it is
    // used.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QString::fromUtf8("Preiseanzeige für 1 Stück!"), this));
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the list all spare height; the bottom row keeps its natural height.
    layout->addWidget(list, 1);
    layout->addLayout(bottom);
}

} // namespace combination
