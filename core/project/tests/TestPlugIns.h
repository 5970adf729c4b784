#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/project/ProjectData.h"

#include <cstddef>
#include <string>
#include <vector>

// Stand-ins for the position plug-ins and for the host functions they call back, registered in the
// program's function registry. Plug-in types:
//   2 titles and title sums: function 4 rebuilds a title as it is and a title sum from its title, which it
//     finds by reading back through host function 5 and whose number it asks through host function 9;
//   3 priced positions: function 4 writes a new blob whose first description line tells the number that
//     host function 9 gave for the position;
//   1 fails: function 4 answers 1;
//   4 text lines: nothing registered.
namespace testplugins {

inline constexpr int TitleType = 2;
inline constexpr int PricedType = 3;
inline constexpr int FailingType = 1;
inline constexpr int TextLineType = 4;

// Flags of a title sum as the title plug-in writes it.
inline constexpr int TitleSumFlags = 0x62E;

CSharedBytes TitleBlob(const std::string& text, int level = 0, const char* manualNr = nullptr, int extraFlags = 0);
CSharedBytes TitleSumBlob();
// A title sum as the title plug-in writes it when it finds no title to close: it closes no level.
CSharedBytes UnmatchedTitleSumBlob();
// A priced position of plug-in type 3 (or the given type) that asks to be rebuilt when the numbering changes.
CSharedBytes PricedBlob(const std::string& text, const char* manualNr = nullptr, int plugInTyp = PricedType,
                        int flags = 0x21);
CSharedBytes TextLineBlob(const std::string& text);

struct ReadBack {
    int PlugInTyp = 0;
    int Flags = 0;
    int RangeStart = 0;
    int RangeEnd = 0;
    std::string Text;
};
// Header and common part of a stored position.
ReadBack ReadPosition(const CProjectData& project, std::size_t index);

// One call of a function 4.
struct RefreshCall {
    int PlugInTyp = 0;
    std::size_t Index = 0;
    // What host function 9 answered for the position itself (empty for result 2).
    std::string OwnNumber;
};

// Registers host functions 5 and 9 over the project and the test plug-ins into an empty registry;
// empties the registry again when it goes.
class TestHost {
public:
    explicit TestHost(CProjectData& project);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    const CFunctionRegistry& Registry() const { return ExeRegistry(); }
    const std::vector<RefreshCall>& Calls() const;
    void ClearCalls();
};

} // namespace testplugins
