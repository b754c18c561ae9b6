// The models list of the window program over a 500,000-row table: one keystroke in the
// name filter until the new list is painted (also over 1,000,000 rows), the first list
// after a scan, scrolling the list from top to bottom, and the memory the window program
// adds to the core's table and snapshot.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bin/gui_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
// (one command line; runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise)
#include "core/query/filter.h"
#include "core/query/query.h"
#include "gui/app/pause.h"
#include "gui/app/program.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "synthetic.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <memory>
#include <sched.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tallyvane;
using tallyvane::bench::heapBytes;
using tallyvane::bench::syntheticModelTable;

namespace {

constexpr std::size_t kRows = 500000;
constexpr std::size_t kMillionRows = 1000000;
constexpr InventoryKind M = gui::KindModels;

// The program the benchmark runs (made in main).
gui::Program* runningProgram = nullptr;

gui::MainWindow* window() {
    return runningProgram->mainWindow();
}

void sendKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// What the user sees change after a keystroke: the list and the count label, painted.
void repaintList() {
    window()->tab(M).list->viewport()->repaint();
    window()->tab(M).countLabel->repaint();
}

// Heap per row, measured when the table is first loaded: the core alone (a table and an
// open query over all of it), and the same table shown on the models tab (the list
// models, the list view's bookkeeping, the hidden model-name edit, the query's caches).
struct MemoryFigures {
    double core = 0;
    double windowProgram = 0;
};

const MemoryFigures& ensureLoaded() {
    static const MemoryFigures figures = [] {
        MemoryFigures f;
        std::size_t before = heapBytes();
        {
            auto table = syntheticModelTable(kRows);
            Query query(RecordLayout::Model);
            query.setTable(table);
            query.open();
            f.core = static_cast<double>(heapBytes() - before) / kRows;
        }
        before = heapBytes();
        // The models tab as a scan of 500,000 models leaves it.
        window()->finishScan(M, syntheticModelTable(kRows));
        f.windowProgram = static_cast<double>(heapBytes() - before) / kRows;
        return f;
    }();
    return figures;
}

// The models tab with a table of the given size, as a scan leaves it (what the scan
// prepares during its wait window included).
void ensureRows(std::size_t rows) {
    ensureLoaded();
    if (window()->query(M).table()->rowCount() != rows) {
        auto table = syntheticModelTable(rows);
        prepareForQueries(table);
        window()->finishScan(M, std::move(table));
    }
}

struct Keystroke {
    const char* name;
    const char* before; // the filter text before the keystroke
    char key;           // the letter typed; 0 for a backspace
    int category;
};

constexpr Keystroke kKeystrokes[] = {
    {"A_from_empty", "", 'a', 0},      {"SCH", "SC", 'h', 0},
    {"STELLWERK", "STELLWER", 'k', 0}, {"backspace_to_empty", "A", 0, 0},
    {"K_in_Immobilien", "", 'k', 7},
};

void BM_FilterKeystroke(benchmark::State& state, Keystroke keystroke, std::size_t rows) {
    ensureRows(rows);
    const gui::InventoryTab& tab = window()->tab(M);
    tab.categorySelector->setCurrentIndex(keystroke.category);
    for (auto _ : state) {
        state.PauseTiming();
        tab.nameFilterEdit->setText(QString::fromLatin1(keystroke.before));
        repaintList();
        state.ResumeTiming();
        if (keystroke.key != 0) {
            sendKey(tab.nameFilterEdit, Qt::Key_A, QString(QChar::fromLatin1(keystroke.key)));
        } else {
            sendKey(tab.nameFilterEdit, Qt::Key_Backspace, QString());
        }
        repaintList();
    }
    state.counters["rows_shown"] = static_cast<double>(window()->query(M).recordCount());
    tab.nameFilterEdit->clear();
    tab.categorySelector->setCurrentIndex(0);
}

// The same statements on a query of the same table without any window attached: the
// core's share of a keystroke.
void BM_CoreOnly(benchmark::State& state, Keystroke keystroke, std::size_t rows) {
    ensureRows(rows);
    Query query(RecordLayout::Model);
    query.setTable(window()->query(M).table());
    std::string typed = keystroke.before;
    if (keystroke.key != 0) {
        typed += static_cast<char>(std::toupper(keystroke.key));
    } else if (!typed.empty()) {
        typed.pop_back();
    }
    const std::string statement = modelStatement(typed, keystroke.category, SortOption::Name);
    for (auto _ : state) {
        query.setStatement(statement);
        query.open();
    }
    state.counters["rows_shown"] = static_cast<double>(query.recordCount());
}

// The end of a scan of 500,000 models: what the scan prepares while its wait window is
// shown (prepared_ms, inside the fixed pause of 2 seconds), then the first list after
// it, painted (the measured time).
void BM_FirstOpenAfterScan(benchmark::State& state) {
    ensureLoaded();
    double preparedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = syntheticModelTable(kRows);
        QElapsedTimer prepare;
        prepare.start();
        prepareForQueries(table);
        preparedMs = static_cast<double>(prepare.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        window()->finishScan(M, std::move(table));
        repaintList();
    }
    state.counters["prepared_ms"] = preparedMs;
}

// Milliseconds of processor time this thread has used.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds the virtual machine's host has taken the processor away from this
// machine's processor number cpu since it started (the steal column of /proc/stat, in
// steps of 10 ms on most systems); 0 where the system does not say.
double stolenMs(int cpu) {
    std::ifstream stat("/proc/stat");
    const std::string name = "cpu" + std::to_string(cpu);
    std::string line;
    while (std::getline(stat, line)) {
        if (line.compare(0, name.size() + 1, name + " ") == 0) {
            std::istringstream fields(line.substr(name.size()));
            std::uint64_t value = 0;
            for (int field = 0; field < 8 && (fields >> value); ++field) {
                // user nice system idle iowait irq softirq steal: the eighth is kept
            }
            return static_cast<double>(value) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return 0;
}

// Times one step of a timed run, with the stolen time on the processor it started on.
class StepClock {
public:
    void start() {
        cpu_ = sched_getcpu();
        stolenBefore_ = cpu_ >= 0 ? stolenMs(cpu_) : 0;
        clock_.start();
    }
    // The step's milliseconds; stolen() is then the time taken away meanwhile.
    double stop() {
        const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        stolen_ = cpu_ >= 0 ? stolenMs(cpu_) - stolenBefore_ : 0;
        return ms;
    }
    double stolen() const { return stolen_; }

private:
    QElapsedTimer clock_;
    int cpu_ = -1;
    double stolenBefore_ = 0;
    double stolen_ = 0;
};

// The times below the given share of all (0.99: the 99th percentile).
double percentile(std::vector<double> times, double share) {
    if (times.empty()) {
        return 0;
    }
    const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::nth_element(times.begin(), times.begin() + at, times.end());
    return times[static_cast<std::size_t>(at)];
}

// The counters of a run of timed steps (unit "page": pages, mean_page_ms, p99_page_ms,
// p999_page_ms, slowest_page_ms, pages_over_16ms, and of those the ones with time stolen,
// pages_over_16ms_with_time_stolen); stolen[i] is the time taken away in step i.
void reportTimes(benchmark::State& state, const std::vector<double>& times,
                 const std::vector<double>& stolen, const std::string& unit) {
    double total = 0;
    double slowest = 0;
    int over16 = 0;
    int over16Stolen = 0; // of those, steps the host took the processor away in
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double ms = times[i];
        total += ms;
        slowest = std::max(slowest, ms);
        over16 += ms > 16 ? 1 : 0;
        over16Stolen += ms > 16 && stolen[i] > 0 ? 1 : 0;
    }
    state.counters[unit + "s_over_16ms_with_time_stolen"] = over16Stolen;
    const auto count = static_cast<double>(times.size());
    state.counters[unit + "s"] = count;
    state.counters["mean_" + unit + "_ms"] = times.empty() ? 0 : total / count;
    state.counters["p99_" + unit + "_ms"] = percentile(times, 0.99);
    state.counters["p999_" + unit + "_ms"] = percentile(times, 0.999);
    state.counters["slowest_" + unit + "_ms"] = slowest;
    state.counters[unit + "s_over_16ms"] = over16;
}

// Page by page from the first row to the last, each page painted: the slowest page (by
// the clock and by processor time), the 99th and 99.9th percentiles and the mean, and how
// many of the pages over 16 ms had time stolen by a virtual machine's host.
void BM_ScrollTopToBottom(benchmark::State& state) {
    ensureLoaded();
    gui::DataGrid* list = window()->tab(M).list;
    QScrollBar* bar = list->verticalScrollBar();
    double slowestCpu = 0;
    std::vector<double> times;
    std::vector<double> stolen;
    ensureRows(kRows);
    for (auto _ : state) {
        bar->setValue(0);
        list->viewport()->repaint();
        slowestCpu = 0;
        times.clear();
        stolen.clear();
        StepClock page;
        while (bar->value() < bar->maximum()) {
            page.start();
            const double cpuBefore = threadCpuMs();
            bar->setValue(bar->value() + bar->pageStep());
            list->viewport()->repaint();
            times.push_back(page.stop());
            stolen.push_back(page.stolen());
            slowestCpu = std::max(slowestCpu, threadCpuMs() - cpuBefore);
        }
    }
    reportTimes(state, times, stolen, "page");
    state.counters["slowest_page_cpu_ms"] = slowestCpu;
}

// The machine itself, for reading the page figures: the same number of steps of a fixed
// computation as long as a mean page, timed like the pages. On a machine that takes the
// processor away now and then (a virtual machine beside others), these steps show the
// same stalls as the pages, though they wait for nothing.
void BM_MachineStalls(benchmark::State& state) {
    constexpr int kSteps = 15624;
    constexpr int kRounds = 2'000'000; // about 2.5 ms on the machines this ran on
    std::vector<double> times;
    std::vector<double> stolen;
    for (auto _ : state) {
        times.clear();
        stolen.clear();
        StepClock step;
        for (int s = 0; s < kSteps; ++s) {
            step.start();
            std::uint64_t x = static_cast<std::uint64_t>(s);
            for (int r = 0; r < kRounds; ++r) {
                x = x * 6364136223846793005u + 1442695040888963407u;
            }
            benchmark::DoNotOptimize(x);
            times.push_back(step.stop());
            stolen.push_back(step.stolen());
        }
    }
    reportTimes(state, times, stolen, "step");
}

// Ctrl+End in the list: the last row becomes current (the query follows) and is shown.
void BM_JumpToLastRow(benchmark::State& state) {
    ensureRows(kRows);
    gui::DataGrid* list = window()->tab(M).list;
    for (auto _ : state) {
        state.PauseTiming();
        window()->query(M).first();
        list->viewport()->repaint();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(list, &press);
        list->viewport()->repaint();
    }
    state.counters["recno"] = static_cast<double>(window()->query(M).recNo());
}

void BM_MemoryPerRow(benchmark::State& state) {
    const MemoryFigures& figures = ensureLoaded();
    for (auto _ : state) {
        benchmark::DoNotOptimize(figures.core);
    }
    state.counters["core_bytes_per_row"] = figures.core;
    state.counters["window_program_bytes_per_row"] = figures.windowProgram;
    state.counters["added_bytes_per_row"] = figures.windowProgram - figures.core;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    {
        std::ofstream(QDir(folder.path()).filePath("settings.ini").toStdString())
            << "[User]\r\nLanguage=ENG\r\n";
        std::ofstream(QDir(folder.path()).filePath("registry.reg").toStdString())
            << "Windows Registry Editor Version 5.00\r\n";
    }
    qunsetenv("TALLYVANE_REGISTRY");
    gui::testing::setPauseScale(0);
    gui::StartOptions options;
    options.folder = folder.path().toStdString();
    options.instanceKey =
        QStringLiteral("tallyvane-gui-bench-%1").arg(QCoreApplication::applicationPid());
    gui::Program program(std::move(options));
    runningProgram = &program;
    program.start();
    program.showMainWindow();
    QCoreApplication::processEvents();

    benchmark::RegisterBenchmark("BM_MemoryPerRow", BM_MemoryPerRow)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_FirstOpenAfterScan", BM_FirstOpenAfterScan)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    for (const std::size_t rows : {kRows, kMillionRows}) {
        const std::string size = rows == kRows ? "" : "1M/";
        for (const Keystroke& k : kKeystrokes) {
            benchmark::RegisterBenchmark(("BM_FilterKeystroke/" + size + k.name).c_str(),
                                         BM_FilterKeystroke, k, rows)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_CoreOnly/" + size + k.name).c_str(), BM_CoreOnly, k,
                                         rows)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BM_ScrollTopToBottom", BM_ScrollTopToBottom)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_MachineStalls", BM_MachineStalls)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_JumpToLastRow", BM_JumpToLastRow)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
