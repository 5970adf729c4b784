/*
 * Builds the pieces that the designer's dialogs share. Utf8 turns UTF-8 source literals into
 * QString, and MakeButton creates a named button that is not an auto-default. AddOkCancel appends
 * a right-aligned OK/Abbrechen row whose buttons call the dialog's accept and reject.
 */
#include "designer/ui/dialogs/DialogParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QPushButton* MakeButton(const char* utf8Text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(Utf8(utf8Text), parent);
    button->setObjectName(name);
    // Without this, every push button inside a QDialog would take Enter as an auto-default; only a
    // button given setDefault(true) should.
    button->setAutoDefault(false);
    return button;
}

void AddOkCancel(QDialog& dialog, QBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = MakeButton("OK", QStringLiteral("IDOK"), &dialog);
    ok->setDefault(true);
    QPushButton* cancel = MakeButton("Abbrechen", QStringLiteral("IDCANCEL"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout.addLayout(row);
}
