#pragma once

#include "plugins/combination/catalog/CatalogRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace combination {

class CFileHersteller;

// A folder of the single-part page's structure tree.
struct ArticleFolder {
    int Parent = -1;        // index of the folder it hangs under; -1 the tree's root
    std::string Label;
    std::int32_t Value = 0; // offset of its list of article record offsets; 0 none
    bool HoldsParts() const { return Value != 0; }
};

// The folders of the catalogue's article tree, in tree order: each node hangs under the last folder taken at
// the level above (the top level under the root); a node without such a folder is left out.
std::vector<ArticleFolder> BuildArticleFolders(const std::vector<TreeNode>& tree);

// The article record offsets that a folder lists; none for a folder without parts.
std::vector<std::int32_t> FolderArticles(const CFileHersteller& catalog, const ArticleFolder& folder);

} // namespace combination
