/*
 * Turns the catalogue's flat article tree, where each node carries only its level, into folders
 * linked by parent index. It does this by remembering the last folder created at each level.
 * FolderArticles asks the catalogue for a folder's article offsets only when that folder has a
 * list.
 */
#include "plugins/combination/singlepart/ArticleFolders.h"

#include "plugins/combination/catalog/FileHersteller.h"

#include <unordered_map>

namespace combination {

std::vector<ArticleFolder> BuildArticleFolders(const std::vector<TreeNode>& tree)
{
    std::vector<ArticleFolder> folders;
    std::unordered_map<int, int> lastAtLevel; // level -> folder index
    for (const TreeNode& node : tree) {
        int parent = -1;
        // A level 3 node that directly follows a level 1 node is skipped, because no level 2
        // folder exists yet. A skipped node records nothing, so its children hang under an earlier
        // folder of its level, if there is one.
        if (node.Level != 1) {
            const auto above = lastAtLevel.find(node.Level - 1);
            if (above == lastAtLevel.end())
                continue;
            parent = above->second;
        }
        // The index is taken before push_back, so it equals the new folder's position.
        lastAtLevel[node.Level] = static_cast<int>(folders.size());
        folders.push_back({parent, node.Label, node.Value});
    }
    return folders;
}

std::vector<std::int32_t> FolderArticles(const CFileHersteller& catalog, const ArticleFolder& folder)
{
    if (!folder.HoldsParts())
        return {};
    return catalog.ReadIdList(folder.Value);
}

} // namespace combination
