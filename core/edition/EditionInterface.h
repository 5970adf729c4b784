#pragma once

// The exports of the edition library (the main program's base name + ".so" in the program folder), shared by
// the library and the main program. All are extern "C"; none lets an exception out.

// Ids of the edition's strings (Windows-1252).
enum EditionStringId {
    kEditionTitle = 1,
    kEditionProjectsFolder = 2,
    kEditionFormsFolder = 3,
    kEditionPlugInsFolder = 4,
    kEditionProgDataFolder = 5,
    kEditionTemplatesIni = 6,
    kEditionDiscountsIni = 7,
    kEditionCombinationPlugIn = 8,
    kEditionTitlePlugIn = 9,
    kEditionTextPlugIn = 10,
    kEditionBaseIni = 11,
    kEditionFreePlugIn = 13,
    kEditionDesignerProgram = 14,
};

// int ShowSplash(): the start screen; 10 new project, 11 open a project, 12 quit, 2 cancelled, -1 on failure.
// int ShowInfo(): the info box; 0.
// int ShowHelp(): opens the help document beside the library; 0.
using EditionShowFunction = int (*)();
inline constexpr const char* kShowSplashExport = "ShowSplash";
inline constexpr const char* kShowInfoExport = "ShowInfo";
inline constexpr const char* kShowHelpExport = "ShowHelp";

// int EditionString(int id, char* buffer, int bufferSize): like LoadString, copies at most bufferSize - 1
// bytes of the string and a terminating zero; returns the bytes copied, 0 for an unknown id.
using EditionStringFunction = int (*)(int id, char* buffer, int bufferSize);
inline constexpr const char* kEditionStringExport = "EditionString";

// int EditionIcon(int size, const unsigned char** bytes): the program icon as PNG bytes of size x size
// pixels (32 or 16); returns their count, 0 for another size. The bytes live in the library: copy them
// before it is freed.
using EditionIconFunction = int (*)(int size, const unsigned char** bytes);
inline constexpr const char* kEditionIconExport = "EditionIcon";
inline constexpr int kLargeIconSize = 32;
inline constexpr int kSmallIconSize = 16;
