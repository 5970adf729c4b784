/*
 * Builds the designer at start-up and forwards the dialog-bar commands. The recent files are
 * loaded, the main window is made, and DesignerDocuments is built on its work area. Then a
 * template is opened or created. The editing state lives here, and DesignerDocuments and the views
 * read it by reference, so a change affects every open template. Zoom and site changes loop over
 * all templates, while the sheet and work-area dialogs act on the active one only.
 */
#include "designer/ui/LayoutorApp.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/ui/DesignerDocuments.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/ProgramIcon.h"
#include "designer/ui/dialogs/AboutDlg.h"
#include "platform/Messages.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QMdiArea>

namespace {

// The designer keeps its settings, its recent files, under MFC's default registry key for applications and
// the program's name.
const char* SettingsOrganization = "Local AppWizard-Generated Applications";
const char* SettingsApplication = "Layoutor";

} // namespace

CLayoutorApp::CLayoutorApp(DesignerDialogs& dialogs, FieldDialogs& fieldDialogs, ShellFileDialogs& fileDialogs)
    : m_dialogs(dialogs), m_fieldDialogs(fieldDialogs), m_fileDialogs(fileDialogs),
      m_recentFiles(QString::fromUtf8(SettingsOrganization), QString::fromUtf8(SettingsApplication))
{
}

CLayoutorApp::~CLayoutorApp()
{
    // The windows go before the main window, which no longer follows them.
    if (m_mainFrame)
        QObject::disconnect(&m_mainFrame->MdiArea(), nullptr, m_mainFrame.get(), nullptr);
    m_documents.reset();
}

bool CLayoutorApp::InitInstance(const QStringList& arguments)
{
    platform::SetDefaultCaption("Layoutor");
    QApplication::setWindowIcon(LayoutorIcon());
    // Loaded before DesignerDocuments is handed the list.
    m_recentFiles.Load();
    m_mainFrame = std::make_unique<CMainFrame>(*this);
    // The documents need the main window's work area, so the main window is created first.
    m_documents = std::make_unique<DesignerDocuments>(m_mainFrame->MdiArea(), m_state, m_fieldDialogs, m_fileDialogs,
                                                      m_recentFiles);
    m_mainFrame->UpdateCommandStates();
    if (arguments.size() > 1) {
        // arguments[0] is the program; only the first argument after it is used. On failure the
        // main window is never shown.
        if (!m_documents->OpenDocumentFile(platform::PathFromQString(arguments[1])))
            return false;
    } else {
        m_documents->OnFileNew();
    }
    m_mainFrame->show();
    m_mainFrame->UpdateCommandStates();
    return true;
}

void CLayoutorApp::SetCurrentSite(Site site)
{
    m_state.CurrentSite = site;
    // Every template is redrawn because all of them share the current site.
    for (CLayoutorDoc* document : m_documents->Documents())
        document->RedrawAllViews();
}

void CLayoutorApp::SetEditMode(EditMode mode)
{
    // Only stored: nothing is redrawn.
    m_state.Mode = mode;
}

void CLayoutorApp::ZoomAllDocuments(double step)
{
    for (CLayoutorDoc* document : m_documents->Documents()) {
        // The step is added to each template's own zoom, so a zoom of 1.0 with a step of 0.25
        // becomes 1.25.
        document->SetZoom(document->Zoom() + step);
        document->UpdateScrollSizesOfAllViews();
        document->RedrawAllViews();
    }
}

void CLayoutorApp::OnSheetSettings()
{
    // Without an active template nothing happens. The dialog gets the shared default font.
    if (CLayoutorDoc* document = m_documents->ActiveDocument())
        document->OnSheetSettings(m_dialogs, m_state.DefaultFont);
}

void CLayoutorApp::OnWorkArea()
{
    if (CLayoutorDoc* document = m_documents->ActiveDocument())
        document->OnWorkArea(m_dialogs, m_state.DefaultFont);
}

void CLayoutorApp::OnAppAbout()
{
    CAboutDlg about(m_mainFrame.get());
    about.exec();
}
