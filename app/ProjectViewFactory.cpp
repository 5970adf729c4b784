/*
 * Builds the list view for a new project window, handing it the document and the application's
 * plug-ins, registry, settings, discounts, colour scheme and pictures.
 */
#include "app/ProjectViewFactory.h"

#include "app/PlavoraExeApp.h"
#include "app/listview/PlavoraExeView.h"

ProjectView* CreateProjectView(CPlavoraExeDoc& document, CPlavoraExeApp& application, QWidget* parent)
{
    return new CPlavoraExeView(document,
                               {application.PlugIns(), application.Registry(), application.Settings(),
                                application.Discounts(), application.ColorScheme(), application.Pictures()},
                               parent);
}
