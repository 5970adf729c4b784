/*
 * Edits the image path of a picture field. The line edit starts from the field's Value, and the
 * browse button replaces its text with the absolute path chosen in a file dialog. accept writes
 * the text back into Value through platform::ToAnsi and then closes.
 */
#include "designer/ui/dialogs/DlgBild.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "platform/QtText.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgBild::CDlgBild(SiteObject& field, QWidget* parent)
    : QDialog(parent), m_field(field), m_path(new QLineEdit(platform::FromAnsi(field.Value), this))
{
    setWindowTitle(Utf8("Bild"));
    m_path->setObjectName(QStringLiteral("Edit1061"));
    m_path->setMinimumWidth(420);
    QPushButton* browse = MakeButton("...", QStringLiteral("Button1062"), this);
    browse->setMaximumWidth(40);
    connect(browse, &QPushButton::clicked, this, &CDlgBild::Browse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Utf8("Bilddatei:"), this));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    layout->addLayout(pathRow);
    AddOkCancel(*this, *layout);
}

void CDlgBild::Browse()
{
    // An empty path opens the file dialog in its own default folder; otherwise it opens in the
    // folder of the typed path, e.g. "C:/img/logo.bmp" opens at "C:/img".
    const QString start = m_path->text().isEmpty() ? QString() : QFileInfo(m_path->text()).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(
        window(), Utf8("Öffnen"), start,
        Utf8("Bilddatei (bmp,jpg,png,gif,tif) (*.bmp *.gif *.ico *.pcx *.wmf *.jpg *.png *.tif *.tiff);;"
             "Alle Dateien (*.*) (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    // Cancelling the file dialog yields an empty string, which leaves the typed path as it was.
    if (!chosen.isEmpty())
        m_path->setText(QFileInfo(chosen).absoluteFilePath());
}

void CDlgBild::accept()
{
    // The field changes only here, so Abbrechen or closing the window leaves Value untouched.
    m_field.Value = platform::ToAnsi(m_path->text());
    QDialog::accept();
}
