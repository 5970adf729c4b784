/*
 * Holds the integer ids of the designer's commands as named constants in one namespace. They cover
 * page choice, edit modes, zoom steps, the sheet dialog, window arrangement and toolbar and
 * status-bar display.
 */
#pragma once

#include "widgets/shell/CommandIds.h"

// The designer's own command ids beside the framework's standard ones of widgets/shell/CommandIds.h.
namespace DesignerCommandId {
inline constexpr int SheetDialog = 32773; // "Blattgröße, Zoom, Standardschrift"
// The ids from 1000 to 1009 run without gaps: the two pages, the work area, three edit modes, the
// two zoom steps, then the new and delete modes.
inline constexpr int FirstPage = 1000;
inline constexpr int FollowingPages = 1001;
inline constexpr int WorkArea = 1002;
inline constexpr int ModePosition = 1003;
inline constexpr int ModeSize = 1004;
inline constexpr int ModeContent = 1005;
inline constexpr int ZoomIn = 1006;
inline constexpr int ZoomOut = 1007;
inline constexpr int ModeNew = 1008;
inline constexpr int ModeDelete = 1009;
// The remaining ids form two high blocks, 57643 and 57648 to 57651, and 59392 to 59393, and no
// value appears twice in this namespace.
inline constexpr int EditUndo = 57643;
inline constexpr int NewWindow = 57648;
inline constexpr int ArrangeIcons = 57649;
inline constexpr int Cascade = 57650;
inline constexpr int TileHorizontally = 57651;
inline constexpr int ViewToolBar = 59392;
inline constexpr int ViewStatusBar = 59393;
} // namespace DesignerCommandId
