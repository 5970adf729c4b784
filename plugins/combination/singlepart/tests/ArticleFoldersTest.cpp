/*
 * Checks how the structure tree's nodes become folders and which articles a folder lists. Each
 * node is given as {value, level, label}. A folder's Parent is the index, within the returned
 * folders, of the folder it hangs under, or -1 at level 1.
 */
#include "plugins/combination/singlepart/ArticleFolders.h"
#include "plugins/combination/singlepart/tests/SinglePartFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

TEST(ArticleFoldersTest, EachNodeHangsUnderTheLastFolderOfTheLevelAbove)
{
    // Trace: "A1a" at level 3 hangs under A1 (index 1). "unter A1" also gets 1, because B added no
    // level-2 folder. Nodes with no folder one level up, the first one and the level-0 one, are
    // dropped, so six folders remain.
    const std::vector<TreeNode> tree{
        {0, 2, "ohne Eltern"}, // no folder at level 1 yet: left out
        {0, 1, "A"},
        {40, 2, "A1"},
        {0, 3, "A1a"},
        {0, 1, "B"},
        {0, 3, "unter A1"}, // B has no level-2 folder: the last one taken is A1
        {52, 2, "B1"},
        {0, 0, "Ebene 0"}, // no level -1
    };
    const std::vector<ArticleFolder> folders = BuildArticleFolders(tree);
    struct Expected {
        int parent;
        const char* label;
        std::int32_t value;
    };
    const Expected expected[] = {{-1, "A", 0}, {0, "A1", 40}, {1, "A1a", 0}, {-1, "B", 0}, {1, "unter A1", 0},
                                 {3, "B1", 52}};
    ASSERT_EQ(folders.size(), std::size(expected));
    for (std::size_t i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(folders[i].Parent, expected[i].parent);
        EXPECT_EQ(folders[i].Label, expected[i].label);
        EXPECT_EQ(folders[i].Value, expected[i].value);
        // HoldsParts is true exactly when the node's value is nonzero.
        EXPECT_EQ(folders[i].HoldsParts(), expected[i].value != 0);
    }
}

class ArticleFoldersCatalogTest : public SinglePartFixture {};

// In the fixture catalogue, "Einsätze" (0) lists nothing, "Alle Einsätze" (2) takes AB-* and the
// top-level list "Rahmen" (4) takes CD-*. The results are record offsets, not article indices.
TEST_F(ArticleFoldersCatalogTest, AFolderListsTheRecordOffsetsOfItsArticles)
{
    const CFileHersteller& catalog = katalog.GetFile();
    const std::vector<ArticleFolder> folders = BuildArticleFolders(catalog.GetArticleTree());
    ASSERT_EQ(folders.size(), 5u);
    EXPECT_EQ(folders[4].Label, "Rahmen");
    EXPECT_EQ(folders[4].Parent, -1);
    EXPECT_EQ(FolderArticles(catalog, folders[0]), std::vector<std::int32_t>{});
    EXPECT_EQ(FolderArticles(catalog, folders[2]),
              (std::vector<std::int32_t>{catalog.GetArticleOffset(0), catalog.GetArticleOffset(1)}));
    EXPECT_EQ(FolderArticles(catalog, folders[4]),
              (std::vector<std::int32_t>{catalog.GetArticleOffset(2), catalog.GetArticleOffset(3)}));
}

} // namespace
