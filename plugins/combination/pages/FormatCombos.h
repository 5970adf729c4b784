#pragma once

#include <cstdint>

namespace platform {
class StringTable;
}

namespace combination {

class IComboView;

// The combo boxes "...-fach" ("1-fach" to "5-fach", index + 1 gangs) and "Ausrichtung:" ("senkrecht" index 0,
// "waagerecht" index 1) of the combination page and the settings page.
void FillFormatCombo(IComboView& format, const platform::StringTable& strings);
void FillAusrichtungCombo(IComboView& orientation, const platform::StringTable& strings);

// The "Ausrichtung:" index of an orientation: "senkrecht" for vertical, else "waagerecht".
int AusrichtungIndex(std::int32_t orientation);
// The orientation chosen in "Ausrichtung:": horizontal for "waagerecht", else (no choice too) vertical.
std::int32_t OrientationAtIndex(int index);

} // namespace combination
