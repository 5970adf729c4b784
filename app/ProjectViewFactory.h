#pragma once

class CPlavoraExeApp;
class CPlavoraExeDoc;
class ProjectView;
class QWidget;

// The view that a new project window shows for the document.
ProjectView* CreateProjectView(CPlavoraExeDoc& document, CPlavoraExeApp& application, QWidget* parent);
