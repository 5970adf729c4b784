#include "platform/QtText.h"

#include "platform/CodePage.h"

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

} // namespace platform
