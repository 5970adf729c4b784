/*
 * Shared setup for the plug-in's app tests. It provides a temporary folder with a generated
 * catalogue and a settings file, and starts the singleton app from it with FakePlavoraDialogs
 * installed. A test host loads the plug-in when a test calls Load, and Refresh and Edit wrap
 * functions 4 and 2. Because the app outlives each test, TearDown clears its dialogs and restores
 * the combination reader captured at construction.
 */
#pragma once

#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"
#include "plugins/combination/app/PlavoraApp.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/functions/tests/SinglePartBytes.h"
#include "plugins/common/tests/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// The plug-in's dialogs as a test plays them: each records its request and does what the test says, as a
// page that saves would.
class FakePlavoraDialogs : public combination::IPlavoraDialogs {
public:
    // Keeps a copy of the request and of the combination bytes, if there are any, runs the test's
    // action, then answers as accept says. kombinationData is never reset, so it keeps the last
    // combination seen.
    bool RunMainDialog(const combination::MainDialogRequest& request) override
    {
        shown = request;
        if (request.KombinationData != nullptr)
            kombinationData.emplace(reinterpret_cast<const char*>(request.KombinationData->GetBuffer()),
                                    request.KombinationData->GetLength());
        if (onMainDialog)
            onMainDialog();
        return accept;
    }
    void RunChangeProgramColor() override { bulk.push_back(22); }
    void RunChangeFunctions() override { bulk.push_back(23); }
    void RunAcknowledgeChanges() override { bulk.push_back(24); }

    std::optional<combination::MainDialogRequest> shown;
    std::optional<std::string> kombinationData;
    std::function<void()> onMainDialog;
    bool accept = true;
    std::vector<int> bulk;
};

// The plug-in started from a folder with a generated catalogue and loaded by the test host.
class PlavoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteCatalog(kTestCatalog);
        folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n");
        app.Start(folder / "Plavora.so");
        app.Dialogs = &dialogs;
    }
    void TearDown() override
    {
        app.Dialogs = nullptr;
        app.ReadKombination = modelReader;
    }

    void WriteCatalog(const char* description)
    {
        folder.Write("products.dat", testcatalog::ProductsDat(description));
    }
    int Load() { return combination::LoadPlugIn(host.Table()); }

    // Function 4 on bytes: its result and the rebuilt bytes.
    std::pair<int, std::string> Refresh(int index, const std::string& bytes)
    {
        // Function 4 gets the addresses of data and size, and on result 0 it has pointed them at
        // the rebuilt bytes. On any other result they are not read and an empty string is
        // returned.
        ExeArg data = ToExeArg(bytes.data());
        int size = static_cast<int>(bytes.size());
        const int result = host.Call(1, 4, index, ToExeArg(&data), ToExeArg(&size));
        return {result, result == 0 ? std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size))
                                    : std::string()};
    }
    int Edit(int index, const std::string& bytes)
    {
        // Function 2 takes the bytes' address and length directly.
        return host.Call(1, 2, index, ToExeArg(bytes.data()), static_cast<ExeArg>(bytes.size()));
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    CTestHost host;
    FakePlavoraDialogs dialogs;
    combination::CPlavoraApp& app = combination::CPlavoraApp::Instance();
    // Initialised from app, so it must stay declared after app. It holds the reader that was in
    // place before any test replaced it.
    const combination::KombinationReader modelReader = app.ReadKombination;
};
