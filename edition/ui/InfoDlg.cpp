/*
 * Builds the info box as a vertical stack of labels. The program title comes first, in a bold,
 * larger copy of the dialog font, followed by fixed credit, version and word-wrapped disclaimer
 * texts and an OK button that accepts.
 */
#include "edition/ui/InfoDlg.h"

#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CInfoDlg::CInfoDlg(const std::string& programTitle, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    setFont(QFont(QStringLiteral("Verdana"), 8));

    // Parenting the layout to the dialog installs it there; widgets added later are reparented to
    // the dialog, which then owns and deletes them.
    auto* layout = new QVBoxLayout(this);
    // The title arrives as Windows-1252, so it is converted rather than read as UTF-8.
    auto* programName = new QLabel(platform::FromAnsi(programTitle));
    programName->setObjectName(QStringLiteral("ProgramName"));
    // Starting from font() keeps the Verdana family set above, so only the weight and the size
    // change.
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    programName->setFont(titleFont);
    layout->addWidget(programName);
    layout->addWidget(new QLabel(QStringLiteral("Angebote und Leistungsverzeichnisse für die Elektroinstallation")));
    layout->addWidget(new QLabel(QStringLiteral("Version 1.0")));
    auto* disclaimer = new QLabel(QStringLiteral(
        "Es wird keine Haftung für Schäden oder Folgeschäden übernommen, die durch die Nutzung der Software "
        "entstehen!\nFür die Richtigkeit der Daten wird keine Gewähr übernommen!"));
    disclaimer->setWordWrap(true);
    layout->addWidget(disclaimer);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // Only accept is wired, because the OK-only button box has no rejecting button; Escape still
    // rejects through QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
