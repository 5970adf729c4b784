/*
 * Gives each page test a combination plug-in wired to a test host: the pages catalogue opened from
 * bytes, function calls aimed at the host's table and appended at target 0, and two host functions
 * registered with the shared registry. Members are built in declaration order, so the string table
 * comes before the catalogue, and the catalogue and external prices come before the function
 * object and page context that take them. ReadSaved and Shown let tests inspect what the host
 * stored and which messages appeared.
 */
#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/app/KombinationDefaults.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/tests/ModelCatalog.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/tests/TestHost.h"

#include "platform/CodePage.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

// The page tests' plug-in: the pages catalogue, a test host that also answers the price display mode, list
// prices (host prices are ten times the list price) and scripted message boxes.
class PagesFixture : public ::testing::Test {
protected:
    PagesFixture()
    {
        katalog.GetFile().OpenBytes(PagesCatalogBytes());
        exe.Context.Host = host.Table();
        exe.Context.SetTarget(SaveMode::Append, 0);
        // The mode is a process-wide static, so each fixture resets it to 1 and a test that
        // changes it cannot leak into the next one.
        PriceMode() = 1;
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr,
                                          HostFunction::PriceModeAccess, &AnswerPriceMode);
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetUnitPrice,
                                          &TenfoldUnitPrice);
    }

    static int& PriceMode()
    {
        static int mode = 1;
        return mode;
    }

    static int AnswerPriceMode(ExeArg request, ExeArg mode, ExeArg, ExeArg)
    {
        // Only request 1, reading the mode, is answered: it writes the current PriceMode through
        // the mode argument, and any other request reports an error.
        if (request != 1)
            return ExeResult::Error;
        *ExeArgPointer<int>(mode) = PriceMode();
        return ExeResult::Done;
    }

    const combination::CFileHersteller& Catalog() const { return katalog.GetFile(); }

    // A position that the host holds, taken apart.
    struct SavedPosition {
        PositionHeader Header;
        PositionCommon Common;
        UnitDataArray Units;
    };
    SavedPosition ReadSaved(std::size_t index)
    {
        SavedPosition saved;
        CMemStream bytes;
        // at() throws std::out_of_range for an index past the stored positions.
        const std::string& blob = host.Positions.at(index).Bytes;
        bytes.Write(blob.data(), blob.size());
        // Writing leaves the stream at its end, so it must be rewound before the blob is read
        // back.
        bytes.SeekToBegin();
        EXPECT_EQ(CPositionData::ReadPositionBlob(bytes, &saved.Header, &saved.Common, nullptr, &saved.Units), 1);
        return saved;
    }

    // The texts of the messages shown so far, in order, as UTF-8 so that tests can write them as they read.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const std::string& text : messages.ShownTexts())
            texts.push_back(platform::Utf8FromAnsi(text));
        return texts;
    }

    CTestHost host;
    platform::ScriptedMessages messages;
    platform::StringTable strings = combination::MakePlavoraStrings();
    combination::CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    combination::CExeFunctions exe{katalog, externalPrices, strings};
    combination::CUserSettings settings{strings};
    combination::KombinationDefaults defaults{11, 11, combination::Vertical, 2};
    combination::PageContext context{katalog, strings, exe, defaults, settings, {}};
};
