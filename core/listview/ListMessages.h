#pragma once

// Messages of the position list's commands (main strings).
namespace ListMessage {
inline constexpr int SelectInsertPosition = 4036; // "Erst Position auswählen vor der eingefügt werden soll!"
inline constexpr int ReallyDelete = 4037;         // "Achtung: Alle markierten Positionen werden gelöscht!..."
inline constexpr int NothingSelected = 4038;      // "Keine Positionen markiert!"
inline constexpr int PasteAtEnd = 4039;           // "Keine Position markiert, vor der eingefügt werden soll !..."
inline constexpr int PasteBeforeSelection = 4040; // "Vor markierter Position einfügen? (Nein = am Ende hinzufügen)"
} // namespace ListMessage

// Internal errors of the position list name this source file.
inline constexpr const char* ListSourceFile = "PlavoraExeView";
