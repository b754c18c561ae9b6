// Scans of a large synthetic installation beside find and fd on the same warm tree.
//
//   bench/make_installation.py /tmp/tvbench
//   TALLYVANE_BENCH_TREE=/tmp/tvbench/KVZ17 build/bench/bin/scan_bench
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line)
#include "cli/progress.h"
#include "core/inventory/scanner.h"
#include "synthetic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sys/resource.h>

using namespace tallyvane;
using tallyvane::bench::benchTree;
using tallyvane::bench::heapBytes;
using tallyvane::bench::runQuietly;

namespace {

// With progress, the scan is called back for every folder and shows tallyvane-cli's
// progress line (written to /dev/null here instead of a terminal).
void scan(benchmark::State& state, InventoryKind kind, ResourceSource source, bool progress = false,
          unsigned threads = 0) {
    ScanOptions options;
    options.threads = threads;
    options.baseDirectory = benchTree();
    options.source = source;
    std::size_t rows = 0;
    std::size_t heap = 0;
    std::size_t text = 0;
    std::FILE* terminal = progress ? std::fopen("/dev/null", "w") : nullptr;
    for (auto _ : state) {
        const std::size_t before = heapBytes();
        cli::ProgressLine line(progress, terminal);
        options.onProgress = line.hook("");
        const auto table = scanInventory(kind, options);
        heap = heapBytes() - before;
        rows = table->rowCount();
        text = table->textBytes();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["table_bytes_per_text_byte"] =
        text == 0 ? 0.0 : static_cast<double>(heap) / static_cast<double>(text);
    if (terminal != nullptr) {
        std::fclose(terminal);
    }
}

// CPU time (user and system) of the finished child processes so far, in milliseconds.
double childCpuMs() {
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the program once per iteration; its CPU time shows as child_cpu_ms, to compare
// with the CPU column of the scans when the machine is busy.
void run(benchmark::State& state, const std::vector<std::string>& argv) {
    const double before = childCpuMs();
    for (auto _ : state) {
        if (runQuietly(argv) != 0) {
            state.SkipWithError(("cannot run " + argv[0]).c_str());
            break;
        }
    }
    state.counters["child_cpu_ms"] =
        (childCpuMs() - before) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_ScanModels(benchmark::State& state) {
    scan(state, InventoryKind::Models, ResourceSource::Resourcen);
}

// The walk on the calling thread alone, as on a machine with one core.
void BM_ScanModelsOneThread(benchmark::State& state) {
    scan(state, InventoryKind::Models, ResourceSource::Resourcen, false, 1);
}

void BM_ScanModelsWithProgress(benchmark::State& state) {
    scan(state, InventoryKind::Models, ResourceSource::Resourcen, true);
}

// The progress line alone, called as a scan calls it: once per folder. Its time per call
// times the folders of a tree is what the line adds to a scan.
void BM_ProgressLinePerFolder(benchmark::State& state) {
    std::FILE* terminal = std::fopen("/dev/null", "w");
    cli::ProgressLine line(true, terminal);
    const auto hook = line.hook("");
    ScanProgress progress;
    for (auto _ : state) {
        ++progress.folders;
        hook(progress);
        benchmark::DoNotOptimize(progress);
    }
    line.clear();
    std::fclose(terminal);
}

void BM_FindModels(benchmark::State& state) {
    run(state, {"find", benchTree() + "/Resourcen", "-iname", "*.3dm"});
}

void BM_FdModels(benchmark::State& state) {
    run(state, {"fdfind", "-HI", "-u", "-e", "3dm", "", benchTree() + "/Resourcen"});
}

void BM_ScanTexturesBoth(benchmark::State& state) {
    scan(state, InventoryKind::Textures, ResourceSource::Both);
}

void BM_ScanTexturesBothOneThread(benchmark::State& state) {
    scan(state, InventoryKind::Textures, ResourceSource::Both, false, 1);
}

void BM_ScanTexturesBothWithProgress(benchmark::State& state) {
    scan(state, InventoryKind::Textures, ResourceSource::Both, true);
}

void BM_FindTexturesBoth(benchmark::State& state) {
    run(state,
        {"find", benchTree() + "/Resourcen", benchTree() + "/Resourcen.unp", "(", "-iname", "*.dds",
         "-o", "-iname", "*.png", "-o", "-iname", "*.tga", "-o", "-iname", "*.bmp", ")"});
}

void BM_FdTexturesBoth(benchmark::State& state) {
    run(state, {"fdfind", "-HI", "-u", "-e", "dds", "-e", "png", "-e", "tga", "-e", "bmp", "",
                benchTree() + "/Resourcen", benchTree() + "/Resourcen.unp"});
}

void BM_ScanDocuments(benchmark::State& state) {
    scan(state, InventoryKind::Documents, ResourceSource::Resourcen);
}

} // namespace

BENCHMARK(BM_ScanModels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanModelsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanModelsWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProgressLinePerFolder);
BENCHMARK(BM_FindModels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FdModels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanTexturesBoth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanTexturesBothOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanTexturesBothWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindTexturesBoth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FdTexturesBoth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (benchTree().empty()) {
        std::cerr << "scan_bench: set TALLYVANE_BENCH_TREE to an installation made by "
                     "bench/make_installation.py (the folder holding Resourcen)\n";
        return 1;
    }
    // Warm the tree once, so every contender reads it from the cache.
    runQuietly({"find", benchTree(), "-name", "x"});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
