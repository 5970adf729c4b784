#pragma once

#include "import/roomplan/ImportSettings.h"
#include "import/roomplan/RaumplanerRoom.h"

#include <filesystem>
#include <string>
#include <vector>

class CHostFunctions;
class CMemStream;

// The import engine: the settings of ImportElektroplus.xml and the positions that rooms, devices and lamps
// become, added to the active project through the host functions one by one.
class CRaumplanerImport {
public:
    // Reads the settings file at once; when that fails (reported) every number stays 0 and every name empty.
    CRaumplanerImport(const std::filesystem::path& settingsFile, CHostFunctions& host);

    // Reads the room plan file into the list (after UTF-16 conversion); false after a message when it cannot be
    // read or parsed, or the user refused its header.
    static bool ReadRaumplanerFile(const std::filesystem::path& file, std::vector<RaumplanerRoom>& rooms);

    // Each adds one position at the end of the active project; false when the position could not be written or
    // the project refused it (reported), or, for a device, when a gang's type is no device of a combination
    // (silently).
    bool AddTitel(const RaumplanerRoom& room);
    bool AddDevice(const RaumplanerItem& item);
    bool AddLamp(const RaumplanerItem& item);

    // Adds every room as a title followed by its devices and lamps, then has every plug-in rebuild its
    // positions. A position that fails does not stop the import. With onlyRemaining, items whose count was
    // used up in the review (0 or below) are left out.
    void ImportRooms(const std::vector<RaumplanerRoom>& rooms, bool onlyRemaining);

    // The name of a device type 1 to 5, "### Fehler ###" for any other.
    std::string DeviceName(int type) const { return m_settings.DeviceName(type); }
    double LampPrice() const { return m_settings.LampPrice; }
    void SetLampPrice(double price) { m_settings.LampPrice = price; }
    const ImportSettings& Settings() const { return m_settings; }

private:
    bool Append(const CMemStream& blob, const char* failure);

    CHostFunctions& m_host;
    ImportSettings m_settings;
};
