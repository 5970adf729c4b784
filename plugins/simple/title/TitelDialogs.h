#pragma once

#include <string>

namespace title {

// What the title dialog (11000) edits.
struct TitelValues {
    std::string Text;
    int Level = 1; // outline level, 0 to 50
    int ManualNrFlag = 0;
    std::string ManualNr;
};

// Answers of the choice dialog (11001).
namespace TitelChoice {
inline constexpr int Titel = 5;
inline constexpr int Titelsumme = 6;
} // namespace TitelChoice

// The plug-in's dialogs, replaced in tests.
class ITitelDialogs {
public:
    virtual ~ITitelDialogs() = default;
    // "Bitte auswählen": TitelChoice::Titel, TitelChoice::Titelsumme, or anything else when closed.
    virtual int RunTitelAuswahl() = 0;
    // "Titel (Blocküberschrift)" on the values; true with the edited values on OK.
    virtual bool RunTitel(TitelValues& values) = 0;
};

} // namespace title
