/*
 * Declares the single-part page that is both a QWidget and the IEinzelteilePageView of the
 * CEinzelteilePageController it owns. The controller drives the lists, tree, view radios, search,
 * amount, manual number, picture and save buttons through the overrides. The owner supplies the
 * context, colour scheme and close handler and calls Load and Start. Members are listed in the
 * order the constructor relies on.
 */
#pragma once

#include "plugins/combination/singlepart/EinzelteilePageController.h"
#include "plugins/combination/singlepart/EinzelteilePageView.h"
#include "plugins/combination/ui/ControllerControls.h"

#include <QWidget>

#include <functional>

class CColorButton;
class CColorScheme;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;
class QTreeWidget;

namespace combination {

class CArticleListModel;
class CPictureStatic;
struct PageContext;

// The single-part page 9010 "Katalog-Einzelteile" of the main dialog.
class CDlgSubEinzelteile : public QWidget, public IEinzelteilePageView {
public:
    using CloseHandler = std::function<void(int result)>;
    using Controls = CControllerControls<CEinzelteilePageController>;

    CDlgSubEinzelteile(const PageContext& context, const CColorScheme& scheme, CloseHandler close,
                       QWidget* parent = nullptr);

    // A stored single part to edit, before Start.
    void Load(const std::string& articleNr, double amount, int manualNrFlag, const std::string& manualNr);
    void Start();
    // Gives the owner direct access to the page's controller.
    CEinzelteilePageController& Controller() { return m_controller; }

    // IEinzelteilePageView
    void SetListCount(int count) override;
    int GetListSelection() const override;
    void SelectListRow(int row) override;
    void SetFolderListCount(int count) override;
    int GetFolderListSelection() const override;
    void SelectFolderListRow(int row) override;
    void ApplyColumnWidths() override;
    void SetFolders(const std::vector<ArticleFolder>& folders) override;
    int GetSelectedFolder() const override;
    void SelectFolder(int folder) override;
    int GetView() const override;
    void SetView(int view) override;
    void ShowView(int view) override;
    std::string GetSearchText() const override;
    void FocusSearchText() override;
    std::string GetAmount() const override;
    void SetAmount(const std::string& text) override;
    bool IsManualNrChecked() const override;
    void SetManualNrChecked(bool checked) override;
    std::string GetManualNr() const override;
    void SetManualNr(const std::string& text) override;
    void EnableManualNr(bool enabled) override;
    void HidePicture() override;
    bool SetPicture(std::string_view bytes, int type) override;
    void SetPlaceholderPicture(const std::filesystem::path& file) override;
    void ShowPicture(const std::string& note) override;
    void SetReplacing(const std::string& saveText) override;
    void Close(int result) override;

private:
    QTreeView* NewArticleList(CArticleListModel* model, const char* name);
    QWidget* MakeSidePanel();
    QLayout* MakeBottomRow();
    // Selects a row as the logic does: scrolled into view and focused, without counting as the user's choice.
    void SelectRow(QTreeView& list, int row);

    // Held by reference, so the context must outlive the page.
    const PageContext& m_context;
    const CColorScheme& m_scheme;
    CloseHandler m_close;
    // True while the page changes a selection itself; every selection handler checks it. Declared
    // before the lists so it is already false when NewArticleList connects them.
    bool m_settingSelection = false;
    Controls m_controls;

    // Models created with the page as parent; they call back into m_controller for row contents.
    CArticleListModel* m_listModel;
    CArticleListModel* m_folderModel;
    // Built from the models above, so declared after them.
    QTreeView* m_list;
    QTreeWidget* m_tree;
    QTreeView* m_folderList;
    // Created by MakeSidePanel and MakeBottomRow in the constructor body; nullptr before.
    QRadioButton* m_struktur = nullptr;
    QRadioButton* m_liste = nullptr;
    QGroupBox* m_searchGroup = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_strukturNote = nullptr;
    CPictureStatic* m_picture = nullptr;
    QLabel* m_pictureNote = nullptr;
    QLineEdit* m_amount = nullptr;
    QCheckBox* m_manualNrFlag = nullptr;
    QLineEdit* m_manualNr = nullptr;
    CColorButton* m_save = nullptr;
    CColorButton* m_saveNew = nullptr;
    // Declared last so it is constructed after every widget and model and receives a complete
    // view.
    CEinzelteilePageController m_controller;
};

} // namespace combination
