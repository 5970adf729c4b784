#include "xls/workbook/XlsWorkbook.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// 65,000 cells in 6,500 rows of ten columns, as an export of a project writes them: number, amount, unit,
// a description from a few hundred different texts, prices. The same cells as xlwt_65000_cells.py.
void Fill65000Cells(CXlsWorkbook& book)
{
    book.New(1);
    CXlsWorksheet& sheet = book.GetWorksheet(0);
    for (int row = 0; row < 6500; ++row) {
        sheet.Cell(row, 0)->SetString(std::to_string(row / 100 + 1) + "." + std::to_string(row % 100 + 1));
        sheet.Cell(row, 1)->SetDouble(row % 7 + 1);
        sheet.Cell(row, 2)->SetString("Stk.");
        sheet.Cell(row, 3)->SetString("Steckdose mit Klappdeckel " + std::to_string(row % 300));
        sheet.Cell(row, 4)->SetString("Hersteller " + std::to_string(row % 5));
        sheet.Cell(row, 5)->SetString("ART-" + std::to_string(1000 + row % 900));
        sheet.Cell(row, 6)->SetDouble(12.5 + row % 50);
        sheet.Cell(row, 7)->SetDouble((12.5 + row % 50) * (row % 7 + 1));
        sheet.Cell(row, 8)->SetDouble(1.0 / (row + 3));
        sheet.Cell(row, 9)->SetString(row % 2 ? "RG1" : "RG2");
    }
}

} // namespace

// Filled, and saved as a file in the folder: the temporary folder on disk, where the atomic write's sync to
// the disk costs as much as the rest, or the memory file system, where it costs nothing.
static void BM_Write65000Cells(benchmark::State& state, const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        state.SkipWithError("no such folder");
        return;
    }
    const std::filesystem::path file = folder / ("xls-bench-" + std::to_string(::getpid()) + ".xls");
    for (auto _ : state) {
        CXlsWorkbook book;
        Fill65000Cells(book);
        if (!book.SaveAs(file))
            state.SkipWithError("the file could not be written");
    }
    std::filesystem::remove(file, error);
}
BENCHMARK_CAPTURE(BM_Write65000Cells, disk, std::filesystem::temp_directory_path())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write65000Cells, memory_file_system, std::filesystem::path("/dev/shm"))
    ->Unit(benchmark::kMillisecond);

// Filled, and the stream built in memory: the writer's own work, without the file system's.
static void BM_Stream65000Cells(benchmark::State& state)
{
    for (auto _ : state) {
        CXlsWorkbook book;
        Fill65000Cells(book);
        benchmark::DoNotOptimize(book.StreamBytes());
    }
}
BENCHMARK(BM_Stream65000Cells)->Unit(benchmark::kMillisecond);
