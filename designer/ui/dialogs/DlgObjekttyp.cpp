/*
 * Asks whether a new field holds text or a picture. Each button ends the modal dialog with its own
 * result code, and Ask maps that code to an ObjectType.
 */
#include "designer/ui/dialogs/DlgObjekttyp.h"

#include "designer/ui/dialogs/DialogParts.h"

#include <QBoxLayout>
#include <QPushButton>

CDlgObjekttyp::CDlgObjekttyp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Utf8("Objekttyp"));
    QPushButton* text = MakeButton("Text", QStringLiteral("Button10"), this);
    QPushButton* picture = MakeButton("Bild", QStringLiteral("Button11"), this);
    QPushButton* cancel = MakeButton("Abbrechen", QStringLiteral("IDCANCEL"), this);
    text->setDefault(true);
    // The codes 10 and 11 differ from QDialog::Rejected (0) and Accepted (1), so Ask can tell both
    // answers apart from a cancel.
    connect(text, &QPushButton::clicked, this, [this] { done(TextAnswer); });
    connect(picture, &QPushButton::clicked, this, [this] { done(PictureAnswer); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* button : {text, picture, cancel}) {
        button->setMinimumWidth(100);
        layout->addWidget(button);
    }
}

ObjectType CDlgObjekttyp::Ask(QWidget* parent)
{
    CDlgObjekttyp dialog(parent);
    switch (dialog.exec()) {
    case TextAnswer: return ObjectType::Text;
    case PictureAnswer: return ObjectType::Picture;
    // Abbrechen, Escape and the close button all end with Rejected (0), which lands here as
    // Cancel.
    default: return ObjectType::Cancel;
    }
}
