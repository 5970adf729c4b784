/*
 * Edits a SheetSettings through a SheetForm copy. The three number edits start from the form's
 * texts, and the font row changes the form's font directly. accept checks the numbers, copies the
 * texts into the form and stores the form into the sheet.
 */
#include "designer/ui/dialogs/DlgBlatt.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "designer/ui/dialogs/FontLineRow.h"
#include "platform/QtNumberField.h"
#include "platform/QtText.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// Makes a narrow line edit preset with the text and named for lookup; the edit does no checking of
// its own.
QLineEdit* NumberEdit(const std::string& text, const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(platform::FromAnsi(text), parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(120);
    return edit;
}

} // namespace

CDlgBlatt::CDlgBlatt(SheetSettings& sheet, QWidget* parent)
    : QDialog(parent), m_sheet(sheet), m_form(sheet), m_height(NumberEdit(m_form.HeightText, "Edit1009", this)),
      m_width(NumberEdit(m_form.WidthText, "Edit1010", this)), m_zoom(NumberEdit(m_form.ZoomText, "Edit1011", this))
{
    setWindowTitle(Utf8("Blattgröße, Zoom, Standardschrift festlegen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(Utf8("Höhe in mm:"), m_height);
    form->addRow(Utf8("Breite in mm:"), m_width);
    form->addRow(Utf8("Zoomfaktor:"), m_zoom);
    form->addRow(new FontLineRow(m_form.Font, "Standardschrift...", QStringLiteral("Edit1057"),
                                 QStringLiteral("Button1008"), this));
    layout->addLayout(form);
    AddOkCancel(*this, *layout);
}

void CDlgBlatt::accept()
{
    // The || chain stops at the first failing field, so only that field is reported and the dialog
    // stays open. Height and width must be whole numbers, while the zoom may be any number.
    if (!platform::ReadWholeNumberField(*m_height, Utf8("Höhe in mm")) ||
        !platform::ReadWholeNumberField(*m_width, Utf8("Breite in mm")) ||
        !platform::ReadNumberField(*m_zoom, Utf8("Zoomfaktor")))
        return;
    m_form.HeightText = platform::ToAnsi(m_height->text());
    m_form.WidthText = platform::ToAnsi(m_width->text());
    m_form.ZoomText = platform::ToAnsi(m_zoom->text());
    // Store runs only after all three fields pass, so a refused OK leaves the sheet unchanged; a
    // font picked meanwhile stays only in m_form.
    m_form.Store(m_sheet);
    QDialog::accept();
}
