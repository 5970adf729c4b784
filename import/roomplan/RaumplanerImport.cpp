/*
 * Turns parsed rooms into positions of the active project. Each Add method writes one position
 * blob into a memory stream, using the settings read when the engine was built. Append then hands
 * that blob to the host and reports a refusal with its own message. ImportRooms calls these
 * methods in room order and asks the host once, at the end, to update the positions.
 */
#include "import/roomplan/RaumplanerImport.h"

#include "core/hostfunctions/HostFunctions.h"
#include "core/prices/ReadFileAsText.h"
#include "core/stream/MemStream.h"
#include "import/roomplan/ImportPositions.h"
#include "import/roomplan/RaumplanerFile.h"
#include "platform/Messages.h"

#include <limits>

CRaumplanerImport::CRaumplanerImport(const std::filesystem::path& settingsFile, CHostFunctions& host) : m_host(host)
{
    ReadImportSettings(settingsFile, m_settings);
}

bool CRaumplanerImport::ReadRaumplanerFile(const std::filesystem::path& file, std::vector<RaumplanerRoom>& rooms)
{
    std::string text;
    // Parsing runs only when the text could be read; a read failure is reported by the reader
    // itself.
    return ReadFileAsText(file, text, UnopenedFile::Reported) && ParseRaumplanerFile(text, rooms);
}

bool CRaumplanerImport::Append(const CMemStream& blob, const char* failure)
{
    // The host takes the length as an int, so a longer blob is refused before the cast.
    constexpr std::size_t kMaxBlob = std::numeric_limits<int>::max();
    if (blob.GetLength() > kMaxBlob ||
        m_host.AddPosition(0, 0, blob.GetBuffer(), static_cast<int>(blob.GetLength())) != 0) {
        platform::ShowMessage(failure);
        return false;
    }
    return true;
}

bool CRaumplanerImport::AddTitel(const RaumplanerRoom& room)
{
    CMemStream blob;
    WriteTitelBlob(room, blob);
    return Append(blob, "Titel hinzuf\xFCgen fehlgeschlagen");
}

bool CRaumplanerImport::AddLamp(const RaumplanerItem& item)
{
    CMemStream blob;
    WriteLampBlob(item, m_settings, blob);
    return Append(blob, "Freie Position hinzuf\xFCgen fehlgeschlagen");
}

bool CRaumplanerImport::AddDevice(const RaumplanerItem& item)
{
    CMemStream blob;
    // When WriteKombinationBlob returns false, Append is never reached, so nothing is added and no
    // message is shown.
    return WriteKombinationBlob(item, m_settings, blob) && Append(blob, "Ger\xE4t hinzuf\xFCgen fehlgeschlagen");
}

void CRaumplanerImport::ImportRooms(const std::vector<RaumplanerRoom>& rooms, bool onlyRemaining)
{
    for (const RaumplanerRoom& room : rooms) {
        AddTitel(room);
        for (const RaumplanerItem& item : room.Items) {
            // Per the header, counts used up in the review are 0 or below. Without onlyRemaining
            // such items are imported with their count as it stands.
            if (onlyRemaining && item.Count <= 0)
                continue;
            if (item.Type == DeviceType::Lamp)
                AddLamp(item);
            else
                AddDevice(item);
        }
    }
    // This runs once after all positions, even when some of them failed.
    m_host.UpdatePositions(0);
}
