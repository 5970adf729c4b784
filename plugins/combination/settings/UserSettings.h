#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

// A combination template of the user: a name and the template text.
struct CombiTemplate {
    std::string Name;
    std::string Text;
};

// The combination plug-in's settings file ("<library base name>.ini" beside the library): the defaults of a
// new combination, the column widths of four lists, the external price list and the combination templates.
class CUserSettings {
public:
    // The messages come from the plug-in's string table.
    explicit CUserSettings(const platform::StringTable& strings);

    // Reads FilePath. 1 read; 0 when the file is missing (message 4050) or of another kind or version and
    // the user declined to load it (message 4051): the defaults are then in force. The external price list's
    // flag and path are not reset to defaults first.
    int Read();
    // Writes every key into FilePath, keeping the file's other lines. 1 written; 0 when the file could not
    // be written, which is reported (message 4065) and leaves the old file as it was.
    int Write() const;

    std::filesystem::path FilePath;

    int KFID = 0;           // insert programme-and-colour id of a new combination
    int KRID = 0;           // frame programme-and-colour id of a new combination
    int Orientation;        // Vertical or Horizontal
    int KF = 2;             // number of gangs of a new combination
    int UseExternalPriceList = 0;
    std::string ExternalPriceFile;
    // Column widths in percent of a list's client width: COLUMNS1 the device dialog, COLUMNS2 the price
    // dialog, COLUMNS3 the single-part page's article lists, COLUMNS4 the single-parts dialog.
    std::array<std::vector<int>, 4> Columns;
    std::vector<CombiTemplate> Templates;

private:
    void SetDefaults();

    const platform::StringTable& m_strings;
};

} // namespace combination
