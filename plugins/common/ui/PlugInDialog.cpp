/*
 * The look shared by every plug-in dialog. The constructor sets the title and applies the scheme's
 * background. AddOkCancel and AddAcceptReject append one row of two colour buttons, wired to
 * accept and reject. The dialog keeps the scheme by reference and hands its address to each
 * button, so the scheme must outlive the dialog and its buttons.
 */
#include "plugins/common/ui/PlugInDialog.h"

#include "core/colors/ColorScheme.h"
#include "platform/QtDialogParent.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/QtColors.h"

#include <QBoxLayout>

CPlugInDialog::CPlugInDialog(const CColorScheme& scheme, const QString& title, QWidget* parent)
    : QDialog(parent), m_scheme(scheme)
{
    setWindowTitle(title);
    // Called after the title, so the dialog's palette is in place before any button row is added.
    ApplyDialogBackground(*this, scheme);
}

void CPlugInDialog::AddOkCancel(QBoxLayout& layout)
{
    AddAcceptReject(layout, QStringLiteral("OK"), QStringLiteral("Abbrechen"));
}

void CPlugInDialog::AddAcceptReject(QBoxLayout& layout, const QString& acceptText, const QString& rejectText)
{
    auto* row = new QHBoxLayout;
    auto* ok = new CColorButton(acceptText, this);
    auto* cancel = new CColorButton(rejectText, this);
    ok->setObjectName(QStringLiteral("IDOK"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    ok->SetColorScheme(&m_scheme);
    cancel->SetColorScheme(&m_scheme);
    // With OK as the default button, Enter in a field accepts the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The leading stretch pushes both buttons to the right end of the row.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout.addLayout(row);
}

void ApplyDialogBackground(QWidget& widget, const CColorScheme& scheme)
{
    // Without a scheme background the widget's own palette stays untouched, text colour included.
    if (!scheme.HasBackground)
        return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(scheme.Background));
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    // Without auto-fill the Window colour set above would not be painted behind the widget.
    widget.setAutoFillBackground(true);
}

QWidget* PlugInDialogParent()
{
    return platform::DialogParent();
}
