#pragma once

namespace platform {
class StringTable;
}

namespace combination {

class IComboView;

// The combo boxes "...-fach" ("1-fach" to "5-fach", index + 1 gangs) and "Ausrichtung:" ("senkrecht" index 0,
// "waagerecht" index 1) of the combination page and the settings page.
inline constexpr int kVerticalIndex = 0;
inline constexpr int kHorizontalIndex = 1;
void FillFormatCombo(IComboView& format, const platform::StringTable& strings);
void FillAusrichtungCombo(IComboView& orientation, const platform::StringTable& strings);

} // namespace combination
