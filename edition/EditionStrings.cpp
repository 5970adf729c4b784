/*
 * Maps the edition's string ids to fixed Windows-1252 texts through a constant table searched in
 * order, and copies such a text into a caller's zero-terminated buffer the way a resource-string
 * loader does.
 */
#include "edition/EditionStrings.h"

#include "core/edition/EditionInterface.h"

#include <algorithm>
#include <cstring>

namespace {

struct EditionString {
    int id;
    std::string_view text;
};

// Plug-in and program names carry the platform's suffixes: ".so" for libraries, none for programs.
constexpr EditionString kEditionStrings[] = {
    {kEditionTitle, "PLAVORA"},
    {kEditionProjectsFolder, "Projekte"},
    {kEditionFormsFolder, "Formulare"},
    {kEditionPlugInsFolder, "PlugIns"},
    {kEditionProgDataFolder, "ProgData"},
    {kEditionTemplatesIni, "Templates.ini"},
    {kEditionDiscountsIni, "Discounts.ini"},
    {kEditionCombinationPlugIn, "Plavora.so"},
    {kEditionTitlePlugIn, "Kapstan.so"},
    {kEditionTextPlugIn, "Skribo.so"},
    {kEditionBaseIni, "Base.ini"},
    {kEditionFreePlugIn, "Falbor.so"},
    {kEditionDesignerProgram, "Layoutor"},
};

} // namespace

std::string_view EditionStringText(int id)
{
    // A linear search; if an id appeared twice, the first entry would win.
    const auto* found = std::find_if(std::begin(kEditionStrings), std::end(kEditionStrings),
                                     [id](const EditionString& entry) { return entry.id == id; });
    return found == std::end(kEditionStrings) ? std::string_view() : found->text;
}

int CopyEditionString(int id, char* buffer, int bufferSize)
{
    // A null buffer or a size of zero or less writes nothing and returns 0.
    if (!buffer || bufferSize <= 0)
        return 0;
    const std::string_view text = EditionStringText(id);
    // One byte is kept for the zero: with bufferSize 5, "PLAVORA" becomes "PLAV" and 4 is
    // returned; an unknown id writes only the zero and returns 0.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(bufferSize - 1));
    if (count > 0)
        std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
