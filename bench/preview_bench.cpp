// Previews of large textures: decoding and showing a 2048 x 2048 DXT5 DDS and a 32-bit TGA
// in the preview control (goal: under 100 ms, median), the same picture shown again from
// the cache, an 8192 x 8192 DXT1 DDS under the program's imaging policy, and the parts
// on their own (reading, writing the preview file).
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bin/preview_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
//
// The DDS fixtures are made once with nvcompress (Debian's libnvtt-bin) into
// TALLYVANE_BENCH_TEXTURES (default /tmp/tvbench-textures).
#include "core/pictures/pngfilewriter.h"
#include "core/platform/files.h"
#include "gui/pictures/imaging.h"
#include "gui/pictures/picturedisplay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// The default settings: messages in English.
const tallyvane::Settings kSettings;

fs::path folder() {
    const char* set = std::getenv("TALLYVANE_BENCH_TEXTURES");
    return set != nullptr && *set != '\0' ? fs::path(set) : fs::path("/tmp/tvbench-textures");
}

// A 32-bit TGA (top-down) with gradients, stripes and noise, like a photographed texture.
void writeTga(const fs::path& file, int side) {
    std::string out("\0\0\x02\0\0\0\0\0\0\0\0\0", 12);
    for (int v : {side, side}) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    }
    out += std::string("\x20\x28", 2);
    std::mt19937 random(7);
    out.reserve(out.size() + static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int noise = static_cast<int>(random() % 24);
            out.push_back(static_cast<char>((x * 255 / side + noise) & 0xFF));
            out.push_back(static_cast<char>(((y / 16) % 2 == 0 ? 90 : 150) + noise));
            out.push_back(static_cast<char>((x ^ y) & 0xFF));
            out.push_back(static_cast<char>(200 + noise));
        }
    }
    std::ofstream(file, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

fs::path fixture(const std::string& name) {
    const fs::path dir = folder();
    fs::create_directories(dir);
    const fs::path tga2048 = dir / "texture2048.tga";
    if (!fs::exists(tga2048)) {
        writeTga(tga2048, 2048);
    }
    const fs::path file = dir / name;
    if (fs::exists(file)) {
        return file;
    }
    std::string command;
    if (name == "dxt5-2048.dds") {
        command = "nvcompress -nocuda -nomips -alpha -bc3 '" + tga2048.string() + "' '" +
                  file.string() + "'";
    } else if (name == "dxt1-8192.dds") {
        const fs::path tga8192 = dir / "texture8192.tga";
        writeTga(tga8192, 8192);
        command = "nvcompress -nocuda -nomips -fast -bc1 '" + tga8192.string() + "' '" +
                  file.string() + "'";
    }
    if (!command.empty() && std::system((command + " >/dev/null").c_str()) != 0) {
        std::fprintf(stderr, "cannot make %s (is nvcompress installed?)\n", name.c_str());
    }
    return file;
}

// Decoding and showing in the 195 x 142 preview; a new display each round, so nothing
// comes from the cache. The preview file is written in the background meanwhile, as in
// the program; it is finished outside the measured time.
void showFresh(benchmark::State& state, const std::string& name) {
    const fs::path file = fixture(name);
    const fs::path out = folder() / "program";
    fs::create_directories(out);
    QLabel label;
    label.resize(195, 142);
    for (auto _ : state) {
        state.PauseTiming();
        auto display =
            std::make_unique<tallyvane::gui::PictureDisplay>(std::vector<fs::path>{out}, kSettings);
        state.ResumeTiming();
        display->show(&label, file);
        benchmark::DoNotOptimize(label.pixmap().cacheKey());
        state.PauseTiming();
        display.reset(); // waits for the preview file
        state.ResumeTiming();
    }
}

void BM_ShowDxt5Dds2048(benchmark::State& state) {
    showFresh(state, "dxt5-2048.dds");
}
void BM_ShowTga32_2048(benchmark::State& state) {
    showFresh(state, "texture2048.tga");
}
void BM_ShowDxt1Dds8192(benchmark::State& state) {
    showFresh(state, "dxt1-8192.dds");
}

// Moving back to a row whose picture was shown: no decoding.
void BM_ShowAgainFromCache(benchmark::State& state) {
    const fs::path a = fixture("dxt5-2048.dds");
    const fs::path b = fixture("texture2048.tga");
    tallyvane::gui::PictureDisplay display({folder() / "program"}, kSettings);
    QLabel label;
    label.resize(195, 142);
    display.show(&label, a);
    display.show(&label, b);
    for (auto _ : state) {
        display.show(&label, a);
        display.show(&label, b);
    }
    state.counters["decoded"] = display.decodedCount();
}

void BM_ReadDxt5Dds2048(benchmark::State& state) {
    const fs::path file = fixture("dxt5-2048.dds");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallyvane::gui::readPicture(file).cacheKey());
    }
}

void BM_WritePreviewFile2048(benchmark::State& state) {
    const QImage picture = tallyvane::gui::readPicture(fixture("texture2048.tga"));
    const fs::path out = folder() / "program" / "tmp.png";
    fs::create_directories(out.parent_path());
    for (auto _ : state) {
        tallyvane::PngFileWriter writer;
        writer.open(out);
        writer.write(picture.constBits(), static_cast<std::uint32_t>(picture.width()),
                     static_cast<std::uint32_t>(picture.height()),
                     static_cast<std::size_t>(picture.bytesPerLine()));
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(out));
}

} // namespace

BENCHMARK(BM_ShowDxt5Dds2048)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ShowTga32_2048)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ShowAgainFromCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadDxt5Dds2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePreviewFile2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowDxt1Dds8192)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tallyvane::gui::startImaging();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
