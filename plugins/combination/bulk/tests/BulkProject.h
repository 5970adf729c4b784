#pragma once

#include "core/stream/MemStream.h"
#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/tests/ModelCatalog.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// One slot of a stored combination as KombinationData holds it.
struct StoredSegment {
    std::int32_t Device = 0;
    std::int32_t Extras = 0;
    std::vector<std::int32_t> Properties;

    bool operator==(const StoredSegment&) const = default;
};

// A stored combination or complete device, written and read byte by byte after the KombinationData table.
struct StoredKombination {
    int Kind = 1;
    int Orientation = 0; // the byte: 0 vertical
    std::int32_t InsertProgramme = 11;
    std::int32_t FrameProgramme = 11;
    std::vector<StoredSegment> Segments; // the frame slot, then the gangs

    std::string Bytes() const
    {
        ByteBuilder bytes;
        bytes.Int(1).Byte(Kind).Byte(Orientation).Int(InsertProgramme).Int(FrameProgramme);
        bytes.Byte(static_cast<int>(Segments.size()) - 1);
        for (const StoredSegment& segment : Segments) {
            bytes.Int(segment.Device).Int(segment.Extras).Byte(static_cast<int>(segment.Properties.size()));
            for (const std::int32_t property : segment.Properties)
                bytes.Int(property);
        }
        return bytes.Bytes();
    }

    static StoredKombination Read(const std::string& data)
    {
        StoredKombination stored;
        std::size_t at = 0;
        const auto byte = [&] { return static_cast<unsigned char>(data.at(at++)); };
        const auto int32 = [&] {
            std::uint32_t value = 0;
            for (int shift = 0; shift < 32; shift += 8)
                value |= std::uint32_t{byte()} << shift;
            return static_cast<std::int32_t>(value);
        };
        EXPECT_EQ(int32(), 1);
        stored.Kind = byte();
        stored.Orientation = byte();
        stored.InsertProgramme = int32();
        stored.FrameProgramme = int32();
        stored.Segments.resize(std::size_t{byte()} + 1);
        for (StoredSegment& segment : stored.Segments) {
            segment.Device = int32();
            segment.Extras = int32();
            segment.Properties.resize(byte());
            for (std::int32_t& property : segment.Properties)
                property = int32();
        }
        EXPECT_EQ(at, data.size());
        return stored;
    }
};

// A combination position as the plug-in stored it: amount 3 and a typed-in number.
inline std::string KombinationPosition(const StoredKombination& stored)
{
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = 1;
    common.Amount = 3;
    common.Lines = {"alt"};
    common.ManualNrFlag = 1;
    common.ManualNr = "K-7";
    return BlobBytes(1, 1, stored.Kind, stored.Bytes(), common.Bytes());
}

// Positions that no bulk change touches: a title, a catalogue single part, a free position.
inline std::string OtherPosition(int plugInTyp, int kind)
{
    CommonPartBytes common;
    common.Lines = {"fremd"};
    return BlobBytes(plugInTyp, 1, kind, ByteBuilder().Int(1).String("x"), common.Bytes());
}

// What a replaced position holds.
struct SavedPosition {
    PositionHeader Header;
    PositionCommon Common;
    StoredKombination Data;
};

inline SavedPosition ReadSaved(const std::string& bytes)
{
    SavedPosition saved;
    CByteReader privateData;
    EXPECT_TRUE(ReadPositionBytes(bytes.data(), static_cast<int>(bytes.size()), saved.Header, &saved.Common,
                                  &privateData));
    saved.Data = StoredKombination::Read(
        std::string(reinterpret_cast<const char*>(privateData.GetBuffer()), privateData.GetLength()));
    return saved;
}

// The model catalogue and a test host with the combination plug-in's bulk walk over it. No plug-in is
// loaded, so the host's renumbering keeps the bytes that the walk saved.
class BulkProjectTest : public ::testing::Test, protected ModelCatalog {
protected:
    void SetUp() override { exe.Context.Host = host.Table(); }

    // The host calls of one kind: a1 of each.
    std::vector<ExeArg> CallsOf(int function) const
    {
        std::vector<ExeArg> calls;
        for (const CTestHost::HostCall& call : host.Calls)
            if (call.Function == function)
                calls.push_back(call.A1);
        return calls;
    }
    // Every replacement passed the no-refresh flag.
    bool AllReplacementsWithoutRefresh() const
    {
        for (const CTestHost::HostCall& call : host.Calls)
            if (call.Function == HostFunction::ReplacePosition && call.A4 != 1)
                return false;
        return true;
    }
    std::vector<std::string> Texts() const { return messages.ShownTexts(); }

    CTestHost host;
    combination::CBulkChange bulk{katalog, strings, exe};
};
