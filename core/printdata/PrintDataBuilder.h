#pragma once

#include "core/position/PositionData.h"
#include "core/prices/PriceGroupSum.h"
#include "core/printdata/ExportRow.h"
#include "core/printdata/PrintRow.h"

#include <vector>

class CDiscountSettings;
class COutlineCounter;
class CProjectData;

// The builder is part of the project document; internal errors name the document's source file.
inline constexpr const char* PrintDataSourceFile = "PlavoraExeDoc";

// Turns a project's positions into the rows of the list, of prints and of exports: position by position, or
// as a list of single parts each printed like a position. Positions are numbered again with a counter of the
// builder's own; amounts and prices are formatted in the given price flags (the price display mode).
//
// Every builder empties the row array it is given and appends to the export rows and sums it is given. A
// result of 0 means that the rows are incomplete or wrong (in single-part mode a position that does not read or
// is in error status, or a failure while building): printing and the exports must not use them.
class CPrintDataBuilder {
public:
    // Both must outlive the builder.
    CPrintDataBuilder(const CProjectData& project, const CDiscountSettings& discounts);

    // The rows of all positions and the project total. A position that does not read is reported and still
    // gets its row from what could be read, so the list, prints and exports show every other position as
    // they would without it; the result stays 1.
    int CreatePrintPositionData(std::vector<PrintRow>& rows, int priceFlags, double& total,
                                std::vector<ExportRow>* exportRows, std::vector<PriceGroupSum>* sums) const;

    // Appends the row of one position, adds to the running total, ors its status class into statusBits and
    // appends its row total to rowTotals (which holds one entry for every position before it).
    int AddPrintPrintPositionData(std::vector<PrintRow>& rows, const PositionHeader& header,
                                  const PositionCommon& common, const UnitDataArray& parts, COutlineCounter& counter,
                                  int priceFlags, double& runningTotal, int& statusBits,
                                  std::vector<double>& rowTotals, std::vector<ExportRow>* exportRows,
                                  std::vector<PriceGroupSum>* sums) const;

    // The project as a list of its single parts, each part's amount multiplied by its position's. Titles and
    // title sums give their own rows between the parts of their positions unless withoutTitles is set; with
    // merge, equal parts between two such rows are merged first (also by source position number with
    // compareSources). Stops with 0 at an unreadable position or, after message 4035, at a position in error
    // status; the rows built so far stay.
    int CreatePrintDataUnits(std::vector<PrintRow>& rows, int priceFlags, double& total, bool merge,
                             bool withoutTitles, std::vector<ExportRow>* exportRows,
                             std::vector<PriceGroupSum>* sums, bool compareSources) const;

    // Appends one row per part, numbered by plain counting, and adds each part's unrounded total.
    int AddPrintDataUnits(std::vector<PrintRow>& rows, const UnitDataArray& parts, COutlineCounter& counter,
                          int priceFlags, double& runningTotal, std::vector<ExportRow>* exportRows) const;

private:
    int FlushUnits(std::vector<PrintRow>& rows, UnitDataArray& pending, COutlineCounter& counter, int priceFlags,
                   double& runningTotal, bool merge, bool compareSources, std::vector<ExportRow>* exportRows) const;

    const CProjectData& m_project;
    const CDiscountSettings& m_discounts;
};
