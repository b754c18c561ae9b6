// Reads an .xlsx workbook with a reader nobody here wrote (Debian's openpyxl, through
// /usr/bin/python3 and support/xlsx_dump.py) into plain facts the tests can check.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tallyvane::test {

struct XlsxCell {
    std::string value; // as openpyxl gives it: texts, formulas with their "="
    std::string fontName;
    std::string fontSize;
    bool bold = false;
    std::string fontColor = "-";     // ARGB such as "FF000000", or "-"
    std::string fill = "-";          // solid fill ARGB, or "-"
    std::string borders = "-|-|-|-"; // left|top|bottom|right, each style:colour or "-"
    std::string numberFormat = "General";
    std::string type = "n"; // "s" text, "f" formula, "n" number or empty
    bool operator==(const XlsxCell&) const = default;
};

struct XlsxColumn {
    double width = 0;
    bool hidden = false;
    bool operator==(const XlsxColumn&) const = default;
};

struct XlsxSheet {
    std::string name;
    std::string freeze;     // top-left cell of the scrolling pane, or "-"
    std::string autofilter; // or "-"
    std::map<std::string, XlsxColumn> columns;
    std::map<std::string, XlsxCell> cells;
    bool operator==(const XlsxSheet&) const = default;

    // The cell's value; empty when the cell is absent.
    std::string value(const std::string& cell) const;
    // The cell; an empty, unformatted one when absent.
    XlsxCell at(const std::string& cell) const;
};

// The first worksheet of the workbook. Throws std::runtime_error with the reader's
// output when the workbook cannot be read.
XlsxSheet readXlsx(const std::filesystem::path& file);

// The width a column of the given character width has in the file, as the
// spreadsheet application stores it (the pixel padding added).
double storedColumnWidth(double width);

} // namespace tallyvane::test
