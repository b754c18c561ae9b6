// The formatted workbook of 100,000 model rows with row colours on, through the
// built-in spreadsheet engine, against libxlsxwriter alone writing the same cells with
// the same formats (as shared strings, libxlsxwriter's default, and in its constant
// memory mode). Time per run, and as a counter the peak of the heap bytes one run holds
// beyond what was allocated before it (this program counts every malloc and free).
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bin/formatted_bench
#include "core/export/formatted/formattedexport.h"
#include "core/inventory/table.h"
#include "core/query/query.h"
#include "synthetic.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <string>

using namespace tallyvane;

namespace {

// Size of the synthetic model table that both writers export.
constexpr std::size_t kRows = 100000;

Query& openModels() {
    // A function-local static, so the table is generated and the query opened on the first call
    // only; run() makes that call before timing, so no benchmark pays for it.
    static Query query = [] {
        Query q(RecordLayout::Model);
        q.setTable(bench::syntheticModelTable(kRows));
        q.setStatement("SELECT * FROM Models");
        q.open();
        return q;
    }();
    return query;
}

std::string outputFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void exportWithEngine(const std::string& file) {
    // Starts from formattedRequest's defaults for models and overrides the sheet name, output
    // file, name filter and colour settings; writeWithLibxlsxwriter reproduces the resulting
    // workbook by hand.
    FormattedExportRequest request = formattedRequest(InventoryKind::Models);
    request.query = &openModels();
    request.worksheetName = "KVZ 17";
    request.fileName = file;
    request.filter.nameFilter = "GEBÄUDE";
    request.settings.UseCatalogue = 1;
    request.settings.UseRowColors = 1;
    request.settings.UseLinkColor = 1;
    request.settings.RowColor2 = "$00CCFFCC";
    request.settings.TxtColor1 = "$000000FF";
    // The builder is created inside each call, so every timed run includes its setup.
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, request);
}

