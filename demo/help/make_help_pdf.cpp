// make_help_pdf <HTML file> <PDF file>: lays the help text out on A4 pages and writes them as a PDF titled
// after the HTML's <title>. Exits with 1 when the PDF cannot be written, so that the build stops.
#include "platform/Files.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: make_help_pdf <HTML-Datei> <PDF-Datei>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    // Without ligatures a reader that copies or searches the text finds "ff" and "fl" as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(source.readAll()));

    // The PDF writer reports no failure: the pages are laid out in memory and the file is written whole.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Plavora"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    document.print(&pdf);
    const QByteArray& written = bytes.data();
    if (written.isEmpty() ||
        !platform::WriteFileAtomic(argv[2], std::string_view(written.constData(), written.size()))) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", argv[2]);
        return 1;
    }
    return 0;
}
