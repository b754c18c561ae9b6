// One filter keystroke (statement build + open) over 500,000 rows, beside SQLite in
// memory running the same statement over the same rows; and the memory of a
// 600,000-row table with one open snapshot.
//
//   build/bench/bin/query_bench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// (one command line)
#include "core/query/filter.h"
#include "core/query/query.h"
#include "synthetic.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace tallyvane;
using tallyvane::bench::heapBytes;
using tallyvane::bench::syntheticModelTable;

namespace {

constexpr std::size_t kKeystrokeRows = 500000;
constexpr std::size_t kMemoryRows = 600000;

struct Filter {
    const char* name; // as typed into the filter edit (capitals)
    int category;
};
constexpr Filter kFilters[] = {{"SCH", 0}, {"A", 0}, {"STELLWERK", 0}, {"ÄU", 0}, {"KIRCHE", 7}};

const std::shared_ptr<const InventoryTable>& keystrokeTable() {
    static const auto table = syntheticModelTable(kKeystrokeRows);
    return table;
}

void BM_Keystroke(benchmark::State& state, Filter filter) {
    Query query(RecordLayout::Model);
    query.setTable(keystrokeTable());
    query.setStatement(modelStatement(filter.name, filter.category, SortOption::Name));
    query.open(); // the caches of the generation are filled once, after the scan
    for (auto _ : state) {
        query.setStatement(modelStatement(filter.name, filter.category, SortOption::Name));
        query.open();
        benchmark::DoNotOptimize(query.recordCount());
    }
    state.counters["rows_shown"] = static_cast<double>(query.recordCount());
}

// The first open over a new generation: also upper-cases the column and ranks the sort
// values.
void BM_FirstOpenAfterScan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = syntheticModelTable(kKeystrokeRows);
        Query query(RecordLayout::Model);
        query.setTable(table);
        state.ResumeTiming();
        query.setStatement(modelStatement("SCH", 0, SortOption::Name));
        query.open();
        benchmark::DoNotOptimize(query.recordCount());
        state.PauseTiming();
        query.close();
        table.reset();
        state.ResumeTiming();
    }
}

// What the scan computes while its wait window is shown (the caches of the first open;
// this has to stay well inside the window's fixed 2 seconds), and the first open after
// it: what a person waits for when the wait window goes.
void BM_PrepareAfterScan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = syntheticModelTable(kKeystrokeRows);
        state.ResumeTiming();
        prepareForQueries(table);
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

void BM_FirstOpenAfterPreparedScan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = syntheticModelTable(kKeystrokeRows);
        prepareForQueries(table);
        Query query(RecordLayout::Model);
        query.setTable(table);
        state.ResumeTiming();
        query.setStatement(modelStatement("SCH", 0, SortOption::Name));
        query.open();
        benchmark::DoNotOptimize(query.recordCount());
        state.PauseTiming();
        query.close();
        table.reset();
        state.ResumeTiming();
    }
}

class SqliteModels {
public:
    SqliteModels() {
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
            throw std::runtime_error("sqlite3_open");
        }
        exec("CREATE TABLE Models (Modelname TEXT, Path TEXT, Directory TEXT, Link TEXT)");
        exec("BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO Models VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
        const auto& table = *keystrokeTable();
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            for (int f = 0; f < 4; ++f) {
                const std::string_view v = table.value(row, static_cast<std::size_t>(f));
                sqlite3_bind_text(insert, f + 1, v.data(), static_cast<int>(v.size()),
                                  SQLITE_STATIC);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec("COMMIT");
    }
    ~SqliteModels() { sqlite3_close(db_); }

    // Runs a statement and reads every field of every result row; returns the row count.
    std::size_t run(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        std::size_t rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f < 4; ++f) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, f));
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_SqliteKeystroke(benchmark::State& state, Filter filter) {
    static SqliteModels db;
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = db.run(modelStatement(filter.name, filter.category, SortOption::Name));
    }
    state.counters["rows_shown"] = static_cast<double>(rows);
}

// Heap taken by a 600,000-row table (with the caches a name filter and a sort fill) and
// one open snapshot of all rows, per byte of field text.
void BM_MemoryTableAndSnapshot(benchmark::State& state) {
    double ratio = 0;
    double textBytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapBytes();
        auto table = syntheticModelTable(kMemoryRows);
        Query filtered(RecordLayout::Model);
        filtered.setTable(table);
        filtered.setStatement(modelStatement("SCH", 7, SortOption::Path));
        filtered.open();
        filtered.close();
        Query query(RecordLayout::Model);
        query.setTable(table);
        query.open();
        const std::size_t used = heapBytes() - before;
        textBytes = static_cast<double>(table->textBytes());
        ratio = static_cast<double>(used) / textBytes;
        benchmark::DoNotOptimize(query.recordCount());
    }
    state.counters["text_MB"] = textBytes / 1e6;
    state.counters["heap_per_text_byte"] = ratio;
}

} // namespace

int main(int argc, char** argv) {
    for (const Filter& f : kFilters) {
        const std::string suffix = std::string(f.name) + "/category:" + std::to_string(f.category);
        benchmark::RegisterBenchmark(("BM_Keystroke/" + suffix).c_str(), BM_Keystroke, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SqliteKeystroke/" + suffix).c_str(), BM_SqliteKeystroke,
                                     f)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_FirstOpenAfterScan", BM_FirstOpenAfterScan)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PrepareAfterScan", BM_PrepareAfterScan)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstOpenAfterPreparedScan", BM_FirstOpenAfterPreparedScan)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MemoryTableAndSnapshot", BM_MemoryTableAndSnapshot)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
