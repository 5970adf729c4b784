#pragma once

#include "core/colors/ColorRef.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One button of the start screen as startscreen.xml describes it. Texts are Windows-1252.
struct StartScreenButtonConfig {
    std::string Type;       // the type attribute as written
    int Used = 0;           // 1 when the description defines this slot; else the button is hidden
    int PosX = 0;           // top-left corner in the window
    int PosY = 0;
    std::string NormalFile; // bitmaps under Resource/Start: nfile, sfile, pfile
    std::string FocusFile;
    std::string PushedFile;
    std::string Command;    // cfile: program with its arguments, or a document; relative to the library's folder
};

// The button slots in the order the description fills them, and the answers of the fixed ones.
enum StartScreenSlot {
    kSlotProjectNew,
    kSlotProjectOpen,
    kSlotQuit,
    kSlotCancel,
    kSlotExtern1,
    kSlotExtern5 = kSlotExtern1 + 4,
    kStartScreenSlotCount,
};

enum StartScreenAnswer {
    kAnswerCancel = 2,
    kAnswerProjectNew = 10,
    kAnswerProjectOpen = 11,
    kAnswerQuit = 12,
};

struct StartScreenFont {
    std::string Id;     // the key by which texts choose the font (case-sensitive)
    std::string Family; // face name
    int Size = 0;       // font height as Windows takes it: negative the character height, positive the cell height
    int Weight = 0;     // 0 to 1000; 0 the default weight
    int Italic = 0;
    int Underline = 0;
    std::uint8_t Charset = 0;
};

// Anchor flags of a text (read, without effect on the drawing).
enum StartScreenAnchor { kAnchorTop = 1, kAnchorTopBottom = 2, kAnchorLeft = 4, kAnchorRight = 8 };

struct StartScreenText {
    std::string Value;
    int PosX = 0; // where the text's bottom-right corner lies
    int PosY = 0;
    int Anchor = 0;
    int Align = 1; // 2 right, else 1 (read, without effect on the drawing)
    std::string FontId;
    ColorRef Colour = 0;
};

struct StartScreenConfig {
    std::array<StartScreenButtonConfig, kStartScreenSlotCount> Buttons;
    std::vector<StartScreenFont> Fonts;
    std::vector<StartScreenText> Texts;
};
