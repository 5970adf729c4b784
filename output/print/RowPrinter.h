#pragma once

#include "core/placeholders/PrintData.h"
#include "core/prices/PriceGroupSum.h"
#include "core/printdata/PrintRow.h"
#include "output/print/DeviceUnits.h"
#include "output/print/PrintSurface.h"

#include <vector>

class CPrintTemplate;
struct PlaceholderSources;

// What laying out a row needs: the surface with its fonts, the template, the device units, the sources of the
// placeholders, the print job's data and the page being laid out.
struct RowPrintContext {
    PrintSurface& Surface;
    const CPrintTemplate& Template;
    DeviceUnits Units;
    const PlaceholderSources& Sources;
    const PrintData* Data;
    PageInfo Page;
};

// Lays out one row at the top of rect with its row definition (the general row standing in) and moves rect's top
// below it; draws it unless measureOnly. Each text element takes the width of its columns and wraps in it, a word
// wider than that prints as "###"; lines lie PosY below the top of the elements. Elements naming columns the
// template lacks are skipped. 1 when there is no row definition: the row takes no room.
int PrintPositionRow(const RowPrintContext& context, DeviceRect& rect, const PrintRow& row, bool measureOnly);

// Lays out one discount-group sum with the row definition (0, 1005), or producer, discount group and sum side by
// side when the template has none; its elements stand next to each other from the work area's left edge, each as
// wide as its widest text over all sums (widths, filled while measuring). The first sum (index 0) begins with an
// empty line.
int PrintPgSummenRow(const RowPrintContext& context, DeviceRect& rect, const PriceGroupSum& sum,
                     std::vector<int>& widths, bool measureOnly, std::size_t index);

// The device font of a font number; a number the template lacks gives the first font.
void SelectTemplateFont(PrintSurface& surface, int fontNr);
