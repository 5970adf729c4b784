#pragma once

#include "import/roomplan/RaumplanerImport.h"
#include "import/roomplan/RaumplanerRoom.h"

#include <QDialog>

#include <filesystem>
#include <optional>
#include <vector>

class CColorScheme;
class CHostFunctions;
class QLineEdit;

// Asks for the room plan to import; none when cancelled.
class RaumplanerFileAsker {
public:
    virtual ~RaumplanerFileAsker() = default;
    virtual std::optional<std::filesystem::path> AskRaumplanerFile() = 0;
};

// The file-open dialog for XML files.
class DlgRaumplanerFileAsker : public RaumplanerFileAsker {
public:
    std::optional<std::filesystem::path> AskRaumplanerFile() override;
};

struct RaumplanerImportServices {
    std::filesystem::path SettingsFile; // ImportElektroplus.xml
    CHostFunctions& Host;               // adds the positions to the active project
    const CColorScheme& Scheme;
    RaumplanerFileAsker& Files;
};

// Dialog 171 "Zu importierende Datei auswählen": the room plan file and the net price of a lamp connection.
// "Einfacher Import" adds every device as a one-gang combination and closes; "Definierbarer Import" first
// shows the rooms in the review dialog, and closes when that imports.
class CDlgImportRaumplanerFile : public QDialog {
public:
    // Reads the import settings (their messages are shown before the dialog).
    CDlgImportRaumplanerFile(const RaumplanerImportServices& services, QWidget* parent);

private:
    void OnChooseFile();
    // Reads the file and the lamp price; false after a message.
    bool ReadFileAndLampPrice();
    void OnSimpleImport();
    void OnDefinableImport();

    const CColorScheme& m_scheme;
    RaumplanerFileAsker& m_files;
    CRaumplanerImport m_engine;
    std::vector<RaumplanerRoom> m_rooms;
    QLineEdit* m_file;
    QLineEdit* m_lampPrice;
};
