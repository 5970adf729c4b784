#pragma once

#include "plugins/combination/singlepart/ArticleFolders.h"
#include "plugins/combination/singlepart/ArticleRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CExeFunctions;
class CKatalog;
class IEinzelteilePageView;

// The logic of the single-part page: the user finds a catalogue article in the list of all articles (with a
// text search) or in the folders of the structure tree, sees its picture, and saves it as a catalogue single
// part with an amount and, when wanted, a typed-in position number.
class CEinzelteilePageController {
public:
    CEinzelteilePageController(const CKatalog& katalog, CExeFunctions& exe, const platform::StringTable& strings,
                               IEinzelteilePageView& view);

    // A stored single part to edit, before Start.
    void Load(const std::string& articleNr, double amount, int manualNrFlag, const std::string& manualNr);

    // Fills the controls when the page opens.
    void Start();

    // The rows that the two lists show.
    ArticleRow ListRow(int row) const;
    ArticleRow FolderListRow(int row) const;

    // The user's actions.
    void OnViewClicked();
    void OnFolderSelected();
    void OnArticleSelected();
    void OnSuche();
    void OnWeiter();
    void OnManualNrClicked();
    void OnSpeichern();
    void OnSpeichernNeu();
    void OnAbbrechen();

private:
    // The catalogue index of the article selected in a view; -1 for none.
    int SelectedArticle(int view) const;
    // Shows the picture of the selected article with its note; nothing without an article.
    void ShowArticlePicture();
    void FillFolderList(int folder);
    void SelectInList(int index);
    // Selects the first folder that lists the article, its list and the article's row in it.
    void SelectInFolders(int index);
    // Searches from an article index; a hit is selected and the next "Weiter" goes on after it.
    void Search(int start);
    bool Save();

    const CKatalog& m_katalog;
    CExeFunctions& m_exe;
    const platform::StringTable& m_strings;
    IEinzelteilePageView& m_view;

    bool m_editing = false;
    std::string m_articleNr;
    double m_amount = 0;
    int m_manualNrFlag = 0;
    std::string m_manualNr;

    int m_shownView = 0;
    std::vector<ArticleFolder> m_folders;
    std::vector<std::int32_t> m_folderArticles; // the record offsets of the selected folder's rows
    int m_nextSearchStart = 0;
};

} // namespace combination
