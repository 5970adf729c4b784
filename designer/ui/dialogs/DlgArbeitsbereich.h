#pragma once

#include "designer/document/DesignerRecords.h"

#include <QDialog>

// Dialog 136: the columns page and the rows page on tabs. Both change the document's arrays at once; the
// dialog has no OK or Cancel and is closed with the window's close button or Escape.
class CDlgArbeitsbereich : public QDialog {
public:
    CDlgArbeitsbereich(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                       const LogFont& defaultFont, QWidget* parent);
};
