/*
 * Marks the document modified, renumbers its project with the given registry, then refreshes all
 * views.
 */
#include "core/dialogs/NumberingChange.h"

#include "core/hostfunctions/HostDocument.h"
#include "core/project/ProjectData.h"

void ApplyNumberingChange(HostDocument& document, const CFunctionRegistry& registry)
{
    document.SetModifiedFlag();
    document.ProjectData().Renumber(0, registry);
    document.RefreshAllViews();
}
