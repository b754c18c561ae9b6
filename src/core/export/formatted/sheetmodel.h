// The built-in spreadsheet engine's in-memory workbook: what the automation calls set
// on each cell (value or formula, number format, font, fill, borders, alignment), on
// each column (width, hidden) and on the sheet (name, selection, frozen rows,
// auto-filter). Texts and styles are pooled, so a cell costs a few bytes beyond its
// text, and a style change over a range touches each cell once.
#pragma once

#include "core/export/celladdress.h"
#include "core/export/formatted/automation.h"
#include "core/export/textpool.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallyvane::automation {

// A block of cells, 1-based and inclusive, top-left to bottom-right.
struct Area {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    static Area spanning(CellRef a, CellRef b);
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool wholeColumns() const { return top == 1 && bottom == kSheetRows; }
    bool wholeRows() const { return left == 1 && right == kSheetColumns; }
    bool operator==(const Area&) const = default;
};

// Edge slots of a cell's border.
enum EdgeSlot { kLeftEdge = 0, kTopEdge = 1, kBottomEdge = 2, kRightEdge = 3 };

struct EdgeStyle {
    std::int16_t lineStyle = xlLineStyleNone;
    std::int16_t weight = xlThin;
    bool hasColor = false;
    ColorNumber color = 0;
    bool operator==(const EdgeStyle&) const = default;
};

// Everything a cell's format holds. Zero ids and unset flags are the application's
// defaults (its standard font, "General", no fill, no borders).
struct CellStyle {
    std::uint16_t fontName = 0;     // index into the workbook's names; 0: standard font
    std::uint16_t numberFormat = 0; // index into the workbook's formats; 0: "General"
    float fontSize = 0;             // points; 0: standard size
    bool hasFontColor = false;
    bool hasInterior = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wrap = false;
    std::int16_t orientation = 0;
    std::int16_t horizontal = xlGeneral;
    std::int16_t vertical = xlBottom;
    ColorNumber fontColor = 0;
    ColorNumber interior = 0;
    std::array<EdgeStyle, 4> edges{};
    bool operator==(const CellStyle&) const = default;
};

struct CellStyleHash {
    std::size_t operator()(const CellStyle& style) const;
};

enum class CellKind : std::uint8_t { Empty, Text, Formula };

struct Cell {
    std::uint32_t text = 0; // index into the workbook's texts; 0 is ""
    std::uint32_t style = 0;
    CellKind kind = CellKind::Empty;
};

struct ColumnInfo {
    std::optional<double> width; // character units; nothing: standard width
    bool hidden = false;
};

// Texts, names and styles shared by the sheets of one workbook.
class WorkbookPools {
public:
    WorkbookPools();

    std::uint32_t text(std::string_view value) { return texts_.intern(value); }
    // The text of an id, NUL-terminated; valid until the next text is added.
    std::string_view text(std::uint32_t id) const { return texts_.text(id); }

    std::uint16_t name(std::string_view value);
    const std::string& name(std::uint16_t id) const { return names_[id]; }

    std::uint32_t style(const CellStyle& value);
    const CellStyle& style(std::uint32_t id) const { return styles_[id]; }
    std::size_t styleCount() const { return styles_.size(); }

private:
    TextPool texts_;
    std::vector<std::string> names_;
    std::vector<CellStyle> styles_;
    std::unordered_map<CellStyle, std::uint32_t, CellStyleHash> styleIds_;
};

class SheetModel {
public:
    explicit SheetModel(WorkbookPools& pools, std::string name)
        : pools_(&pools), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    WorkbookPools& pools() const { return *pools_; }

    // The cell, or nullptr when nothing was ever set on it.
    const Cell* find(int row, int column) const;
    // The cell, created empty when missing.
    Cell& touch(int row, int column);

    // Stores a text or a formula (with its "=") in the cell.
    void setCell(int row, int column, CellKind kind, std::string_view value);
    // Changes the style of every cell of the area with edit(CellStyle&).
    template <typename Edit>
    void editStyles(const Area& area, Edit&& edit);

    // The text a cell shows: its text, or a formula's result.
    std::string_view shownText(const Cell& cell) const;

    const ColumnInfo& column(int column) const;
    ColumnInfo& columnInfo(int column);
    int lastColumnInfo() const { return static_cast<int>(columns_.size()); }
    double columnWidth(int column) const;
    void autoFitColumn(int column);

    // The smallest area holding every cell that has a value or a format; A1 when there
    // is none.
    Area usedArea() const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Cell>& row(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }

    std::optional<CellRef> selection;
    std::optional<CellRef> frozenAt; // rows above and columns left of it stay in view
    std::optional<Area> autoFilter;

private:
    WorkbookPools* pools_;
    std::string name_;
    std::vector<std::vector<Cell>> rows_;
    std::vector<ColumnInfo> columns_;
    std::optional<Area> used_;
};

// Writes the sheets as an ".xlsx" workbook, replacing the file only when the whole
// workbook was written. Throws AutomationError with the reason.
void saveWorkbookXlsx(const std::vector<const SheetModel*>& sheets,
                      const std::filesystem::path& file);

template <typename Edit>
void SheetModel::editStyles(const Area& area, Edit&& edit) {
    // Cells of a range mostly share a few styles: remember the last changes.
    std::array<std::uint32_t, 4> from{};
    std::array<std::uint32_t, 4> to{};
    std::size_t known = 0;
    std::size_t nextSlot = 0;
    for (int r = area.top; r <= area.bottom; ++r) {
        for (int c = area.left; c <= area.right; ++c) {
            Cell& cell = touch(r, c);
            std::size_t i = 0;
            while (i < known && from[i] != cell.style) {
                ++i;
            }
            if (i == known) {
                CellStyle changed = pools_->style(cell.style);
                edit(changed);
                i = nextSlot;
                nextSlot = (nextSlot + 1) % from.size();
                known = known < from.size() ? known + 1 : known;
                from[i] = cell.style;
                to[i] = pools_->style(changed);
            }
            cell.style = to[i];
        }
    }
}

} // namespace tallyvane::automation
