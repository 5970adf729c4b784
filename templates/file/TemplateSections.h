#pragma once

#include <unordered_map>
#include <vector>

namespace platform {
class IniFile;
}

// The indexes of the numbered sections that a template file holds, each list ascending: what a count of
// section GENERAL or of a row can name beyond elements made of defaults.
struct TemplateSections {
    std::vector<int> Fonts;
    std::vector<int> Site1Objects;
    std::vector<int> Site2Objects;
    std::vector<int> Columns;
    std::vector<int> Rows;
    std::unordered_map<int, std::vector<int>> RowTexts; // by row index
    std::unordered_map<int, std::vector<int>> RowLines;
};

// Walks the file's section names once. A name counts only in the form the readers look it up ("ROW2COLUMN0",
// any letter case), not with a sign or a leading zero.
TemplateSections FindTemplateSections(const platform::IniFile& file);
