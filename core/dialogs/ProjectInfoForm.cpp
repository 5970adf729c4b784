/*
 * Copies the project's texts into the dialog form and back, converting the selling level 1 to 3
 * into a radio index 0 to 2 and back again. An out-of-range value on either side is reported and
 * replaced by the first level, so both the dialog and the project always get a valid value.
 */
#include "core/dialogs/ProjectInfoForm.h"

#include "core/project/ProjectData.h"
#include "core/strings/ErrorMessage.h"

namespace {

constexpr int kLevelCount = 3;

} // namespace

ProjectInfoForm LoadProjectInfoForm(const CProjectData& project)
{
    ProjectInfoForm form;
    form.Salutation = project.Salutation;
    form.Name1 = project.Name1;
    form.Name2 = project.Name2;
    form.Street = project.Street;
    form.Zipcode = project.Zipcode;
    form.City = project.City;
    form.ProjectInfo = project.ProjectInfo;
    form.ProjectNr = project.ProjectNr;
    // Example: level 3 gives index 2; level 0 or 4 gives index 0 and a report.
    if (project.SellingLevel >= 1 && project.SellingLevel <= kLevelCount) {
        form.SellingLevelIndex = project.SellingLevel - 1;
    } else {
        form.SellingLevelIndex = 0;
        ErrorMessage("DlgProjektInfo", __LINE__);
    }
    return form;
}

void StoreProjectInfoForm(const ProjectInfoForm& form, CProjectData& project)
{
    project.Salutation = form.Salutation;
    project.Name1 = form.Name1;
    project.Name2 = form.Name2;
    project.Street = form.Street;
    project.Zipcode = form.Zipcode;
    project.City = form.City;
    project.ProjectInfo = form.ProjectInfo;
    project.ProjectNr = form.ProjectNr;
    if (form.SellingLevelIndex >= 0 && form.SellingLevelIndex < kLevelCount) {
        project.SellingLevel = form.SellingLevelIndex + 1;
    } else {
        project.SellingLevel = 1;
        ErrorMessage("DlgProjektInfo", __LINE__);
    }
}
