#pragma once

#include "edition/StartScreenConfig.h"

#include <filesystem>

class CEditionXmlParser;

// The edition library's state for one call of an export: the library's own folder, where every file it
// opens is found, and the start-screen description read from Resource/Start/startscreen.xml there.
class CVitrineApp {
public:
    explicit CVitrineApp(std::filesystem::path baseFolder);

    const std::filesystem::path& BaseFolder() const { return m_baseFolder; }
    // The help document that ShowHelp opens.
    std::filesystem::path HelpDocumentPath() const;
    std::filesystem::path StartScreenFolder() const;
    std::filesystem::path StartScreenXmlPath() const;
    std::filesystem::path StartScreenBitmapPath() const;

    // 1 when the description was read through to its items, 0 otherwise (after a message for a missing
    // file, a wrong root, a missing header, or a header mismatch the user did not accept).
    int ReadStartScreenXml();
    const StartScreenConfig& StartScreen() const { return m_startScreen; }

private:
    bool HeaderAccepted(const CEditionXmlParser& parser) const;
    void ReadFonts(CEditionXmlParser& parser);
    void ReadButtons(CEditionXmlParser& parser);
    void ReadTexts(CEditionXmlParser& parser);

    std::filesystem::path m_baseFolder;
    StartScreenConfig m_startScreen;
};
