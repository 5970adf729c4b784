#pragma once

#include "import/roomplan/RaumplanerRoom.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The catalogue device that a kind of device of a room plan becomes.
struct DeviceSetting {
    std::int32_t DeviceId = 0;
    std::int32_t VariantKey = 0; // the extras mask that selects the device's variant
};

// What ImportElektroplus.xml maps the room plan's kinds of device to. Zero and empty until read.
struct ImportSettings {
    std::int32_t InsertProgramme = 0;
    std::int32_t FrameProgramme = 0;
    std::array<DeviceSetting, DeviceType::LastDevice> Devices{}; // types 1 to 4
    std::array<std::string, DeviceType::Lamp> DeviceNames{};    // types 1 to 5; type 5 names the lamp position
    double LampPrice = 0;                                        // the default net price of one lamp connection

    // Null for a type outside 1 to 4.
    const DeviceSetting* DeviceOf(int type) const;
    // The name of a type 1 to 5; "### Fehler ###" for any other.
    std::string DeviceName(int type) const;
};

// Reads the settings file into the settings. A file written for another program or version is read only when
// the user says so. False (after a message) when the file cannot be read, lacks its sections or is refused; the
// settings are then as they were. Elements of the settings that are missing keep their values.
bool ReadImportSettings(const std::filesystem::path& file, ImportSettings& settings);
