/*
 * Implements the engine's in-memory sheet. Cells live in a vector of rows that touch grows on
 * demand, while texts, font names, number formats and styles are interned in WorkbookPools shared
 * by the sheets, so a cell holds only ids. setCell and editStyles both go through touch, which
 * also widens the used area. shownText follows simple formulas to the cell they show, and
 * autoFitColumn measures those shown texts to size a column. CellStyleHash lets the pool find an
 * existing style id by value before adding a new one.
 */
#include "core/export/formatted/sheetmodel.h"

#include "core/export/formatted/textwidth.h"
#include "core/platform/text.h"

#include <algorithm>

namespace tallyvane::automation {

namespace {

// Folds a value into the seed with the golden-ratio constant and two shifts, so the order in which
// fields are mixed changes the result.
void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

// The cell a simple formula shows: "=D9", "=HYPERLINK(D9)" or "=HYPERLINK(D9, ...)".
std::optional<CellRef> shownReference(std::string_view formula) {
    // Drops the leading "="; for "=HYPERLINK(D9, "x")" the address is the text up to the first
    // comma or closing bracket, trimmed, here "D9".
    std::string_view rest = formula.substr(1);
    constexpr std::string_view kHyperlink = "HYPERLINK(";
    // The size must exceed the prefix so that something follows "HYPERLINK("; a call with no comma
    // or closing bracket gives no reference.
    if (rest.size() > kHyperlink.size() &&
        platform::equalsNoCase(rest.substr(0, kHyperlink.size()), kHyperlink)) {
        rest = rest.substr(kHyperlink.size());
        const std::size_t end = rest.find_first_of(",)");
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        rest = platform::trim(rest.substr(0, end));
    }
    return parseCellAddress(rest);
}

} // namespace

Area Area::spanning(CellRef a, CellRef b) {
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

std::size_t CellStyleHash::operator()(const CellStyle& s) const {
    std::size_t seed = 0;
    mix(seed, s.fontName);
    mix(seed, s.numberFormat);
    // Scaling by 4 keeps quarter points apart once the size is cut to an integer: 10.5 and 10.75
    // mix as 42 and 43.
    mix(seed, static_cast<std::size_t>(s.fontSize * 4));
    mix(seed, (s.hasFontColor ? 1u : 0u) | (s.hasInterior ? 2u : 0u) | (s.bold ? 4u : 0u) |
                  (s.italic ? 8u : 0u) | (s.underline ? 16u : 0u) | (s.wrap ? 32u : 0u));
    mix(seed, static_cast<std::uint16_t>(s.orientation));
    mix(seed, static_cast<std::uint16_t>(s.horizontal));
    mix(seed, static_cast<std::uint16_t>(s.vertical));
    mix(seed, s.hasFontColor ? s.fontColor : 0);
    mix(seed, s.hasInterior ? s.interior : 0);
    for (const EdgeStyle& e : s.edges) {
        mix(seed, static_cast<std::uint16_t>(e.lineStyle));
        mix(seed, static_cast<std::uint16_t>(e.weight));
        // An edge without a colour mixes 0x1000000 rather than 0, so it hashes apart from an edge
        // whose colour is 0.
        mix(seed, e.hasColor ? e.color : 0x1000000u);
    }
    return seed;
}

// Slot 0 of the names is the empty name and style 0 the default style, matching the zero ids a new
// CellStyle and Cell start with.
WorkbookPools::WorkbookPools() {
    names_.emplace_back();
    styles_.emplace_back();
    styleIds_.emplace(styles_.back(), 0);
}

// A linear search over the few font names and number formats in use; ids must fit 16 bits, so the
// pool stops short of 0xFFFF entries.
std::uint16_t WorkbookPools::name(std::string_view value) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == value) {
            return static_cast<std::uint16_t>(i);
        }
    }
    if (names_.size() >= 0xFFFF) {
        throw AutomationError("too many different font names and number formats");
    }
    names_.emplace_back(value);
    return static_cast<std::uint16_t>(names_.size() - 1);
}