// Header-cell format: bold 12-point Arial on a solid fill. left and right give a medium border to
// the outer edges of a group; outlined makes the top and bottom medium and black, otherwise every
// edge is thin.
lxw_format* titleFormat(lxw_workbook* wb, bool left, bool right, bool outlined) {
    lxw_format* f = workbook_add_format(wb);
    format_set_font_name(f, "Arial");
    format_set_font_size(f, 12);
    format_set_bold(f);
    format_set_font_color(f, LXW_COLOR_BLACK);
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, 0xB8C9DA);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    const auto edge = outlined ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN;
    format_set_top(f, edge);
    format_set_bottom(f, edge);
    format_set_left(f, left ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
    format_set_right(f, right ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
    if (outlined) {
        format_set_top_color(f, LXW_COLOR_BLACK);
        format_set_bottom_color(f, LXW_COLOR_BLACK);
    }
    return f;
}

// The same cells, values and formats as the engine's workbook, written directly.
void writeWithLibxlsxwriter(const std::string& file, bool constantMemory) {
    // Zero-initialised options keep libxlsxwriter's defaults except constant_memory; in that mode
    // rows are written out as they arrive, so they must come in increasing row order, as the loops
    // below write them.
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "KVZ 17");

    lxw_format* big = workbook_add_format(wb);
    format_set_font_name(big, "Arial");
    format_set_font_size(big, 16);
    format_set_bold(big);
    lxw_format* footer = workbook_add_format(wb);
    format_set_font_name(footer, "Arial");
    format_set_font_size(footer, 12);
    format_set_bold(footer);
    // The first four header cells form one outlined group, with a medium left edge on the first
    // and a medium right edge on the fourth; the fifth header cell is thin on every side.
    lxw_format* titles[5] = {
        titleFormat(wb, true, false, true), titleFormat(wb, false, false, true),
        titleFormat(wb, false, false, true), titleFormat(wb, false, true, true),
        titleFormat(wb, false, false, false)};
    lxw_format* data[2];
    lxw_format* link[2];
    // Index 0 serves even data rows and index 1 odd ones (r % 2 below), which gives the
    // alternating fill and text colours.
    const lxw_color_t fills[2] = {0xE6F1FF, 0xCCFFCC};
    const lxw_color_t texts[2] = {0xFF0000, LXW_COLOR_BLACK};
    for (int k = 0; k < 2; ++k) {
        data[k] = workbook_add_format(wb);
        format_set_font_name(data[k], "Arial");
        format_set_font_size(data[k], 10);
        format_set_font_color(data[k], texts[k]);
        // "@" is the text number format, so values are displayed as entered.
        format_set_num_format(data[k], "@");
        format_set_align(data[k], LXW_ALIGN_VERTICAL_CENTER);
        format_set_pattern(data[k], LXW_PATTERN_SOLID);
        format_set_bg_color(data[k], fills[k]);
        // Hyperlink cells get only the alternating fill.
        link[k] = workbook_add_format(wb);
        format_set_pattern(link[k], LXW_PATTERN_SOLID);
        format_set_bg_color(link[k], fills[k]);
    }

    lxw_row_col_options hidden{};
    hidden.hidden = 1;
    // Columns A to C are 70 wide; D holds the link target and is hidden; E shows that target as a
    // hyperlink.
    worksheet_set_column(ws, 0, 2, 70, nullptr);
    worksheet_set_column_opt(ws, 3, 3, 52.3, nullptr, &hidden);
    worksheet_set_column(ws, 4, 4, 62.3, nullptr);
    // Freezes rows 0 to 6 (the title, the filter lines and the header row) above the data.
    worksheet_freeze_panes(ws, 7, 0);
    const Snapshot& rows = openModels().snapshot();
    // The filter spans columns A to D, from header row 6 to the last data row; with 100,000 rows
    // that last row is zero-based row 100,007.
    worksheet_autofilter(ws, 6, 0, static_cast<lxw_row_t>(8 + rows.size() - 1), 3);

    // Rows 0, 2, 3 and 4 hold the title and the three filter lines; rows 1, 5 and 7 stay empty.
    worksheet_write_string(ws, 0, 0, "KVZ Model Inventory", big);
    worksheet_write_string(ws, 2, 0, "Search filter : GEBÄUDE", nullptr);
    worksheet_write_string(ws, 3, 0, "Category filter : All categories", nullptr);
    worksheet_write_string(ws, 4, 0, "Sort order : On model name", nullptr);
    const char* names[5] = {"Model filename (3dm)", "Resource path", "File path", "Link",
                            "Image link"};
    for (lxw_col_t c = 0; c < 5; ++c) {
        worksheet_write_string(ws, 6, c, names[c], titles[c]);
    }
    // Reused across cells, so they reallocate only when a value is longer than their current
    // capacity.
    std::string text;
    std::string formula;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(8 + r);
        const RowView view = rows.row(r);
        const int k = static_cast<int>(r % 2);
        for (lxw_col_t c = 0; c < 4; ++c) {
            // Copied into text so libxlsxwriter gets a null-terminated c_str().
            text.assign(view.value(c));
            worksheet_write_string(ws, row, c, text.c_str(), data[k]);
        }
        // Zero-based row 8 is spreadsheet row 9, so the first data row gets =HYPERLINK(D9), which
        // points at its own hidden link cell; the link text is passed as the formula's cached
        // result.
        formula = "=HYPERLINK(D" + std::to_string(row + 1) + ")";
        text.assign(view.value(3));
        worksheet_write_formula_str(ws, row, 4, formula.c_str(), link[k], text.c_str());
    }
    // The footer goes two rows below the last data row, leaving one empty row between them.
    worksheet_write_string(ws, static_cast<lxw_row_t>(8 + rows.size() + 1), 0,
                           "Created by Tallyvane - The Tallyvane authors 2019-2025", footer);
    // A failed close is only printed to stderr; the benchmark still records the time.
    if (workbook_close(wb) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter could not write %s\n", file.c_str());
    }
}

