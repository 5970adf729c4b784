// The rules file changefunctions.txt as the function-change dialog reads it: every action and sub-action it
// offers is run over all positions of a generated project on the demo catalogue, against the plug-ins'
// stand-in main program. Afterwards every position must still read, the positions that no rule may touch
// must be as they were, and every combination's data must read again.

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/bulk/ChangeFunctions.h"
#include "plugins/combination/bulk/ChangeRules.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace combination;

// Each file is tried with its first actions and sub-actions, so that an input stays fast.
constexpr std::size_t kMaxActions = 4;
// Together with kMaxActions, this limits one input to at most 16 runs over the whole project.
constexpr std::size_t kMaxSubActions = 4;

// One insert of a generated combination: its device id, extras mask and property values, copied
// into segment i+1 by Kombination.
struct Insert {
    std::int32_t Device;
    std::int32_t Extras;
    std::vector<std::int32_t> Properties;
};

struct Project {
    Project()
    {
        // Messages raised while loading and saving are answered Yes instead of waiting for a user.
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        // Without the demo catalogue no position can be generated, so the fuzzer stops at once
        // instead of running on an empty project.
        if (katalog.Load(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns") != 1)
            std::abort();
        // The exe functions reach the host table through this context, so it must be set before
        // Generate saves anything.
        exe.Context.Host = host.Table();
        Generate();
    }

    // Combinations and complete devices of the demo programmes, between positions of other kinds.
    void Generate()
    {
        Other(PlugInType::Title, PositionKind::Titel);
        // The arguments are the insert programme, the frame programme, the orientation, the
        // frame's extras mask and then the inserts, one per gang.
        Kombination(11, 11, Vertical, 0, {{101, 0, {}}});
        Kombination(11, 12, Vertical, 1, {{101, 1, {}}, {201, 2, {}}});
        Other(PlugInType::Combination, PositionKind::CatalogPart);
        Kombination(12, 12, Horizontal, 0, {{111, 0, {2, 6}}, {102, 0, {}}, {141, 0, {}}});
        // A device id of 0 leaves that segment without a device, which gives combinations with an
        // empty slot.
        Kombination(13, 13, Vertical, 0, {{301, 0, {}}, {0, 0, {}}});
        Kombination(11, 11, Vertical, 0, {{311, 0, {}}, {0, 0, {}}});
        Kombination(21, 21, Vertical, 1, {{101, 0, {}}, {201, 1, {8}}, {401, 0, {}}, {102, 0, {}}, {111, 0, {}}});
        // A frame programme of 0 makes SetWithFrame false, which gives a combination without a
        // frame.
        Kombination(11, 0, Vertical, 0, {{321, 0, {}}});
        Device(11, 50011);
        Other(PlugInType::FreePosition, PositionKind::Single);
        Device(41, 60002);
    }

    void Kombination(std::int32_t insertProgramme, std::int32_t frameProgramme, std::int32_t orientation,
                     std::int32_t frameExtras, const std::vector<Insert>& inserts)
    {
        CKombination kombination(katalog, strings, exe);
        kombination.SetType(PositionKind::Kombination);
        kombination.SetGangs(static_cast<int>(inserts.size()));
        kombination.SetOrientation(orientation);
        kombination.SetInsertProgramme(insertProgramme);
        kombination.SetFrameProgramme(frameProgramme);
        kombination.SetWithFrame(frameProgramme != 0);
        // Segment 0 is the frame, and the inserts fill segments 1 up to the gang count set above.
        kombination.GetSegment(0)->ExtrasMask = frameExtras;
        for (std::size_t i = 0; i < inserts.size(); ++i) {
            CSegment& segment = *kombination.GetSegment(static_cast<int>(i + 1));
            segment.DeviceId = inserts[i].Device;
            segment.ExtrasMask = inserts[i].Extras;
            segment.Properties = inserts[i].Properties;
        }
        Save(kombination);
    }

    void Device(std::int32_t programme, std::int32_t device)
    {
        CKombination kombination(katalog, strings, exe);
        kombination.SetType(PositionKind::CompleteDevice);
        kombination.SetInsertProgramme(programme);
        // A complete device sets a device only in segment 1.
        kombination.GetSegment(1)->DeviceId = device;
        Save(kombination);
    }

    void Save(CKombination& kombination)
    {
        kombination.Evaluate();
        exe.Context.SetTarget(SaveMode::Refresh, 0);
        CMemStream out;
        // Any save result other than 1 aborts, since every run relies on the project holding all
        // its positions.
        if (exe.SaveKombination(kombination, 2.0, 0, &out, 0, "") != 1)
            std::abort();
        // The stream's bytes are copied into a string, so the blob stays valid after out is
        // destroyed.
        blobs.emplace_back(reinterpret_cast<const char*>(out.GetBuffer()), out.GetLength());
    }

    // A position of another type or kind with a one-line common part; RunAndCheck requires its
    // bytes to stay unchanged.
    void Other(int plugInTyp, int kind)
    {
        CommonPartBytes common;
        common.Lines = {"fremd"};
        blobs.push_back(BlobBytes(plugInTyp, 1, kind, ByteBuilder().Int(1).String("x"), common.Bytes()));
    }

    CTestHost host;
    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    CExeFunctions exe{katalog, externalPrices, strings};
    CBulkChange bulk{katalog, strings, exe};
    std::vector<std::string> blobs;
};

bool IsKombination(const PositionHeader& header)
{
    return header.PlugInTyp == PlugInType::Combination &&
           (header.PlugInPositionID == PositionKind::Kombination ||
            header.PlugInPositionID == PositionKind::CompleteDevice);
}

// Each run starts again from the saved blobs, so what one rule set changes never reaches the next
// run.
void RunAndCheck(Project& project, const std::vector<ChangeRule>& rules)
{
    CTestHost& host = project.host;
    host.Positions.clear();
    for (const std::string& blob : project.blobs)
        host.Positions.push_back({blob, {}, false});
    // BulkScope::All applies the rules to every position the host holds.
    ChangeFunctions(project.bulk, BulkScope::All, rules);

    Require(host.Positions.size() == project.blobs.size(), "the project keeps its positions");
    for (std::size_t i = 0; i < host.Positions.size(); ++i) {
        const std::string& bytes = host.Positions[i].Bytes;
        PositionHeader header;
        CByteReader privateData;
        // ReadPositionBytes splits the bytes into the header and the private data; the private
        // data is what a combination reads again below.
        Require(ReadPositionBytes(bytes.data(), static_cast<int>(bytes.size()), header, nullptr, &privateData),
                "every position reads");
        // Only the kinds IsKombination accepts may change. Everything else, including the
        // combination plug-in's catalogue-part position, must match its blob byte for byte.
        if (!IsKombination(header)) {
            Require(bytes == project.blobs[i], "positions of other kinds stay as they were");
            continue;
        }
        // A fresh object over the shared catalogue, strings and exe functions, so the check does
        // not depend on the objects used to generate the positions.
        CKombination reread(project.katalog, project.strings, project.exe);
        Require(reread.ReadData(privateData), "a changed combination reads again");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the catalogue is loaded and the project generated once per fuzzing process rather
    // than once per input.
    static Project project;
    CChangeRulesFile file;
    file.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<ChangeChoice>& actions = file.GetActions();
    // Only the first kMaxActions actions are run, each with at most kMaxSubActions sub-actions; an
    // input that parses to no actions runs nothing.
    for (std::size_t a = 0; a < std::min(actions.size(), kMaxActions); ++a) {
        const std::vector<ChangeChoice> subActions = file.GetSubActions(actions[a].Id);
        for (std::size_t s = 0; s < std::min(subActions.size(), kMaxSubActions); ++s)
            RunAndCheck(project, file.GetRules(actions[a].Id, subActions[s].Id));
    }
    return 0;
}
