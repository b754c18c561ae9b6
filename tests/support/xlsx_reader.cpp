/*
 * Runs a Python dump script over an .xlsx file and turns its tab-separated output into an
 * XlsxSheet for the first worksheet: its name, freeze pane, autofilter, column widths and the
 * value and formatting of each cell. splitTabs and unescape undo the script's line format, and
 * lines with an unknown first field are ignored. storedColumnWidth gives the width a column of a
 * given character width should read back as, for comparison with what the reader reports.
 */
#include "support/xlsx_reader.h"

#include "support/fixture.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tallyvane::test {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '\t')) {
        parts.push_back(part);
    }
    // getline yields no field after a final tab, so one is added: "cell\tA1\t" gives cell, A1 and
    // an empty field.
    if (!line.empty() && line.back() == '\t') {
        parts.emplace_back();
    }
    return parts;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

std::string XlsxSheet::value(const std::string& cell) const {
    const auto it = cells.find(cell);
    return it == cells.end() ? std::string() : it->second.value;
}

XlsxCell XlsxSheet::at(const std::string& cell) const {
    const auto it = cells.find(cell);
    return it == cells.end() ? XlsxCell{} : it->second;
}

XlsxSheet readXlsx(const std::filesystem::path& file) {
    const std::string command = "/usr/bin/python3 " +
                                shellQuote(TALLYVANE_TEST_SUPPORT_DIR "/xlsx_dump.py") + " " +
                                shellQuote(file.string()) + " 2>&1";
    const CommandResult run = runCommand(command);
    if (run.exitCode != 0) {
        throw std::runtime_error("openpyxl cannot read " + file.string() + ":\n" + run.out);
    }
    const std::string& output = run.out;
    XlsxSheet sheet;
    bool first = true;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto parts = splitTabs(line);
        if (parts.empty()) {
            continue;
        }
        if (parts[0] == "sheet") {
            if (!first) {
                // A second sheet line ends the read, so only the first worksheet is kept.
                break;
            }
            first = false;
            sheet.name = unescape(parts.at(1));
        } else if (parts[0] == "freeze") {
            sheet.freeze = parts.at(1);
        } else if (parts[0] == "autofilter") {
            sheet.autofilter = parts.at(1);
        } else if (parts[0] == "col") {
            // A short line makes parts.at throw std::out_of_range, and a width that is not a
            // number makes stod throw.
            sheet.columns[parts.at(1)] = {std::stod(parts.at(2)), parts.at(3) == "1"};
        } else if (parts[0] == "cell") {
            XlsxCell cell;
            cell.value = unescape(parts.at(2));
            const auto font = parts.at(3);
            std::istringstream fields(font);
            std::string bold;
            // The font field is name|size|bold|colour split on '|'; bold counts only when that
            // part is exactly "1".
            std::getline(fields, cell.fontName, '|');
            std::getline(fields, cell.fontSize, '|');
            std::getline(fields, bold, '|');
            std::getline(fields, cell.fontColor, '|');
            cell.bold = bold == "1";
            cell.fill = parts.at(4);
            cell.borders = parts.at(5);
            cell.numberFormat = parts.at(6);
            cell.type = parts.at(7);
            sheet.cells[parts.at(1)] = cell;
        }
    }
    return sheet;
}

double storedColumnWidth(double width) {
    // Whole pixels at 7 per character, 5 pixels of padding, kept to 1/256 character.
    const double pixels = std::floor(width * 7 + 0.5) + 5;
    // For width 75: 75 × 7 = 525 pixels, plus 5 gives 530, 530 / 7 × 256 = 19382.86 floored to
    // 19382, and 19382 / 256 = 75.7109375.
    return std::floor(pixels / 7 * 256) / 256;
}

} // namespace tallyvane::test
