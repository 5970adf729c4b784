#pragma once

#include "designer/document/DesignerRecords.h"

#include <QDialog>

class FontLineRow;
class QComboBox;
class QPlainTextEdit;

// Dialog 131, the content of a text field: its text with placeholders, its alignment and its font. OK stores
// them into the copy of the field it was opened on, line breaks as "#BR#" as the file keeps them; position,
// font number and kind stay.
class CDlgInhalt : public QDialog {
public:
    CDlgInhalt(SiteObject& field, QWidget* parent);

    void accept() override;

private:
    SiteObject& m_field;
    LogFont m_font;
    QPlainTextEdit* m_text;
    QComboBox* m_adjust;
};