std::uint32_t WorkbookPools::style(const CellStyle& value) {
    if (const auto it = styleIds_.find(value); it != styleIds_.end()) {
        return it->second;
    }
    // The ".xlsx" format holds at most 64000 cell formats.
    if (styles_.size() >= 64000) {
        throw AutomationError("too many different cell formats");
    }
    const auto id = static_cast<std::uint32_t>(styles_.size());
    styles_.push_back(value);
    styleIds_.emplace(value, id);
    return id;
}

const Cell* SheetModel::find(int row, int column) const {
    if (row < 1 || row > static_cast<int>(rows_.size())) {
        return nullptr;
    }
    const auto& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(cells.size())) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(column - 1)];
}

// Grows the rows and the row's cells to reach the 1-based position, so a row is as long as its
// rightmost touched cell, and widens the used area even when only a format is set, as editStyles
// does.
Cell& SheetModel::touch(int row, int column) {
    if (row > static_cast<int>(rows_.size())) {
        rows_.resize(static_cast<std::size_t>(row));
    }
    auto& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (column > static_cast<int>(cells.size())) {
        cells.resize(static_cast<std::size_t>(column));
    }
    if (!used_) {
        used_ = Area{row, column, row, column};
    } else {
        used_->top = std::min(used_->top, row);
        used_->left = std::min(used_->left, column);
        used_->bottom = std::max(used_->bottom, row);
        used_->right = std::max(used_->right, column);
    }
    return cells[static_cast<std::size_t>(column - 1)];
}

void SheetModel::setCell(int row, int column, CellKind kind, std::string_view value) {
    Cell& cell = touch(row, column);
    // An empty value makes the cell Empty whatever kind was asked for, while its style stays.
    cell.kind = value.empty() ? CellKind::Empty : kind;
    cell.text = pools_->text(value);
}

std::string_view SheetModel::shownText(const Cell& cell) const {
    const Cell* current = &cell;
    // Follows at most 8 formula links, so a cycle such as A1 "=B1" with B1 "=A1" shows empty
    // instead of looping; an unreadable formula or a reference to an unset cell shows empty too.
    for (int depth = 0; depth < 8; ++depth) {
        if (current->kind != CellKind::Formula) {
            return pools_->text(current->text);
        }
        const auto ref = shownReference(pools_->text(current->text));
        if (!ref) {
            return {};
        }
        current = find(ref->row, ref->column);
        if (current == nullptr) {
            return {};
        }
    }
    return {};
}

const ColumnInfo& SheetModel::column(int column) const {
    static const ColumnInfo kStandard;
    if (column < 1 || column > static_cast<int>(columns_.size())) {
        return kStandard;
    }
    return columns_[static_cast<std::size_t>(column - 1)];
}

ColumnInfo& SheetModel::columnInfo(int column) {
    if (column > static_cast<int>(columns_.size())) {
        columns_.resize(static_cast<std::size_t>(column));
    }
    return columns_[static_cast<std::size_t>(column - 1)];
}

double SheetModel::columnWidth(int column) const {
    return this->column(column).width.value_or(kStandardColumnWidth);
}

void SheetModel::autoFitColumn(int column) {
    double widest = 0;
    for (const auto& cells : rows_) {
        if (column > static_cast<int>(cells.size())) {
            continue;
        }
        const Cell& cell = cells[static_cast<std::size_t>(column - 1)];
        const std::string_view shown = shownText(cell);
        if (shown.empty()) {
            continue;
        }
        const CellStyle& style = pools_->style(cell.style);
        // A style without a size is measured at 11 points.
        const double points = style.fontSize > 0 ? style.fontSize : 11.0;
        widest =
            std::max(widest, textPixels(shown, pools_->name(style.fontName), points, style.bold));
    }
    ColumnInfo& info = columnInfo(column);
    // With no shown text anywhere in the column, the width returns to standard.
    if (widest > 0) {
        info.width = columnWidthForText(widest);
    } else {
        info.width.reset();
    }
}

Area SheetModel::usedArea() const {
    return used_.value_or(Area{});
}

} // namespace tallyvane::automation
