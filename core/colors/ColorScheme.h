#pragma once

#include "core/colors/ColorRef.h"

namespace platform {
class StringTable;
}

// String ids of a language module that carry the colours.
enum ColorStringId {
    kBackgroundColorString = 8000,
    kControlFaceColorString = 8001,
    kControlTextColorString = 8002,
    kMenuBackgroundColorString = 8003,
    kMenuTextColorString = 8004,
    kBarColorString = 8005,
};

// The colours a module's language module gives its controls. Each module (main program, each plug-in) owns
// one for the whole run; controls only point to it. Without a language module no flag is set and every
// control keeps the system's look.
class CColorScheme {
public:
    virtual ~CColorScheme() = default;

    // Takes each of the strings 8000 to 8005 that the language module has, read as an unsigned number whose
    // prefix chooses the base (0x hexadecimal, a leading 0 octal, else decimal), and sets the matching flag.
    // Absent strings change nothing.
    void LoadColors(const platform::StringTable& strings);

    ColorRef ControlFace = 0;    // c1: faces of buttons, combo-box buttons and list headers
    ColorRef ControlText = 0;    // c2: text on those faces
    ColorRef Background = 0;     // c0: dialogs and main views
    ColorRef MenuBackground = 0; // c3
    ColorRef MenuText = 0;       // c4
    ColorRef BarColour = 0;      // c5: dock bars and the tool bar

    bool HasBackground = false;
    bool HasControlColours = false; // 8001 or 8002 was loaded; the other of the pair may be 0
    bool HasMenuColours = false;    // 8003 or 8004
    bool HasBarColour = false;
};
