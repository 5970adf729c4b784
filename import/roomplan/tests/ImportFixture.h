/*
 * Test fixture that wires a fake application, its document and a function registry into the host
 * functions. It writes the settings file into a temporary folder and builds the engine on that
 * file and the host. The members are declared in the order the constructor needs them, so
 * application and registry exist before host is built from them.
 */
#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/hostfunctions/tests/FakeHost.h"
#include "core/position/PositionData.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "import/roomplan/RaumplanerImport.h"
#include "import/roomplan/tests/RoomPlanFiles.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <memory>

// The import engine on the settings of RoomPlanFiles.h, adding positions to an active project document
// through the host functions.
class ImportFixture : public ::testing::Test {
protected:
    ImportFixture() : host(application, registry)
    {
        // The document must be active for positions to be added; a test sets Active to null to
        // have every position refused.
        application.Active = &document;
        folder.Write("ImportElektroplus.xml", SettingsXml());
        engine = std::make_unique<CRaumplanerImport>(folder / "ImportElektroplus.xml", host);
    }

    struct Stored {
        PositionHeader Header;
        PositionCommon Common;
    };

    // The position at the index as the project stores it.
    Stored At(std::size_t index) const
    {
        Stored stored;
        const PositionEntry* entry = document.Project.GetPosition(index);
        EXPECT_NE(nullptr, entry);
        // Returning an empty Stored lets the test go on after the failed expectation.
        if (!entry)
            return stored;
        // A stored entry is expected to decode with result 1; the last two parts are not
        // requested.
        EXPECT_EQ(1, CPositionData::ReadPositionBlob(entry->Data, &stored.Header, &stored.Common, nullptr, nullptr));
        return stored;
    }

    std::string TextAt(std::size_t index) const
    {
        const Stored stored = At(index);
        // Returns the first line's text, or a marker that no room name matches when the position
        // has no line.
        return stored.Common.Lines.empty() ? "<no line>" : stored.Common.Lines[0].Text;
    }

    TempFolder folder;
    platform::ScriptedMessages messages;
    CFunctionRegistry registry;
    FakeApplication application;
    FakeDocument document;
    CHostFunctions host;
    std::unique_ptr<CRaumplanerImport> engine;
};
