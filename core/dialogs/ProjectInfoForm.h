#pragma once

#include <string>

class CProjectData;

// What the project-information dialog edits: copies of the project's eight texts and the index of the
// selling-price radio button ("VK 1" to "VK 3").
struct ProjectInfoForm {
    std::string Salutation;
    std::string Name1;
    std::string Name2;
    std::string Street;
    std::string Zipcode;
    std::string City;
    std::string ProjectInfo;
    std::string ProjectNr;
    int SellingLevelIndex = 0;
};

// The project's texts and its level as a radio index; a level other than 1 to 3 selects "VK 1" after an
// internal-error report.
ProjectInfoForm LoadProjectInfoForm(const CProjectData& project);
// Copies the texts back and sets the level from the radio index; an index outside 0 to 2 stores level 1
// after an internal-error report.
void StoreProjectInfoForm(const ProjectInfoForm& form, CProjectData& project);
