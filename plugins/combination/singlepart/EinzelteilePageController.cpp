/*
 * Runs the single-part page, where one catalogue article is picked and saved as a position with an
 * amount and, optionally, a manual number. Articles are picked in one of two views: the list of
 * all articles, addressed by index, or the structure of folders, whose lists hold record offsets.
 * SelectedArticle turns either selection into an article index. Load, when used, must precede
 * Start and switches the page to editing a position. Start builds the folders once,
 * m_folderArticles holds the offsets of the folder shown, and Suche and Weiter share
 * m_nextSearchStart.
 */
#include "plugins/combination/singlepart/EinzelteilePageController.h"

#include "core/strings/FormatText.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/messages/SaveAmount.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/singlepart/EinzelteilePageView.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <algorithm>
#include <optional>

namespace combination {

namespace {

// Results handed to Close: kSaved after a successful save, kCancelled on Abbrechen.
constexpr int kSaved = 1;
constexpr int kCancelled = 2;

} // namespace

CEinzelteilePageController::CEinzelteilePageController(const CKatalog& katalog, CExeFunctions& exe,
                                                       const platform::StringTable& strings,
                                                       IEinzelteilePageView& view)
    : m_katalog(katalog), m_exe(exe), m_strings(strings), m_view(view)
{
}

// Only stores the position's values; Start applies them, and this is the only place that sets
// m_editing.
void CEinzelteilePageController::Load(const std::string& articleNr, double amount, int manualNrFlag,
                                      const std::string& manualNr)
{
    m_editing = true;
    m_articleNr = articleNr;
    m_amount = amount;
    m_manualNrFlag = manualNrFlag;
    m_manualNr = manualNr;
}

void CEinzelteilePageController::Start()
{
    const CFileHersteller& catalog = m_katalog.GetFile();
    if (m_exe.Context.SaveMode == SaveMode::Replace)
        m_view.SetReplacing(m_strings.Get(PlavoraString::Replace));
    m_view.SetListCount(catalog.GetArticleCount());
    // The folder list stays empty until a folder is chosen.
    m_view.SetFolderListCount(0);
    m_folders = BuildArticleFolders(catalog.GetArticleTree());
    m_view.SetFolders(m_folders);
    m_view.HidePicture();

    if (m_editing) {
        m_shownView = EinzelteileView::Liste;
        // An empty or unknown article number is reported, but the amount and manual number below
        // are still filled in.
        if (m_articleNr.empty()) {
            PlavoraError(__FILE_NAME__, __LINE__);
        } else if (const int index = catalog.FindArticle(m_articleNr); index >= 0) {
            SelectInList(index);
        } else {
            PlavoraMessage(FormatText(m_strings.Get(PlavoraString::ArticleNotFound), m_articleNr));
        }
        // The amount is shown with no decimals.
        m_view.SetAmount(platform::FormatFixed(m_amount, 0));
        if (m_manualNrFlag != 0) {
            m_view.SetManualNrChecked(true);
            m_view.SetManualNr(m_manualNr);
        }
    } else {
        m_shownView = EinzelteileView::Struktur;
        m_view.SetAmount("1");
        // A new position takes the context's preset number only when the preset flag is set.
        if (m_exe.Context.PresetFlag != 0) {
            m_view.SetManualNrChecked(true);
            m_view.SetManualNr(m_exe.Context.PresetNumber);
        }
    }
    // m_shownView is what SelectedArticle and the handlers read later.
    m_view.SetView(m_shownView);
    m_view.ShowView(m_shownView);
    m_view.ApplyColumnWidths();
    // The number field is enabled to match the box, whichever branch set it.
    m_view.EnableManualNr(m_view.IsManualNrChecked());
}

ArticleRow CEinzelteilePageController::ListRow(int row) const
{
    return CatalogArticleRow(m_exe, m_katalog, m_strings, row);
}

ArticleRow CEinzelteilePageController::FolderListRow(int row) const
{
    // Offset 0 reads no article: a row past the folder's list shows the failure.
    const std::int32_t offset =
        row >= 0 && static_cast<std::size_t>(row) < m_folderArticles.size() ? m_folderArticles[row] : 0;
    return FolderArticleRow(m_exe, m_strings, offset);
}

int CEinzelteilePageController::SelectedArticle(int view) const
{
    // A list row is the article index itself, checked against the article count. A folder row is
    // mapped through its record offset to an index. Either view gives −1 when nothing valid is
    // selected.
    if (view == EinzelteileView::Liste) {
        const int row = m_view.GetListSelection();
        return row >= 0 && row < m_katalog.GetFile().GetArticleCount() ? row : -1;
    }
    const int row = m_view.GetFolderListSelection();
    if (row < 0 || static_cast<std::size_t>(row) >= m_folderArticles.size())
        return -1;
    return m_katalog.GetFile().GetArticleIndex(m_folderArticles[static_cast<std::size_t>(row)]);
}

void CEinzelteilePageController::ShowArticlePicture()
{
    PricedArticle article;
    const int index = SelectedArticle(m_shownView);
    // A failed read returns before HidePicture, so the previous picture stays shown.
    if (index < 0 || m_exe.ReadArticle(false, index, 0, article) != 0)
        return;
    m_view.HidePicture();
    const ArticlePicture picture = m_katalog.GetPicture(article.Article.ArticleNr);
    std::string note;
    // The real picture is used only when bytes exist and the view accepts them; otherwise the
    // placeholder is shown. A note appears only with a real picture and a nonzero deviation string
    // id.
    if (!picture.Bytes.empty() && m_view.SetPicture(picture.Bytes, picture.Type)) {
        if (const int deviation = DeviationNote(picture.DeviationCode); deviation != 0)
            note = m_strings.Get(PlavoraString::Picture) + ": " + m_strings.Get(deviation);
    } else {
        m_view.SetPlaceholderPicture(m_katalog.GetPlaceholderPath());
    }
    m_view.ShowPicture(note);
}

void CEinzelteilePageController::FillFolderList(int folder)
{
    m_view.HidePicture();
    m_view.SetFolderListCount(0);
    m_folderArticles.clear();
    // An index out of range, such as −1 when no folder is selected, leaves the list empty.
    if (folder >= 0 && static_cast<std::size_t>(folder) < m_folders.size())
        m_folderArticles = FolderArticles(m_katalog.GetFile(), m_folders[static_cast<std::size_t>(folder)]);
    m_view.SetFolderListCount(static_cast<int>(m_folderArticles.size()));
    m_view.ApplyColumnWidths();
}

void CEinzelteilePageController::SelectInList(int index)
{
    m_view.SelectListRow(index);
    ShowArticlePicture();
}

void CEinzelteilePageController::SelectInFolders(int index)
{
    // Every folder's list is read in order until one holds the article's offset, and the first
    // such folder wins. An article in no folder leaves the structure view unchanged. The row is
    // selected only after FillFolderList, which resets the list.
    const std::int32_t offset = m_katalog.GetFile().GetArticleOffset(index);
    for (std::size_t folder = 0; folder < m_folders.size(); ++folder) {
        const std::vector<std::int32_t> articles = FolderArticles(m_katalog.GetFile(), m_folders[folder]);
        const auto found = std::find(articles.begin(), articles.end(), offset);
        if (found == articles.end())
            continue;
        m_view.SelectFolder(static_cast<int>(folder));
        FillFolderList(static_cast<int>(folder));
        m_view.SelectFolderListRow(static_cast<int>(found - articles.begin()));
        ShowArticlePicture();
        return;
    }
}

void CEinzelteilePageController::OnViewClicked()
{
    // The selection is read in the view being left, before m_shownView changes, so the article
    // picked there is carried into the new view.
    const int article = SelectedArticle(m_shownView);
    m_shownView = m_view.GetView();
    m_view.ShowView(m_shownView);
    if (article < 0)
        return;
    if (m_shownView == EinzelteileView::Liste)
        SelectInList(article);
    else
        SelectInFolders(article);
}

void CEinzelteilePageController::OnFolderSelected()
{
    FillFolderList(m_view.GetSelectedFolder());
}

void CEinzelteilePageController::OnArticleSelected()
{
    ShowArticlePicture();
}

void CEinzelteilePageController::OnSuche()
{
    Search(0);
}

void CEinzelteilePageController::OnWeiter()
{
    Search(m_nextSearchStart);
}

void CEinzelteilePageController::Search(int start)
{
    const int hit = m_katalog.GetFile().SearchArticle(m_view.GetSearchText(), start);
    if (hit < 0) {
        PlavoraMessage(m_strings.Get(PlavoraString::SearchNotFound), platform::MessageButtons::Ok,
                       platform::MessageIcon::Information);
        // The next "Weiter" starts again at the first article, which is searched too.
        m_nextSearchStart = 0;
        return;
    }
    // After a hit at 4, Weiter searches from 5, so the same article is not found again.
    m_nextSearchStart = hit + 1;
    SelectInList(hit);
}

void CEinzelteilePageController::OnManualNrClicked()
{
    m_view.EnableManualNr(m_view.IsManualNrChecked());
}

bool CEinzelteilePageController::Save()
{
    const int article = SelectedArticle(m_view.GetView());
    if (article < 0) {
        PlavoraMessage(m_strings.Get(PlavoraString::NoPartSelected), platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
        return false;
    }
    // When the amount is not accepted, no value comes back and nothing is saved.
    const std::optional<int> amount = AskSaveAmount(m_view.GetAmount(), m_strings);
    if (!amount)
        return false;
    const bool manual = m_view.IsManualNrChecked();
    // Only an answer of 1 counts as saved. The manual number is passed only when its box is
    // checked, and an empty string otherwise.
    return m_exe.SaveCatalogPosition(article, *amount, nullptr, manual ? 1 : 0,
                                     manual ? m_view.GetManualNr() : std::string()) == 1;
}

void CEinzelteilePageController::OnSpeichern()
{
    if (Save())
        m_view.Close(kSaved);
}

void CEinzelteilePageController::OnSpeichernNeu()
{
    // The page stays open. With manual numbering, the next number is fetched so the following save
    // does not repeat the last one.
    if (!Save())
        return;
    if (m_view.IsManualNrChecked()) {
        std::string number;
        m_exe.GetNextNumber(number);
        m_view.SetManualNr(number);
    }
    if (m_shownView == EinzelteileView::Liste)
        m_view.FocusSearchText();
}

void CEinzelteilePageController::OnAbbrechen()
{
    m_view.Close(kCancelled);
}

} // namespace combination
