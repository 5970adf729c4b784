#pragma once

#include "designer/dialogs/SheetForm.h"

#include <QDialog>

class QLineEdit;

// Dialog 132: sheet height and width in millimetres, the zoom and the default font. OK takes them back unless
// a field holds no number, which the dialog refuses by name and stays open.
class CDlgBlatt : public QDialog {
public:
    CDlgBlatt(SheetSettings& sheet, QWidget* parent);

    void accept() override;

private:
    SheetSettings& m_sheet;
    SheetForm m_form;
    QLineEdit* m_height;
    QLineEdit* m_width;
    QLineEdit* m_zoom;
};
