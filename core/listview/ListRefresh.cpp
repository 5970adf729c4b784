/*
 * Renumbers the project first, so that every view it then refreshes shows the new numbers.
 */
#include "core/listview/ListRefresh.h"

#include "core/hostfunctions/HostDocument.h"
#include "core/project/ProjectData.h"

void RenumberAndRefresh(HostDocument& document, const CFunctionRegistry& registry)
{
    document.ProjectData().Renumber(0, registry);
    document.RefreshAllViews();
}
