#pragma once

class CDiscountSettings;
class CFunctionRegistry;
class CMemStream;
class CPlavoraExeDoc;
class CProgramSettings;
class CProjectData;
class ProjectDialogs;

// What a project document needs of the application object.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual const CProgramSettings& ProgramSettings() const = 0;
    virtual const CDiscountSettings& DiscountSettings() const = 0;
    // The registry through which renumbering has positions rebuilt by their plug-ins.
    virtual const CFunctionRegistry& Registry() const = 0;
    virtual ProjectDialogs& Dialogs() = 0;
    // The document being opened, on which the host functions act while its plug-ins rebuild its positions;
    // null again afterwards.
    virtual void SetLoadingDocument(CPlavoraExeDoc* document) = 0;
    // Converts a project file of the previous program version that is being opened (the stream standing after
    // the file's first int) into the project; returns as the project file reader does.
    virtual int ConvertLegacyProject(CMemStream& stream, CProjectData& project) = 0;
};
