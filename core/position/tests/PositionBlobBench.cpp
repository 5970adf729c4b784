/*
 * Times the writer and reader over a project's worth of positions. A combination with four parts
 * and two description lines is written 10,000 times per iteration. One written blob is read 10,000
 * times into outputs that are reused from read to read. Items are counted per position, so the
 * reported rate is positions per second.
 */
#include "core/position/PositionData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"

#include <benchmark/benchmark.h>

#include <vector>

// A project file of 10,000 positions is written and read through the blob writer and reader.

namespace {

constexpr int ProjectPositions = 10000;

CPositionData TypicalCombination()
{
    UnitDataArray units(4);
    for (UnitData& unit : units) {
        unit.Amount = 1;
        unit.Producer = "Givo";
        unit.ArticleNr = "OX 5281";
        unit.EAN = "4099999028108";
        unit.Description = "Schutzkontakt-Steckdose mit Klappdeckel";
        unit.ListPrice = 12.34;
        unit.DiscountGroup = "A1";
        unit.UnitType = UnitCode::Piece;
    }
    CPositionData data;
    data.SetHeader(PlugInType::Combination, 1, PositionKind::Kombination);
    // PartsList in the flags is needed for the four units to be written at all.
    data.SetData(PositionFlags::AmountAndPrice | PositionFlags::PartsList, PositionStatus::Correct, 1, 49.36, 2, 1, 0,
                 UnitCode::Piece, nullptr,
                 {{"Steckdose 2-fach", "Lemra reinweiß", ""}, {"Rahmen 2-fach", "", ""}}, &units, 0, "");
    return data;
}

void WriteProjectBlobs(benchmark::State& state)
{
    const CPositionData data = TypicalCombination();
    CMemStream privateData;
    // 20 ints give 80 bytes of private data per blob.
    for (int i = 0; i < 20; ++i)
        privateData.WriteInt(i);
    CMemStream blob;
    std::vector<CDataBlock> blocks(ProjectPositions);
    for (auto _ : state) {
        for (CDataBlock& block : blocks) {
            // One stream serves every write because WriteBlob empties it first; each result is
            // copied into its own block.
            data.WriteBlob(blob, &privateData);
            blob.CopyToBlock(block);
        }
    }
    state.SetItemsProcessed(state.iterations() * ProjectPositions);
}

void ReadProjectBlobs(benchmark::State& state)
{
    CMemStream blob;
    TypicalCombination().WriteBlob(blob, nullptr);
    CDataBlock block;
    blob.CopyToBlock(block);
    // Copies of one block, so every read sees the same bytes.
    const std::vector<CDataBlock> blocks(ProjectPositions, block);
    CMemStream in;
    PositionHeader header;
    PositionCommon common;
    UnitDataArray units;
    for (auto _ : state) {
        for (const CDataBlock& stored : blocks) {
            in.LoadFromBlock(stored);
            // The same outputs are refilled on every read. DoNotOptimize keeps the result in use
            // so the read is not dropped.
            benchmark::DoNotOptimize(CPositionData::ReadPositionBlob(in, &header, &common, nullptr, &units));
        }
    }
    state.SetItemsProcessed(state.iterations() * ProjectPositions);
}

} // namespace

BENCHMARK(WriteProjectBlobs)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadProjectBlobs)->Unit(benchmark::kMillisecond);
