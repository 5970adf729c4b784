/*
 * Creates each project view as a PositionListPlaceholder under the given parent; the application
 * argument is not used.
 */
#include "core/ui/ProjectViewFactory.h"

#include "core/ui/PositionListPlaceholder.h"

ProjectView* CreateProjectView(CPlavoraExeDoc& document, CPlavoraExeApp&, QWidget* parent)
{
    return new PositionListPlaceholder(document, parent);
}
