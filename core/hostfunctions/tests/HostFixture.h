/*
 * Shared test setup. It builds position blobs and wires a CHostFunctions instance to a fake
 * application with one active document. Helpers call the functions by number through the registry,
 * read a stored position's first line, and detect the internal-error message. Members are declared
 * so that the registry, application and document exist before host, which holds references to
 * them.
 */
#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/tests/FakeHost.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/stream/MemStream.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A free position (plug-in type 3) with a price; its description line tells it apart.
inline CDataBlock PositionBlob(const std::string& text, int flags = PositionFlags::AmountAndPrice,
                               const char* manualNr = nullptr)
{
    CPositionData record;
    record.SetHeader(PlugInType::FreePosition, 1, 1);
    // The last two arguments carry manualNr: 1 and its text, or 0 and an empty text.
    record.SetData(flags, PositionStatus::Correct, 0, 1.0, 2, 1.0, 0, 0, nullptr, {{text, "", ""}}, nullptr,
                   manualNr ? 1 : 0, manualNr ? manualNr : "");
    CMemStream stream;
    record.WriteBlob(stream, nullptr);
    CDataBlock block;
    // The block gets its own copy of the bytes, because the stream ends on return.
    stream.CopyToBlock(block);
    return block;
}

// The host functions of an application with one active project document, called through the registry as a
// plug-in calls them.
class HostFixture : public testing::Test {
protected:
    HostFixture() : host(application, registry)
    {
        application.Active = &document;
        // Makes this instance the one the entry functions reach.
        host.Register();
    }

    int Call(int function, ExeArg a1 = 0, ExeArg a2 = 0, ExeArg a3 = 0, ExeArg a4 = 0)
    {
        return registry.CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, function, a1, a2, a3, a4);
    }

    int Append(const CDataBlock& blob)
    {
        // Mode 0 appends, and the index argument is not used.
        return Call(HostFunction::AddPosition, 0, 0, ToExeArg(blob.GetData()), blob.GetSize());
    }

    // The first description line of a stored position.
    std::string TextAt(const FakeDocument& of, std::size_t index)
    {
        const PositionEntry* entry = of.Project.GetPosition(index);
        if (!entry)
            return "<none>";
        PositionCommon common;
        if (!CPositionData::ReadPositionBlob(entry->Data, nullptr, &common, nullptr, nullptr) || common.Lines.empty())
            return "<unreadable>";
        return common.Lines[0].Text;
    }

    bool ReportedInternalError() const
    {
        // True only for exactly one shown message that starts with the internal-error prefix
        // naming the host functions' source file.
        return messages.Shown().size() == 1 && messages.Shown()[0].text.rfind("Programmfehler: Datei:PlavoraExe,", 0) == 0;
    }

    platform::ScriptedMessages messages;
    CFunctionRegistry registry;
    FakeApplication application;
    FakeDocument document;
    // Declared last, so it is built after the registry and application it refers to.
    CHostFunctions host;
};
