#pragma once

// The main program running on a copy of the built program folder, with its edition library, plug-ins and demo
// data, for tests that drive it as a user would: its project dialogs answer from the test, the plug-ins'
// dialogs are played by a DialogScript.

#include "app/AppDialogs.h"
#include "app/ChildFrame.h"
#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/listview/PlavoraExeView.h"
#include "app/tests/MenuChoice.h"
#include "app/tests/ProgramCopy.h"
#include "core/document/PlavoraExeDoc.h"
#include "platform/Messages.h"
#include "platform/QtText.h"
#include "plugins/common/tests/DialogScript.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The main program's own dialogs: a new project at the start, a file name to save as, nothing else shown.
struct TestAppDialogs : AppDialogs {
    int ShowStartScreen(const CEditionResources&) override { return 10; } // a new project
    bool EditPriceSettings(CDiscountSettings&) override { return false; }
    bool EditAddresses(CProgramSettings&) override { return false; }
    bool EditDefaults(CProgramSettings&) override { return false; }
    void EditForms() override {}
    std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path&) override { return std::nullopt; }
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path&, const std::string&) override
    {
        return saveAs;
    }
    bool EditProjectInfo(CProjectData&) override { return true; }
    bool ChoosePriceDisplay(int&, bool&) override { return false; }
    void ShowProjectParts(const UnitDataArray&, bool) override {}

    std::optional<std::filesystem::path> saveAs;
};

class RunningProgram : public ::testing::Test {
protected:
    // A copy of the built program folder with the edition library, the plug-ins and the demo data.
    static std::filesystem::path ProgramCopy()
    {
        QStandardPaths::setTestModeEnabled(true);
        return CopyProgramFolder();
    }

    void Start()
    {
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.Documents()->ActiveFrame(), nullptr);
        FindView();
    }
    void FindView()
    {
        view = dynamic_cast<CPlavoraExeView*>(&app.Documents()->ActiveFrame()->View());
        ASSERT_NE(view, nullptr);
        document = app.Documents()->ActiveDocument();
    }

    QAbstractItemView& List() const { return *view->findChild<QAbstractItemView*>(QStringLiteral("List1035")); }
    int RowCount() const { return List().model()->rowCount(); }
    QString Text(int row, int column) const { return List().model()->index(row, column).data().toString(); }
    QPushButton& Button(int id) const
    {
        return *view->findChild<QPushButton*>(QStringLiteral("Button") + QString::number(id));
    }
    QString Total() const { return view->findChild<QLineEdit*>(QStringLiteral("Edit1044"))->text(); }

    // Each row as "number|description|total", "-" for an empty row.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < RowCount(); ++i) {
            const QString row = Text(i, 1) + "|" + Text(i, 2) + "|" + Text(i, 6);
            rows.push_back(row == QStringLiteral("||") ? "-" : platform::ToAnsi(row));
        }
        return rows;
    }

    void SelectRows(const std::vector<int>& rows)
    {
        List().clearSelection();
        for (const int row : rows)
            List().selectionModel()->select(List().model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::vector<std::string> PositionBytes() const
    {
        std::vector<std::string> blobs;
        for (const PositionEntry& entry : document->ProjectData().GetPositions())
            blobs.emplace_back(reinterpret_cast<const char*>(entry.Data.GetData()),
                               static_cast<std::size_t>(entry.Data.GetSize()));
        return blobs;
    }

    platform::ScriptedMessages messages;
    DialogScript script; // makes the QApplication
    std::filesystem::path folder = ProgramCopy();
    TestAppDialogs dialogs;
    CPlavoraExeApp app{folder, "PlavoraExe", dialogs};
    CPlavoraExeView* view = nullptr;
    CPlavoraExeDoc* document = nullptr;
};
