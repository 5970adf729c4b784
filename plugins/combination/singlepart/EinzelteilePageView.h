#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace combination {

struct ArticleFolder;

// The two views of the single-part page, as the radio buttons "Struktur" and "Liste" number them.
namespace EinzelteileView {
inline constexpr int Struktur = 0; // the folder tree with the list of the selected folder
inline constexpr int Liste = 1;    // every catalogue article, with the search
} // namespace EinzelteileView

// The controls of the single-part page "Katalog-Einzelteile" as its logic drives them. Texts are
// Windows-1252. Nothing that the logic sets counts as a change by the user.
class IEinzelteilePageView {
public:
    virtual ~IEinzelteilePageView() = default;

    // The article lists ask the page's logic for their rows. Selecting a row from here also scrolls it into
    // view and gives it the focus; -1 means no selection.
    virtual void SetListCount(int count) = 0;
    virtual int GetListSelection() const = 0;
    virtual void SelectListRow(int row) = 0;
    virtual void SetFolderListCount(int count) = 0;
    virtual int GetFolderListSelection() const = 0;
    virtual void SelectFolderListRow(int row) = 0;
    // Sets the columns of both lists to the widths of the settings.
    virtual void ApplyColumnWidths() = 0;

    // The structure tree: its folders in tree order, and the selected one (an index of them, -1 none).
    virtual void SetFolders(const std::vector<ArticleFolder>& folders) = 0;
    virtual int GetSelectedFolder() const = 0;
    virtual void SelectFolder(int folder) = 0;

    // The radio buttons, and the controls of a view: "Liste" shows the list and the search, "Struktur" the
    // tree, the folder's list and the note that the structure is incomplete.
    virtual int GetView() const = 0;
    virtual void SetView(int view) = 0;
    virtual void ShowView(int view) = 0;

    virtual std::string GetSearchText() const = 0;
    // Gives the search text the focus with all of it selected.
    virtual void FocusSearchText() = 0;

    virtual std::string GetAmount() const = 0;
    virtual void SetAmount(const std::string& text) = 0;
    // "Pos-Nr. manuell:" and its number, which is enabled only while the box is checked.
    virtual bool IsManualNrChecked() const = 0;
    virtual void SetManualNrChecked(bool checked) = 0;
    virtual std::string GetManualNr() const = 0;
    virtual void SetManualNr(const std::string& text) = 0;
    virtual void EnableManualNr(bool enabled) = 0;

    // The article's picture and its note. Setting a picture decodes it and fits it to the control; false when
    // it cannot be decoded. Nothing is shown until ShowPicture.
    virtual void HidePicture() = 0;
    virtual bool SetPicture(std::string_view bytes, int type) = 0;
    virtual void SetPlaceholderPicture(const std::filesystem::path& file) = 0;
    virtual void ShowPicture(const std::string& note) = 0;

    // While a stored position is edited, "Speichern" reads "Ersetzen" and "Speichern + Neu" is hidden.
    virtual void SetReplacing(const std::string& saveText) = 0;
    // Closes the main dialog: 1 saved, 2 cancelled.
    virtual void Close(int result) = 0;
};

} // namespace combination
