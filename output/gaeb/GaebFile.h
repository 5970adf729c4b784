#pragma once

#include "core/printdata/ExportRow.h"

#include <array>
#include <string>
#include <vector>

// The two exchange phases of GAEB DA1990 that the export writes.
enum class GaebPhase { BillOfQuantities = 81, CostEstimate = 82 };

// Record fields are this wide; a record is its two-digit type, the fields and a six-digit running number.
inline constexpr std::size_t GaebRecordLength = 80;

// How many digits each part of an outline number takes: outline levels 1 to 4, then the position number;
// each as many as its largest value over all rows has (0 for 0).
using GaebDigitWidths = std::array<int, 5>;
GaebDigitWidths GaebDigitWidthsOf(const std::vector<ExportRow>& rows);

// The outline mask: "1" per digit of level 1, "2" of level 2, ..., "P" per digit of the position number,
// padded with "0" to 9 characters; longer than 9 when the project has too many digits (not cut here).
std::string GaebOutlineMask(const GaebDigitWidths& widths);

// The row's outline number of 9 characters: its numbers, each with exactly its width in digits, padded with
// blanks or cut; a title's has the level numbers only.
std::string GaebOutlineNumber(const ExportRow& row, const GaebDigitWidths& widths);

// What the records take from the project.
struct GaebProjectInfo {
    std::string Description;
    std::string Number;
};

// The records of one GAEB file, each 80 characters followed by "\r\n", in Windows-1252. Titles open an outline
// section ("11", "12") that the next title or the end closes ("31"); positions give "21", with prices "22"
// in a cost estimate, the short text ("25", at most nine lines) and the long text in lines of 55 ("26");
// other rows give nothing.
struct GaebFileResult {
    std::string Text;
    // The mask had more than 9 characters and was cut, and so were the outline numbers.
    bool MaskCut = false;
    // Empty when the file was built; else why not (a German message naming the position and the value).
    std::string Error;
};
GaebFileResult BuildGaebFile(GaebPhase phase, const GaebProjectInfo& project, const std::vector<ExportRow>& rows);
