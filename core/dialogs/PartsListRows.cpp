/*
 * Defines the parts list's five columns; only amount and unit price align right.
 */
#include "core/dialogs/PartsListRows.h"

const std::vector<ListColumn>& PartsListColumns()
{
    static const std::vector<ListColumn> columns{
        {4015, "", true}, {4016}, {4017}, {4009}, {4018, "", true}};
    return columns;
}
