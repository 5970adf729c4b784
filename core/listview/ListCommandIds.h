#pragma once

// Command ids of the position list: the buttons under the list and the items of its new-position menu.
namespace ListCommand {
// Menu of the kinds of new position.
inline constexpr int NewCatalogPart = 32773;
inline constexpr int NewFreePosition = 32774;
inline constexpr int NewTitel = 32775;
inline constexpr int NewTitelsumme = 32776;
inline constexpr int NewTextLine = 32777;
inline constexpr int NewKombination = 32778;
// Buttons.
inline constexpr int AddButton = 1002;    // "Hinzufügen": the menu, appending
inline constexpr int InsertButton = 1007; // "Einfügen": the menu, inserting before the selection
inline constexpr int EditButton = 1003;
inline constexpr int DeleteButton = 1004;
inline constexpr int ChangeProgramColorButton = 1011;
inline constexpr int ChangeFunctionsButton = 1038;
// Menu "Änderungen bestätigen".
inline constexpr int AcknowledgeChangesMenu = 32794;
} // namespace ListCommand

// Where a new position goes: after the last position, or before the first selected one.
enum class AddMode { Append = ListCommand::AddButton, Insert = ListCommand::InsertButton };
