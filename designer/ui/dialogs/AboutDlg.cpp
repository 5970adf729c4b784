/*
 * Builds the About dialog: the program icon beside two text lines, with an OK button on the right
 * that accepts the dialog.
 */
#include "designer/ui/dialogs/AboutDlg.h"

#include "designer/ui/dialogs/DialogParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Utf8("Info über Layoutor"));
    auto* icon = new QLabel(this);
    // When the application has no window icon, a standard style icon stands in for it.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_FileDialogDetailedView)
                                  : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(32, 32));
    auto* lines = new QVBoxLayout;
    lines->addWidget(new QLabel(Utf8("Layoutor Version 1.5   DE"), this));
    lines->addWidget(new QLabel(Utf8("Copyright (C) 2004"), this));
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(lines);
    top->addSpacing(24);
    QPushButton* ok = MakeButton("OK", QStringLiteral("IDOK"), this);
    // As the default button, OK also responds to the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(ok, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
}
