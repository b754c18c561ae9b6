// Feeds hostile cell texts to the built-in spreadsheet engine as the formatted workbook
// uses it: a block of values, a single value, the text format, auto-fitted and capped
// column widths, a worksheet name, and saving as ".xlsx" into a temporary folder that
// is removed again. Refusals (AutomationError) are answers, not findings.
#include "core/export/formatted/builtinspreadsheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace tallyvane::automation;

namespace {

const fs::path& folder() {
    static const fs::path path = [] {
        fs::path p =
            fs::temp_directory_path() / ("tallyvane-workbook-fuzz-" + std::to_string(getpid()));
        fs::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder(), ec);
        });
        return p;
    }();
    return path;
}

// The input cut at each byte 0x1E into at most 13 texts.
std::vector<std::string> texts(std::string_view bytes) {
    std::vector<std::string> out;
    while (out.size() < 12) {
        const std::size_t cut = bytes.find('\x1E');
        if (cut == std::string_view::npos) {
            break;
        }
        out.emplace_back(bytes.substr(0, cut));
        bytes.remove_prefix(cut + 1);
    }
    out.emplace_back(bytes);
    return out;
}

template <typename Call>
void refusable(Call call) {
    try {
        call();
    } catch (const AutomationError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> cells =
        texts(std::string_view(reinterpret_cast<const char*>(data), size));
    auto app = startBuiltInSpreadsheet();
    Worksheet& sheet = app->addWorkbook(xlWBATWorksheet).worksheet(1);
    refusable([&] { sheet.setName(cells.front()); });

    // Row 1 as general cells (a text starting with "=" is a formula there), rows 2 to 4
    // in the text format, as the data rows are.
    refusable([&] { sheet.range("A1", "A1")->setValue(cells.front()); });
    refusable([&] { sheet.range("B1", "B1")->setValue("=HYPERLINK(" + cells.back() + ")"); });
    auto block = sheet.range("A2", "D4");
    block->setNumberFormat("@");
    ValueArray values(3, 4);
    for (std::size_t i = 0; i < 12; ++i) {
        values.at(i / 4, i % 4) = cells[i % cells.size()];
    }
    refusable([&] { block->setValue(values); });

    auto columns = sheet.range("A1", "D1")->entireColumn();
    columns->autoFit();
    for (const char* column : {"A1", "B1", "C1", "D1"}) {
        auto one = sheet.range(column, column)->entireColumn();
        const double width = one->columnWidth().value_or(0);
        if (!(width >= 0)) {
            __builtin_trap();
        }
        one->setColumnWidth(std::min(width, 255.0));
    }
    const fs::path file = folder() / "fuzz.xlsx";
    refusable([&] { sheet.saveAs(file.string(), xlOpenXMLWorkbook); });
    app->quit();
    std::error_code ec;
    fs::remove(file, ec);
    return 0;
}
