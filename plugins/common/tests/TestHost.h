#pragma once

#include "core/host/PlugInInterface.h"

#include <string>
#include <vector>

// A stand-in for the main program in plug-in tests. It registers host functions 1 (add), 2 (replace),
// 4 (marked positions), 5 (position bytes), 6 (renumber with every rebuild), 7 (last index) and 9 (position
// number) in the process's function registry, over a list of positions held as blob bytes, and renumbers after every change like the main program: titles
// open an outline level, title sums close one, positions under 0x400 get no number, each number is stored
// before a position under 0x20 is rebuilt by its plug-in's function 4 once the numbering changed.
// One test host exists at a time; it empties the registry when it is made and when it goes.
class CTestHost {
public:
    struct Position {
        std::string Bytes;
        std::string NumberText;
        bool Changed = false;
    };
    struct HostCall {
        int Function;
        ExeArg A1;
        ExeArg A4;
    };

    CTestHost();
    ~CTestHost();
    CTestHost(const CTestHost&) = delete;
    CTestHost& operator=(const CTestHost&) = delete;

    const ExeInterface* Table() const;

    // Adds a position without a plug-in (as a project file would), then renumbers with every rebuild.
    void Load(const std::vector<std::string>& blobs);
    // Host function 1 as a plug-in calls it: mode 0 appends, 1 inserts before the index.
    int Add(int mode, int index, const std::string& bytes) const;
    // Removes a position as the list view would, then renumbers.
    void Remove(std::size_t index);
    // The walk of the main program; force rebuilds every position. False when a blob cannot be read.
    bool Renumber(bool force);
    // Calls a registered plug-in function through the registry.
    int Call(int plugInTyp, int functionNr, ExeArg a1 = 0, ExeArg a2 = 0, ExeArg a3 = 0, ExeArg a4 = 0) const;

    std::vector<Position> Positions;
    std::vector<HostCall> Calls; // host functions 1, 2, 4 and 6 as they were called
    bool RefuseChanges = false;  // functions 1 and 2 answer 1 and store nothing
    std::vector<int> Selection;  // the marked positions that function 4 reports
    bool RefuseSelection = false; // function 4 answers 1, as without a list view
    bool RefuseUpdate = false;    // function 6 answers 1 and renumbers nothing
    std::string NumberProposal;   // function 9's proposal for a new position; none while empty

private:
    bool m_deleted = false;
};
