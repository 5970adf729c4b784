/*
 * Holds a constant table of the fourteen row keys, each a designer name with its PlugInTyp and
 * PlugInPositionID. RowTypeEntries hands out a span over that static table.
 */
#include "templates/file/TemplateRowKeys.h"

namespace {

constexpr RowTypeEntry kRowTypes[] = {
    {"Spaltenkopf", 0, 800},
    {"Allgemein", 0, 0},
    {"Kombination", 1, 1},
    {"Vollplatte", 1, 2},
    {"Einzelteil", 1, 3},
    {"Titel", 2, 1},
    {"Titelsumme", 2, 2},
    {"Freie Position", 3, 1},
    {"Textzeile", 4, 1},
    {"Abschluss: Netto", 0, 1000},
    {"Abschluss: Mwst.", 0, 1001},
    {"Abschluss: Brutto", 0, 1002},
    {"Abschluss: Text", 0, 1003},
    {"Abschluss: Preisgruppen-Summen", 0, 1005},
};

} // namespace

std::span<const RowTypeEntry> RowTypeEntries()
{
    return kRowTypes;
}
