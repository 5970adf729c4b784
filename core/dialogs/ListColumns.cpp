/*
 * Joins a column's string-table title with its literal suffix.
 */
#include "core/dialogs/ListColumns.h"

#include "core/strings/MainStrings.h"

std::string ColumnTitle(const ListColumn& column)
{
    return LoadMainString(column.TitleId) + column.TitleSuffix;
}
