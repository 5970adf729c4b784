/*
 * Builds the program without windows. The process's function registry is emptied, the host
 * functions are registered into it, and the program folder's plug-ins are loaded; destruction
 * unloads them. Older files are converted with tables found through the program settings.
 */
#include "core/document/tests/HeadlessProgram.h"

#include "core/document/PlavoraExeDoc.h"
#include "core/host/FunctionRegistry.h"
#include "import/legacy/LegacyProject.h"
#include "import/legacy/LegacyTables.h"

#include <filesystem>

HeadlessProgram::HeadlessProgram() : m_hostFunctions(*this, ExeRegistry())
{
    // Emptied first so that functions left by an earlier program in the same process do not stay
    // registered.
    ExeRegistry().RemoveAll();
    m_hostFunctions.Register();
    // The edition's folder and file names of the shipped program.
    m_plugIns.LoadAllPlugIns(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns",
                             {"Plavora.so", "Kapstan.so", "Skribo.so", "Falbor.so"});
}

HeadlessProgram::~HeadlessProgram()
{
    m_plugIns.UnloadAllPlugIns();
}

const CFunctionRegistry& HeadlessProgram::Registry() const
{
    return ExeRegistry();
}

void HeadlessProgram::SetLoadingDocument(CPlavoraExeDoc* document)
{
    m_loading = document;
}

int HeadlessProgram::ConvertLegacyProject(CMemStream& stream, CProjectData& project)
{
    return ReadLegacyProject(stream, project, LegacyTablesPath(m_settings));
}

HostDocument* HeadlessProgram::LoadingDocument()
{
    return m_loading;
}

HostDocument* HeadlessProgram::ActiveDocument()
{
    return m_active;
}
