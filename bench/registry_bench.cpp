// The registry-file readers on hostile and on large files: one deeply nested key, one
// long hex value over many continuation lines, and a Wine system.reg with many drive
// paths of which one is read. Time and the heap left in use after reading.
//
//   build/bench/bin/registry_bench --benchmark_min_time=1
#include "core/platform/regfile.h"
#include "synthetic.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace tallyvane::platform;
using tallyvane::bench::heapBytes;

namespace {

// "[HKEY_LOCAL_MACHINE\a\a\a...]" of about the given size, and one value in it.
std::string deepKeyFile(std::size_t bytes) {
    std::string text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE";
    while (text.size() < bytes) {
        text += "\\a";
    }
    text += "]\r\n\"Directory\"=\"C:\\\\KVZ\"\r\n";
    return text;
}

// One hex(2) value of the given number of bytes, written as Registry Editor writes it:
// 25 bytes a line, each line but the last ending in a backslash.
std::string longHexFile(std::size_t valueBytes) {
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Long]\r\n\"Blob\"=hex(2):";
    for (std::size_t i = 0; i < valueBytes; ++i) {
        text += "41";
        if (i + 1 < valueBytes) {
            text += ',';
            if (i % 25 == 24) {
                text += "\\\r\n  ";
            }
        }
    }
    text += "\r\n";
    return text;
}

// A Wine system.reg with the given number of keys, each holding one drive path.
std::string wineSystemFile(std::size_t values) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    for (std::size_t i = 0; i < values; ++i) {
        const std::string n = std::to_string(i);
        text += "[Software\\\\Vendor" + n + "\\\\App] 1700000000\n";
        text += "\"Directory\"=\"C:\\\\Program Files\\\\Vendor" + n + "\\\\App\\\\\"\n\n";
    }
    return text;
}

void BM_DeepKey(benchmark::State& state) {
    const std::string file = deepKeyFile(static_cast<std::size_t>(state.range(0)));
    std::size_t heap = 0;
    for (auto _ : state) {
        const std::size_t before = heapBytes();
        RegistryData reg;
        reg.addRegFile(file);
        heap = heapBytes() - before;
        benchmark::DoNotOptimize(reg.empty());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["heap_bytes"] = static_cast<double>(heap);
}
BENCHMARK(BM_DeepKey)->Arg(10000)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_LongHexValue(benchmark::State& state) {
    const std::string file = longHexFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        RegistryData reg;
        reg.addRegFile(file);
        benchmark::DoNotOptimize(reg.empty());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LongHexValue)->Arg(20000)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);

// Reading a Wine prefix's system.reg and one value from it, as discovery does.
void BM_WineDrivePaths(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::string file = wineSystemFile(count);
    const std::filesystem::path prefix = std::filesystem::temp_directory_path() /
                                         ("tallyvane-registry-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(prefix / "drive_c" / "Program Files" / "Vendor7" / "App");
    const auto toHost = [&prefix](const std::string& p) { return wineToHostPath(prefix, p); };
    for (auto _ : state) {
        RegistryData reg;
        reg.addWineFile(file, RootKey::LocalMachine, toHost);
        const auto key = reg.open(RootKey::LocalMachine, "\\Software\\Vendor7\\App", kKeyRead);
        benchmark::DoNotOptimize(key ? key->readText("Directory") : std::nullopt);
    }
    std::filesystem::remove_all(prefix);
    state.counters["values"] = static_cast<double>(count);
}
BENCHMARK(BM_WineDrivePaths)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
