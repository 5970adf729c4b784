#pragma once

// Command ids of menus, tool bar and buttons; the main window routes a command to the active project's view,
// then to its document, then to the application.
namespace CommandId {
// Application and document manager.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FileMru1 = 57616; // the recent files are FileMru1 to FileMru1 + 3
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664; // "Inf&o...": the edition's info box
inline constexpr int SettingsPrices = 32790;
inline constexpr int SettingsAddresses = 32791;
inline constexpr int SettingsDefaults = 32792;
inline constexpr int SettingsForms = 32793;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int HelpDocument = 32795;
inline constexpr int StartScreen = 32809;
// Document.
inline constexpr int ProjectInfoButton = 32783;
inline constexpr int ProjectPartsButton = 32784;
inline constexpr int ProjectPartsMenu = 32785;
inline constexpr int ProjectInfoMenu = 32788;
inline constexpr int PriceDisplayMode = 1083;
inline constexpr int ToggleVat = 1099;
inline constexpr int ExportText = 32803;
inline constexpr int ExportGaeb = 32804;
inline constexpr int ExportExcel = 32807;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
// Handled by the position list view.
inline constexpr int AddTitle = 32779;
inline constexpr int AddCombination = 32780;
inline constexpr int AddTitleSum = 32781;
inline constexpr int AcknowledgeChangesButton = 32798;
inline constexpr int ImportRaumplaner = 32806; // menu "Importieren" / "ELEKTRO+ Raumplaner"
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
} // namespace CommandId
