#pragma once

#include "designer/view/FieldDialogs.h"

#include <QDialog>

// Dialog 141, asked before a new field is placed: "Text" ends it with 10, "Bild" with 11.
class CDlgObjekttyp : public QDialog {
public:
    static constexpr int TextAnswer = 10;
    static constexpr int PictureAnswer = 11;

    explicit CDlgObjekttyp(QWidget* parent);

    static ObjectType Ask(QWidget* parent);
};
