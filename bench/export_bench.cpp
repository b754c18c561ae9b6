// Export speed and memory: the CSV writer against one buffered std::ofstream loop writing
// the same bytes, and the workbook writer against libxlsxwriter writing the same cells as
// shared strings. The heap counters show how much the writer itself holds at its peak.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bin/export_bench
#include "core/export/csv/csvwriter.h"
#include "core/export/rowsource.h"
#include "core/export/simple/simpleworkbookwriter.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

// Live and peak bytes allocated through operator new, to see whether a writer's memory
// stays flat as the rows grow.
namespace {
// Bytes currently held through the replaced operator new; it is atomic because every thread
// allocates through the same counters.
std::atomic<std::size_t> gLive{0};
// Highest value gLive has reached since the last reset; runWriter resets it to the current live
// count before each run, so gPeak minus that starting count is the run's own peak.
std::atomic<std::size_t> gPeak{0};

// Allocates size bytes plus a header of sizeof(std::max_align_t) bytes, stores the requested size
// in the header and returns the address just past it, so the caller's block keeps malloc's
// alignment and uncounted can read the size back. For a 100-byte request with a 16-byte
// max_align_t, malloc gets 116 bytes and the caller gets p + 16.
void* counted(std::size_t size) {
    void* p = std::malloc(size + sizeof(std::max_align_t));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(p) = size;
    const std::size_t live = gLive += size;
    std::size_t peak = gPeak.load();
    // On failure compare_exchange_weak reloads peak, so the loop ends once this thread has stored
    // live or another thread has already raised the peak to at least live.
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}

// Reverses counted: steps back over the header to the block malloc returned, subtracts the size
// recorded there and frees the block; null is ignored, as deleting null must do nothing.
void uncounted(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    char* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    gLive -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
} // namespace

// The plain and array forms of new and delete, sized or not, all route through counted and
// uncounted, so every block these deletes free carries the header they expect.
void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
// The size argument is ignored because the header already holds the size counted at allocation.
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace {

using tallyvane::ExportColumn;
using tallyvane::MemoryRowSource;

constexpr std::size_t kRows = 1000000;

// Model rows as a scan of a large installation with the catalogue in use fills them.
const std::vector<std::vector<std::string>>& modelRows() {
    // Built on the first call and kept for the whole program; every benchmark reads the same rows.
    static const auto rows = [] {
        std::vector<std::vector<std::string>> r;
        r.reserve(kRows);
        char name[64];
        for (std::size_t i = 0; i < kRows; ++i) {
            // For i = 1000 the row is "Haus_001000.3dm", the path
            // "Resourcen\Immobilien\Gruppe4\Teil6" (1000 / 250 = 4, 1000 % 7 = 6), that path under
            // "C:\KVZ\Version17\" with a trailing backslash, and
            // "C:\Katalog\ImgGross\Haus_001000.3dm.jpg".
            std::snprintf(name, sizeof name, "Haus_%06zu.3dm", i);
            const std::string path = "Resourcen\\Immobilien\\Gruppe" + std::to_string(i / 250) +
                                     "\\Teil" + std::to_string(i % 7);
            r.push_back({name, path, "C:\\KVZ\\Version17\\" + path + "\\",
                         "C:\\Katalog\\ImgGross\\" + std::string(name) + ".jpg"});
        }
        return r;
    }();
    return rows;
}

// The ofstream and libxlsxwriter loops reuse the caption and width of each column; the order
// matches the four values of each model row and the names FirstRows::fieldIndex knows.
std::vector<ExportColumn> columns() {
    return {{"Modelname", "Model filename (3dm)", true, 75},
            {"Path", "Resource path", true, 75},
            {"Directory", "File path", true, 85},
            {"Link", "Image link", true, 150}};
}

// The first n rows as a row source (the rows are shared, not copied, between runs).
class FirstRows : public tallyvane::ExportRowSource {
public:
    explicit FirstRows(std::size_t n) : n_(n) {}
    std::size_t rowCount() const override { return n_; }
    std::optional<std::size_t> currentRow() const override { return current_; }
    // Only records the row; value() later reads that row from the shared model rows, so the row
    // must be below kRows.
    void moveTo(std::size_t row) override { current_ = row; }
    // Searches the four names linearly, in the order of each model row, so the returned index is
    // the position that value() reads; any other name gives nullopt.
    std::optional<std::size_t> fieldIndex(std::string_view name) const override {
        const char* names[] = {"Modelname", "Path", "Directory", "Link"};
        for (std::size_t i = 0; i < 4; ++i) {
            if (name == names[i]) {
                return i;
            }
        }
        return std::nullopt;
    }
    std::string_view value(std::size_t field) const override {
        return modelRows()[current_][field];
    }

private:
    std::size_t n_;
    std::size_t current_ = 0;
};

// Output goes to a tallyvane-bench folder in the system temp directory, which is created if
// missing; each benchmark overwrites its own file name there.
std::filesystem::path outputFile(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "tallyvane-bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

template <typename Writer>
void runWriter(benchmark::State& state, const char* file) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // Builds the shared rows before any timing or heap reset, so neither the timings nor the peak
    // include them.
    modelRows();
    FirstRows rows(n);
    Writer writer(columns());
    writer.setRowSource(&rows);
    std::size_t peak = 0;
    for (auto _ : state) {
        writer.setFileName(outputFile(file));
        const std::size_t before = gLive.load();
        // Reset on each iteration, so the peak counts only what the writer allocates during run()
        // on top of what was already live.
        gPeak = before;
        writer.run();
        // Keeps the largest result over all iterations; for example, 10 MiB live before the run
        // and a peak of 14 MiB during it gives 4 MiB.
        peak = std::max(peak, gPeak.load() - before);
    }
    state.counters["writer_heap_peak_KiB"] = static_cast<double>(peak) / 1024.0;
    // Reports the size of the file left by the last iteration.
    state.counters["file_MiB"] =
        static_cast<double>(std::filesystem::file_size(writer.fileName())) / (1024.0 * 1024.0);
}

void BM_CsvWriter(benchmark::State& state) {
    runWriter<tallyvane::CsvWriter>(state, "writer.csv");
}

// The same bytes through one buffered std::ofstream loop.
void BM_CsvOfstreamLoop(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto& rows = modelRows();
    const auto cols = columns();
    for (auto _ : state) {
        // Truncated on every iteration, so each run writes the file from empty; binary mode keeps
        // the explicit "\r\n" byte for byte.
        std::ofstream out(outputFile("ofstream.csv"), std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < cols.size(); ++i) {
            out << (i > 0 ? ";" : "") << cols[i].caption;
        }
        // Ends the caption line and adds one empty line before the data rows.
        out << "\r\n\r\n";
        for (std::size_t r = 0; r < n; ++r) {
            const auto& row = rows[r];
            out << row[0] << ';' << row[1] << ';' << row[2] << ';' << row[3] << "\r\n";
        }
    }
}

void BM_XlsxWriter(benchmark::State& state) {
    runWriter<tallyvane::SimpleWorkbookWriter>(state, "writer.xlsx");
}

// The same cells with libxlsxwriter: every value a string cell (libxlsxwriter keeps them
// in its shared-string table), captions in row 1, row 2 empty.
void BM_Libxlsxwriter(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto& rows = modelRows();
    const auto cols = columns();
    const std::string file = outputFile("libxlsxwriter.xlsx").string();
    for (auto _ : state) {
        lxw_workbook* book = workbook_new(file.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "SMExport 5.0 (b56)");
        for (std::size_t c = 0; c < cols.size(); ++c) {
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 cols[c].width, nullptr);
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), cols[c].caption.c_str(),
                                   nullptr);
        }
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c < 4; ++c) {
                // Model row r goes to zero-based row r + 2, so the first model row lands in the
                // third spreadsheet row.
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 2),
                                       static_cast<lxw_col_t>(c), rows[r][c].c_str(), nullptr);
            }
        }
        // A failed close marks the benchmark as errored instead of reporting its time as valid.
        if (workbook_close(book) != LXW_NO_ERROR) {
            state.SkipWithError("libxlsxwriter could not write the workbook");
        }
    }
}

} // namespace

// The two CSV benchmarks run three iterations at a million rows; the workbook writer runs once
// each at 100,000, 300,000 and 1,000,000 rows, so its heap peak can be compared as the row count
// grows.
BENCHMARK(BM_CsvWriter)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvOfstreamLoop)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XlsxWriter)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Libxlsxwriter)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