// The peak of the heap bytes in use during work, beyond those in use before it.
double peakBytes(const std::function<void()>& work);

// Writes in the timed loop, reads the file size from the last timed write, then writes once more
// outside the timing to measure the heap peak, and finally removes the file.
void run(benchmark::State& state, const char* name,
         const std::function<void(const std::string&)>& write) {
    openModels();
    const std::string file = outputFile(name);
    for (auto _ : state) {
        write(file);
    }
    state.counters["rows"] = static_cast<double>(kRows);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    state.counters["peak_MB"] = peakBytes([&] { write(file); }) / 1e6;
    std::filesystem::remove(file);
}

void BM_FormattedEngine(benchmark::State& state) {
    run(state, "tallyvane-bench-engine.xlsx", exportWithEngine);
}

void BM_LibxlsxwriterAlone(benchmark::State& state) {
    run(state, "tallyvane-bench-lxw.xlsx",
        [](const std::string& file) { writeWithLibxlsxwriter(file, false); });
}

void BM_LibxlsxwriterConstantMemory(benchmark::State& state) {
    run(state, "tallyvane-bench-lxw-cm.xlsx",
        [](const std::string& file) { writeWithLibxlsxwriter(file, true); });
}

} // namespace

// Heap accounting: every allocation of the program passes through these.
extern "C" {
// glibc's own allocator entry points; the malloc family defined below replaces the library's
// versions and forwards to these, so allocations made inside libraries pass through the counters
// too.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// Counted in usable bytes as malloc_usable_size reports them, which can be more than the requested
// sizes.
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

// fetch_add returns the old total, so the usable size is added once more to get the total after
// this block; the peak is then raised with a compare-exchange loop that stops once this total is
// stored or a higher peak is already there.
void counted(void* block) {
    if (block != nullptr) {
        const long long now =
            heapInUse.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
            static_cast<long long>(malloc_usable_size(block));
        long long peak = heapPeak.load();
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
        }
    }
}

// Subtracts the block's usable size; null is ignored, as free does with null.
void uncounted(void* block) {
    if (block != nullptr) {
        heapInUse.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
    }
}

// Resets the peak to the current total, so the result is the most held above the starting level
// while work runs; for example, 50 MB in use before and a peak of 80 MB gives 30 MB.
double peakBytes(const std::function<void()>& work) {
    const long long before = heapInUse.load();
    heapPeak.store(before);
    work();
    return static_cast<double>(heapPeak.load() - before);
}

} // namespace

extern "C" {
void* malloc(std::size_t size) {
    void* block = __libc_malloc(size);
    counted(block);
    return block;
}
void* calloc(std::size_t count, std::size_t size) {
    void* block = __libc_calloc(count, size);
    counted(block);
    return block;
}
void* realloc(void* block, std::size_t size) {
    // Reads the usable size before the call, because a successful realloc may move or release the
    // old block.
    const long long old = block != nullptr ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    // On success the old block's size is replaced by the new block's; with size 0 the old block is
    // released, so its size is dropped even when the result is null. If realloc fails for a
    // nonzero size, the old block stays and the counters are left as they were.
    if (moved != nullptr || size == 0) {
        heapInUse.fetch_sub(old);
        counted(moved);
    }
    return moved;
}
void* memalign(std::size_t alignment, std::size_t size) {
    void* block = __libc_memalign(alignment, size);
    counted(block);
    return block;
}
// Both aligned forms go through memalign, so each block is counted exactly once.
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    *out = memalign(alignment, size);
    return *out != nullptr ? 0 : 12; // ENOMEM
}
void free(void* block) {
    // Counted down before freeing, because malloc_usable_size needs the block still allocated.
    uncounted(block);
    __libc_free(block);
}
}

// Five timed runs for each writer, plus the untimed run that run() adds for the heap peak.
BENCHMARK(BM_FormattedEngine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LibxlsxwriterAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LibxlsxwriterConstantMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
