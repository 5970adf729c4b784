/*
 * Helpers shared by the settings files of the program-data folder: checking a file before it is
 * read, saving it with a report on failure, and finding its path.
 */
#include "core/settings/SettingsFile.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

bool AcceptSettingsFile(const platform::IniFile& file, std::string_view id)
{
    const std::string path = platform::AnsiFromPath(file.Path());
    if (!file.Exists()) {
        platform::ShowMessage(FormatText(LoadMainString(4023), path));
        return false;
    }
    // A missing ID or Version key does not match either, so an empty or foreign file also leads to
    // the question.
    if (platform::EqualsNoCase(file.GetString("GENERAL", "ID"), id) && file.GetInt("GENERAL", "Version", 0) == 1)
        return true;
    // Only a Yes answer lets the caller read the file anyway; any other answer refuses it.
    return platform::ShowMessage(FormatText(LoadMainString(4024), path), platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Error) == platform::MessageAnswer::Yes;
}

bool SaveSettingsFile(const platform::IniFile& file)
{
    if (file.Save())
        return true;
    platform::ShowMessage(FormatText(LoadMainString(4068), platform::AnsiFromPath(file.Path())),
                          platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

std::filesystem::path ProgramDataFile(const std::filesystem::path& programDataFolder, std::string_view fileName)
{
    // Lets a file whose name differs only in case be used in place of the edition's name.
    return platform::FindFileNoCase(programDataFolder, fileName);
}
