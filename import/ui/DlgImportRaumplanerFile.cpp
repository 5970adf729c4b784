/*
 * Dialog that asks for a room plan file and a lamp connection price, then imports either directly
 * or through the review dialog. The engine is built from the settings file and the host, and the
 * lamp price field starts with the engine's price. Both import buttons first go through
 * ReadFileAndLampPrice, which fills m_rooms and hands the price to the engine. The simple import
 * then calls ImportRooms itself. The definable import passes the same rooms and engine to
 * CDlgZusammenfassen, which does the import when it is confirmed. The file dialog is reached only
 * through the injected asker, so tests can answer without one.
 */
#include "import/ui/DlgImportRaumplanerFile.h"

#include "core/strings/FormatText.h"
#include "import/roomplan/LampPrice.h"
#include "import/ui/DlgZusammenfassen.h"
#include "output/ui/ExportDialogs.h"
#include "platform/QtDialogParent.h"
#include "platform/QtNumberField.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/controls/DialogControls.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// This text labels the price field and, with its trailing colon cut off, names the field in the
// number field's error message.
const char* const kLampPriceLabel = "Nettopreis für ein Leuchtenanschluss:";

QLabel* Explanation(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

std::optional<std::filesystem::path> DlgRaumplanerFileAsker::AskRaumplanerFile()
{
    QFileDialog dialog(platform::DialogParent(), QString::fromUtf8("Öffnen"), QString(),
                       platform::QtFileFilter("XML-Datei (*.xml)|*.xml|Alle Dateien (*.*)|*.*||"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // Cancelling or choosing nothing yields no path, and the caller then leaves the file field
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::PathFromQString(dialog.selectedFiles().front());
}

// m_engine is declared before the line edits, so it is already built when the body reads its lamp
// price to fill the field.
CDlgImportRaumplanerFile::CDlgImportRaumplanerFile(const RaumplanerImportServices& services, QWidget* parent)
    : QDialog(parent), m_scheme(services.Scheme), m_files(services.Files),
      m_engine(services.SettingsFile, services.Host), m_file(new QLineEdit(this)), m_lampPrice(new QLineEdit(this))
{
    setWindowTitle(QString::fromUtf8("Zu importierende Datei auswählen"));
    // The object names let the tests find these controls.
    m_file->setObjectName(QStringLiteral("Edit1035"));
    FitForCharacters(*m_file, 50);
    m_lampPrice->setObjectName(QStringLiteral("Edit1041"));
    FitForCharacters(*m_lampPrice, 10);
    m_lampPrice->setText(QString::fromStdString(FormatPrice(m_engine.LampPrice())));

    auto* choose = MakeColorButton(m_scheme, QString::fromUtf8("Datei auswählen"), QStringLiteral("Button3"), this);
    auto* simple = MakeColorButton(m_scheme, QStringLiteral("Einfacher Import"), QStringLiteral("Button5"), this);
    auto* definable = MakeColorButton(m_scheme, QStringLiteral("Definierbarer Import"), QStringLiteral("Button6"), this);
    auto* cancel = MakeColorButton(m_scheme, QStringLiteral("Abbrechen"), QStringLiteral("IDCANCEL"), this);
    connect(choose, &QPushButton::clicked, this, &CDlgImportRaumplanerFile::OnChooseFile);
    connect(simple, &QPushButton::clicked, this, &CDlgImportRaumplanerFile::OnSimpleImport);
    connect(definable, &QPushButton::clicked, this, &CDlgImportRaumplanerFile::OnDefinableImport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The grid has three columns, and only the middle one stretches; rows 2 and 5 are empty
    // spacers at least 12 pixels high.
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Datei:"), this), 0, 0);
    layout->addWidget(m_file, 0, 1);
    layout->addWidget(choose, 0, 2);
    layout->addWidget(new QLabel(QString::fromUtf8(kLampPriceLabel), this), 1, 0, 1, 2);
    layout->addWidget(m_lampPrice, 1, 2);
    layout->setRowMinimumHeight(2, 12);
    layout->addWidget(simple, 3, 0);
    layout->addWidget(Explanation("Erstellt jedes Geräte als Kombination 1-fach.", this), 3, 1, 1, 2);
    layout->addWidget(definable, 4, 0);
    layout->addWidget(Explanation("Im nachfolgenden Dialog können die Geräte zu Kombinationen (1-...5-fach) "
                                  "zusammengefasst werden.",
                                  this),
                      4, 1, 1, 2);
    layout->setRowMinimumHeight(5, 12);
    layout->addWidget(cancel, 6, 2);
    layout->setColumnStretch(1, 1);
}

void CDlgImportRaumplanerFile::OnChooseFile()
{
    if (const std::optional<std::filesystem::path> file = m_files.AskRaumplanerFile())
        m_file->setText(QString::fromStdString(file->string()));
}

bool CDlgImportRaumplanerFile::ReadFileAndLampPrice()
{
    // The file is read first, then the price is checked, and the first failure stops with its
    // message: an empty or missing path is reported before anything about the price.
    if (!CRaumplanerImport::ReadRaumplanerFile(platform::PathFromQString(m_file->text()), m_rooms))
        return false;
    // Text holding both a comma and a point is refused here, before the number is parsed.
    if (!CheckLampPriceText(platform::ToAnsi(m_lampPrice->text())))
        return false;
    // The parser accepts a decimal comma, so "12,50" becomes 12.5.
    const std::optional<double> price =
        platform::ReadNumberField(*m_lampPrice, QString::fromUtf8(kLampPriceLabel).chopped(1));
    if (!price)
        return false;
    m_engine.SetLampPrice(*price);
    return true;
}

void CDlgImportRaumplanerFile::OnSimpleImport()
{
    if (!ReadFileAndLampPrice())
        return;
    // The simple import passes false, where the review dialog passes true.
    m_engine.ImportRooms(m_rooms, false);
    done(QDialog::Accepted);
}

void CDlgImportRaumplanerFile::OnDefinableImport()
{
    if (!ReadFileAndLampPrice())
        return;
    CDlgZusammenfassen review(m_rooms, m_engine, m_scheme, this);
    // After a confirmed review the rooms are already imported, and this dialog closes with result
    // code 0; after a cancelled review it stays open.
    if (review.exec() == QDialog::Accepted)
        done(0);
}
