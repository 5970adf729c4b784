/*
 * Benchmarks printing a generated project onto an in-memory A4 PDF at 600 dpi, with the setup
 * sized by the benchmark argument (1000, 2000, 4000). The setup and data builder are made once
 * outside the timed loop. Each iteration creates a fresh buffer, writer and print job, lays out
 * the rows and prints them. The counters report the page count of the last iteration and the time
 * per page.
 */
#include "core/printdata/PrintDataBuilder.h"
#include "output/print/PrintJob.h"
#include "output/print/tests/PrintBenchSetup.h"
#include "output/ui/ProjectPrinter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// Printing the benchmark project of the print job to a PDF in memory: the time per page should not grow with
// the number of pages.
void PrintToPdf(benchmark::State& state)
{
    // A QGuiApplication keeps references to argc and argv, so they need static storage. The static
    // application is constructed once and shared by all three benchmark arguments.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // The offscreen platform lets the application start without a display. It must be set before
    // the first QGuiApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);

    PrintBenchSetup setup(static_cast<int>(state.range(0)));
    const CPrintDataBuilder builder(setup.project, setup.discounts);
    int pages = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        CPrintJob job(setup.printTemplate, builder, setup.sources, setup.form, "01.02.2024");
        job.BuildRows();
        PrintJobOnDevice(job, writer);
        // Every iteration prints the same job, so keeping only the last count is enough.
        pages = job.PageCount();
    }
    state.counters["pages"] = pages;
    // An iteration-invariant rate multiplies pages by the iteration count and divides by the
    // elapsed time. kInvert turns that pages-per-second figure into time per page.
    state.counters["ms_per_page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(PrintToPdf)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
