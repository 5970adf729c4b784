/*
 * Converts between the core's Windows-1252 strings and QString by going through UTF-16, carries
 * file names as UTF-8 in both directions, and turns the framework's pipe-separated filter lists
 * into Qt's ";;" form.
 */
#include "platform/QtText.h"

#include "platform/CodePage.h"

#include <QStringList>

namespace platform {

QString FromAnsi(std::string_view ansi)
{
    const std::u16string utf16 = Utf16FromAnsi(ansi);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::string ToAnsi(const QString& text)
{
    return AnsiFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

std::filesystem::path PathFromQString(const QString& name)
{
    return std::filesystem::path(name.toStdString());
}

QString QStringFromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QString QtFileFilter(const std::string& framework)
{
    const QStringList parts = FromAnsi(framework).split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in description/pattern pairs, and only each non-empty description is kept: "Text
    // (*.txt)|*.txt||" splits into four parts, pair 0–1 gives "Text (*.txt)" and pair 2–3 is
    // dropped for its empty description.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters.append(parts[i]);
    return filters.join(QStringLiteral(";;"));
}

} // namespace platform
