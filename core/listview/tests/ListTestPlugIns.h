#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/hostfunctions/tests/FakeHost.h"
#include "core/listview/tests/MemoryClipboard.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/stream/SharedBytes.h"
#include "platform/Messages.h"

#include <optional>
#include <string>
#include <vector>

// Stand-ins for a project document, the application and the position plug-ins, wired through the program's
// function registry with the real host functions, so that the list's commands run their whole course.
namespace listtest {

struct BlobFields {
    int PlugInTyp = 3;
    int Kind = 1;
    int Flags = 0x01;
    int Status = 1;
    double Price = 1.0;
    double Amount = 1.0;
    std::vector<std::string> Lines{"Position"};
    std::optional<std::string> ManualNr;
    int RangeStart = 0;
    int RangeEnd = 0;
};
CSharedBytes Blob(const BlobFields& fields);
// A free position (type 3) with one description line.
CSharedBytes Free(const std::string& text, double price = 1.0);
CSharedBytes Title(const std::string& text);
// A title sum as the title plug-in writes it before it found its title.
CSharedBytes TitleSum();

// The first description line of a stored position; empty when it cannot be read.
std::string TextOf(const CProjectData& project, std::size_t index);
std::vector<std::string> Texts(const CProjectData& project);

// Whether an internal error of the list view was reported among the messages.
bool ReportedViewError(const platform::ScriptedMessages& messages);

using Document = FakeDocument;
using Application = FakeApplication;

// One call of a plug-in function.
struct PlugInCall {
    int PlugInTyp = 0;
    int FunctionNr = 0;
    int A1 = 0;
    int A2 = 0;
    std::optional<std::string> Preset; // the text a new-position function was given
    std::vector<int> MarkedPositions;   // the positions whose selection flag was set at the call
};

// Free positions (type 3) and titles (type 2), both with number 1. New-position functions add "Neu" (a free
// position carrying the preset as its typed-in number) or a title or title sum through host function 1;
// editing replaces the position with its text followed by " bearbeitet" through host function 2; consent
// is given with ConsentAnswer; a title sum is rebuilt with the text "Summe <number of its index>".
// Everything is registered in the program's registry while the object lives.
class TestPlugIns {
public:
    explicit TestPlugIns(HostDocument& document);
    ~TestPlugIns();
    TestPlugIns(const TestPlugIns&) = delete;
    TestPlugIns& operator=(const TestPlugIns&) = delete;

    const CFunctionRegistry& Registry() const { return ExeRegistry(); }

    HostDocument& Doc;
    Application App;
    std::vector<PlugInCall> Calls;
    std::vector<int> RebuiltTitleSums;
    // Returned by new-position functions instead of adding (-1 means: add and answer 0).
    int NewResult = -1;
    int ConsentAnswer = 3;

private:
    CHostFunctions m_hostFunctions;
};

} // namespace listtest
