// Cell addresses in the spreadsheet's A1 notation, and moving the relative
// references of a formula from one cell to another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::automation {

// The largest sheet the built-in engine holds (that of the ".xlsx" format).
inline constexpr int kSheetRows = 1048576;
inline constexpr int kSheetColumns = 16384;

struct CellRef {
    int row = 1;    // 1-based
    int column = 1; // 1-based
    bool operator==(const CellRef&) const = default;
};

// The letters of a column as the application names it: n in base 26 with A for 1
// (1 "A", 26 "Z", 27 "AA", 16384 "XFD"). Empty for n below 1.
std::string columnLetters(int column);

// "A7" for row 7, column 1.
std::string cellAddress(int row, int column);

// Reads an address such as "A7", "e10" or "$D$9" inside the sheet's bounds; nothing for
// anything else.
std::optional<CellRef> parseCellAddress(std::string_view text);

// The formula as entered in a cell moved by the given rows and columns from the cell it
// was written for: every relative reference moves, "$" parts stay. A reference moved off
// the sheet becomes "#REF!". Texts in double quotes and function names stay as they are.
std::string moveFormula(std::string_view formula, int rows, int columns);

// Whether a formula's parentheses pair up and its quotes are closed.
bool formulaIsWellFormed(std::string_view formula);

} // namespace tallyvane::automation
