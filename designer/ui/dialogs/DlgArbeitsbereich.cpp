/*
 * Builds the work-area dialog as a tab widget holding the columns page and the rows page. Both
 * pages get the caller's arrays by reference and edit them in place, so the dialog has nothing to
 * write back when it closes.
 */
#include "designer/ui/dialogs/DlgArbeitsbereich.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/DlgSpalten.h"
#include "designer/ui/dialogs/DlgZeilen.h"

#include <QBoxLayout>
#include <QTabWidget>

CDlgArbeitsbereich::CDlgArbeitsbereich(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows,
                                       int workWidth, const LogFont& defaultFont, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(Utf8("Arbeitsbereich konfigurieren"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tab1034"));
    tabs->addTab(new CDlgSpalten(columns, rows, workWidth, tabs), Utf8("1. Spalten festlegen"));
    // The rows page gets the default font next to the rows; the columns page gets the work width
    // and both arrays.
    tabs->addTab(new CDlgZeilen(rows, defaultFont, tabs), Utf8("2. Zeilen konfigurieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
}
