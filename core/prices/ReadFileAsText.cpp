#include "core/prices/ReadFileAsText.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

// UTF-16LE units up to the first zero unit; an odd last byte is completed with a zero byte.
std::string AnsiFromUtf16Text(std::string_view bytes)
{
    std::string units(bytes);
    if (units.size() % 2 != 0)
        units += '\0';
    std::size_t end = 0;
    while (end < units.size() && (units[end] != '\0' || units[end + 1] != '\0'))
        end += 2;
    return platform::AnsiFromUtf16LeBytes(std::string_view(units).substr(0, end));
}

} // namespace

int ReadFileAsText(const std::filesystem::path& path, std::string& text, UnopenedFile unopened)
{
    if (path.empty()) {
        platform::ShowMessage("Keine Datei angegeben!");
        return 0;
    }
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        if (unopened == UnopenedFile::Reported)
            platform::ShowMessage("Datei kann nicht ge\xF6" "ffnet werden!");
        return 0;
    }

    const std::string_view content = *bytes;
    std::string converted;
    if (content.size() >= 2 && content[0] == '\xFF' && content[1] == '\xFE')
        converted = AnsiFromUtf16Text(content.substr(2));
    else
        converted = std::string(content.substr(0, content.find('\0')));

    // Far fewer characters than bytes: the file held zero bytes in the middle, not text.
    if (static_cast<long long>(converted.size()) < static_cast<long long>(content.size() / 2) - 20) {
        platform::ShowMessage("Fehler beim Konvertieren des Dateiinhalts zu einem String (enth\xE4lt eventuell "
                              "bin\xE4re Daten).");
        return 0;
    }
    text = std::move(converted);
    return 1;
}
