/*
 * Implements the automation Application over in-memory sheet models. The application owns its
 * workbooks, each workbook owns its worksheets and the pools they share, and worksheets hand out
 * ranges. A range's font, fill and border proxies all send their edits into SheetModel::editStyles
 * over a rectangular Area. Before touching a model, the operations call ensureRunning, so objects
 * obtained earlier throw instead of acting once quit has run. Values reach cells through put,
 * which chooses between text and formula, and a worksheet's saveAs writes every sheet of its book
 * to .xlsx at once.
 */
#include "core/export/formatted/builtinspreadsheet.h"

#include "core/platform/files.h"
#include "core/platform/text.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace tallyvane::automation {

namespace {

// The longest text and formula a cell holds.
constexpr std::size_t kMaxCellText = 32767;
constexpr std::size_t kMaxFormula = 8192;

class EngineApplication;
class EngineWorkbook;

// Accepts any value up to 0xFFFFFF and, above that, only 0xFF000000 through 0xFF00001E; the font,
// fill and border colour setters refuse every other value.
bool isValidColor(ColorNumber color) {
    return color <= 0xFFFFFFu || (color >= 0xFF000000u && color <= 0xFF00001Eu);
}

// The listed styles pass, and so does anything else from 1 to 15; values outside both fail.
bool isLineStyle(int style) {
    switch (style) {
    case xlContinuous:
    case xlDash:
    case xlDashDot:
    case xlDashDotDot:
    case xlDot:
    case xlDouble:
    case xlSlantDashDot:
    case xlLineStyleNone:
        return true;
    default:
        // Other values are taken and drawn as a continuous line.
        return style > 0 && style < 16;
    }
}

// A worksheet that owns its SheetModel; the application reference lets it check the running state,
// and the book reference lets it compare its name with its sibling sheets.
class EngineWorksheet final : public Worksheet {
public:
    EngineWorksheet(EngineApplication& app, EngineWorkbook& book, WorkbookPools& pools,
                    std::string name)
        : app_(app), book_(book), model_(pools, std::move(name)) {}

    void setName(std::string_view name) override;
    std::string name() const override;
    std::unique_ptr<Range> range(std::string_view cell1, std::string_view cell2) override;
    std::unique_ptr<Range> usedRange() override;
    void saveAs(const std::string& fileName, int fileFormat) override;

    EngineApplication& app() { return app_; }
    SheetModel& model() { return model_; }
    const SheetModel& model() const { return model_; }

private:
    EngineApplication& app_;
    EngineWorkbook& book_;
    // Holds the sheet's cells, styles, column info, selection, freeze point and filter, built on
    // the book's shared pools.
    SheetModel model_;
};

// Always starts with exactly one sheet named Sheet1, and nothing shown here adds another, so
// worksheet(1) is the only index that succeeds.
class EngineWorkbook final : public Workbook {
public:
    EngineWorkbook(EngineApplication& app) : app_(app) {
        sheets_.push_back(std::make_unique<EngineWorksheet>(app, *this, pools_, "Sheet1"));
    }

    Worksheet& worksheet(int index) override;

    // The first sheet is the active one; the constructor guarantees that it exists.
    EngineWorksheet& activeSheet() { return *sheets_.front(); }
    const std::vector<std::unique_ptr<EngineWorksheet>>& sheets() const { return sheets_; }

private:
    EngineApplication& app_;
    // Handed to each sheet's model, so ids that ranges intern through pools() come from one table
    // for the whole book.
    WorkbookPools pools_;
    std::vector<std::unique_ptr<EngineWorksheet>> sheets_;
};

// The application's single window; freezing panes acts on the sheet that the application treats as
// active.
class EngineWindow final : public Window {
public:
    explicit EngineWindow(EngineApplication& app) : app_(app) {}
    void setFreezePanes(bool on) override;

private:
    EngineApplication& app_;
};

class EngineApplication final : public Application {
public:
    EngineApplication() : window_(*this) {}

    // Each call appends a new workbook, which then becomes the one that activeWorkbook returns.
    Workbook& addWorkbook(int templateKind) override {
        ensureRunning();
        if (templateKind != xlWBATWorksheet) {
            throw AutomationError("the built-in engine adds only workbooks of one worksheet");
        }
        workbooks_.push_back(std::make_unique<EngineWorkbook>(*this));
        return *workbooks_.back();
    }
    // After quit this reports zero, although the workbook objects stay allocated.
    int workbookCount() const override { return quit_ ? 0 : static_cast<int>(workbooks_.size()); }
    void setScreenUpdating(bool on) override {
        ensureRunning();
        screenUpdating_ = on;
    }
    void setDisplayAlerts(bool on) override {
        ensureRunning();
        displayAlerts_ = on;
    }
    // One window is shared by all workbooks; this fails only if no workbook was ever added,
    // because workbooks are never removed.
    Window& activeWindow() override {
        ensureRunning();
        if (workbooks_.empty()) {
            throw AutomationError("there is no workbook window");
        }
        return window_;
    }
    void quit() override {
        // Open workbooks are discarded unsaved; the objects stay allocated until the
        // application goes away, so stale handles fail cleanly instead of dangling.
        quit_ = true;
    }

    void ensureRunning() const {
        if (quit_) {
            throw AutomationError("the spreadsheet application has quit");
        }
    }
    bool displayAlerts() const { return displayAlerts_; }
    // Requires at least one workbook; EngineWindow reaches this only through a window that
    // activeWindow handed out after making that check.
    EngineWorkbook& activeWorkbook() { return *workbooks_.back(); }

private:
    // Never shrinks, which keeps earlier references valid until the application itself is
    // destroyed.
    std::vector<std::unique_ptr<EngineWorkbook>> workbooks_;
    EngineWindow window_;
    bool screenUpdating_ = true;
    bool displayAlerts_ = true;
    bool quit_ = false;
};

// The proxies a range hands out for its font, fill and borders.
class EngineRange;

// Forwards each setting to its range's editStyles, so the setting covers every cell of the range
// and fails on whole rows or columns.
class EngineFont final : public Font {
public:
    explicit EngineFont(EngineRange& range) : range_(range) {}
    void setName(std::string_view name) override;
    void setSize(double points) override;
    void setColor(ColorNumber color) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;

private:
    EngineRange& range_;
};

class EngineInterior final : public Interior {
public:
    explicit EngineInterior(EngineRange& range) : range_(range) {}
    void setColor(ColorNumber color) override;

private:
    EngineRange& range_;
};

// One edge kind of a range; index_ decides which cells' edge slots edit changes.
class EngineBorder final : public Border {
public:
    EngineBorder(EngineRange& range, int index) : range_(range), index_(index) {}
    void setLineStyle(int lineStyle) override;
    void setWeight(int weight) override;
    void setColor(ColorNumber color) override;

    // Changes this edge of every cell it runs along.
    template <typename Edit>
    void edit(Edit&& change);

private:
    EngineRange& range_;
    int index_;
};

class EngineBorders final : public Borders {
public:
    // The edges are stored in the order left, top, bottom, right, inside vertical, inside
    // horizontal.
    explicit EngineBorders(EngineRange& range)
        : edges_{EngineBorder(range, xlEdgeLeft),       EngineBorder(range, xlEdgeTop),
                 EngineBorder(range, xlEdgeBottom),     EngineBorder(range, xlEdgeRight),
                 EngineBorder(range, xlInsideVertical), EngineBorder(range, xlInsideHorizontal)} {}

    // Maps an index to its array slot by subtracting xlEdgeLeft, which relies on the six constants
    // being consecutive in the array's order.
    Border& item(int index) override {
        if (index < xlEdgeLeft || index > xlInsideHorizontal) {
            throw AutomationError("no border with the index " + std::to_string(index));
        }
        return edges_[static_cast<std::size_t>(index - xlEdgeLeft)];
    }
    // Covers all six edges, inside ones included; an unknown style throws at the first edge before
    // any cell changes.
    void setLineStyle(int lineStyle) override {
        for (EngineBorder& edge : edges_) {
            edge.setLineStyle(lineStyle);
        }
    }

private:
    std::array<EngineBorder, 6> edges_;
};

// A rectangle on one sheet. The font, fill and border proxies keep a reference back to this
// object, so they are usable only while the range lives.
class EngineRange final : public Range {
public:
    EngineRange(EngineWorksheet& sheet, Area area)
        : sheet_(sheet), area_(area), font_(*this), interior_(*this), borders_(*this) {}

    // Writes the same text to every cell, and a formula is shifted by each cell's distance from
    // the top-left: "=HYPERLINK(C8)" written to D8:D10 is moved one row for D9 and two for D10.
    // The length check comes before the loop and a bad formula fails on the first cell, so a
    // rejected value writes nothing.
    void setValue(std::string_view text) override {
        const Area& a = cellArea();
        checkText(text);
        for (int r = a.top; r <= a.bottom; ++r) {
            for (int c = a.left; c <= a.right; ++c) {
                put(r, c, text, r - a.top, c - a.left);
            }
        }
    }
    // Each cell gets its own text, never shifted. The array must match the range exactly, and
    // because cells are checked one at a time, a failure part way through leaves the earlier cells
    // written.
    void setValue(const ValueArray& values) override {
        const Area& a = cellArea();
        if (values.rows() != static_cast<std::size_t>(a.rows()) ||
            values.columns() != static_cast<std::size_t>(a.columns())) {
            throw AutomationError("the array does not match the range's size");
        }
        for (int r = a.top; r <= a.bottom; ++r) {
            for (int c = a.left; c <= a.right; ++c) {
                const std::string& text = values.at(static_cast<std::size_t>(r - a.top),
                                                    static_cast<std::size_t>(c - a.left));
                checkText(text);
                put(r, c, text, 0, 0);
            }
        }
    }
    void setNumberFormat(std::string_view format) override {
        // "General" becomes format id 0, and any other text is interned in the book's pools; put
        // later treats a cell whose format name is "@" as text.
        const std::uint16_t id = format == "General" ? 0 : pools().name(format);
        editStyles([id](CellStyle& s) { s.numberFormat = id; });
    }

    Font& font() override { return font_; }
    Interior& interior() override { return interior_; }
    Borders& borders() override { return borders_; }

    void setOrientation(int degrees) override {
        // Accepts -90 to 90 degrees plus four named values outside that span.
        const bool named =
            degrees == -4171 || degrees == -4170 || degrees == -4166 || degrees == -4128;
        if (!named && (degrees < -90 || degrees > 90)) {
            throw AutomationError("no text orientation " + std::to_string(degrees));
        }
        editStyles([degrees](CellStyle& s) { s.orientation = static_cast<std::int16_t>(degrees); });
    }
    void setWrapText(bool on) override {
        editStyles([on](CellStyle& s) { s.wrap = on; });
    }
    void setHorizontalAlignment(int alignment) override {
        static constexpr std::array kKnown = {xlGeneral,     xlLeft, xlRight,   xlCenter,
                                              xlDistributed, xlFill, xlJustify, 7};
        // Checked against the fixed list before any cell changes.
        if (std::find(kKnown.begin(), kKnown.end(), alignment) == kKnown.end()) {
            throw AutomationError("no horizontal alignment " + std::to_string(alignment));
        }
        editStyles(
            [alignment](CellStyle& s) { s.horizontal = static_cast<std::int16_t>(alignment); });
    }
    void setVerticalAlignment(int alignment) override {
        static constexpr std::array kKnown = {xlBottom, xlCenter, xlTop, xlDistributed, xlJustify};
        if (std::find(kKnown.begin(), kKnown.end(), alignment) == kKnown.end()) {
            throw AutomationError("no vertical alignment " + std::to_string(alignment));
        }
        editStyles(
            [alignment](CellStyle& s) { s.vertical = static_cast<std::int16_t>(alignment); });
    }

    // Spans rows 1 to kSheetRows over the same columns. It skips cellArea, so it works on any
    // range, and its result is the whole-column kind that setHidden and autoFit require.
    std::unique_ptr<Range> entireColumn() override {
        sheet_.app().ensureRunning();
        return std::make_unique<EngineRange>(sheet_, Area{1, area_.left, kSheetRows, area_.right});
    }
    void autoFit() override {
        sheet_.app().ensureRunning();
        // Whole columns are fitted one at a time, whole rows are accepted and left unchanged, and
        // any other area fails.
        if (area_.wholeColumns()) {
            for (int c = area_.left; c <= area_.right; ++c) {
                sheet_.model().autoFitColumn(c);
            }
        } else if (!area_.wholeRows()) {
            // Row heights follow their fonts by themselves here.
            throw AutomationError("AutoFit needs whole rows or columns");
        }
    }
    // Returns the width the spanned columns share, or nothing as soon as one differs; the range's
    // rows play no part.
    std::optional<double> columnWidth() const override {
        sheet_.app().ensureRunning();
        const double first = sheet_.model().columnWidth(area_.left);
        for (int c = area_.left + 1; c <= area_.right; ++c) {
            if (sheet_.model().columnWidth(c) != first) {
                return std::nullopt;
            }
        }
        return first;
    }
    void setColumnWidth(double width) override {
        sheet_.app().ensureRunning();
        // Written as a negated test so that NaN fails too.
        if (!(width >= 0 && width <= 255)) {
            throw AutomationError("a column width lies between 0 and 255");
        }
        for (int c = area_.left; c <= area_.right; ++c) {
            sheet_.model().columnInfo(c).width = width;
        }
    }
    void setHidden(bool on) override {
        sheet_.app().ensureRunning();
        // Unlike the styling calls, this demands whole columns, such as those that entireColumn
        // returns.
        if (!area_.wholeColumns()) {
            throw AutomationError("only whole columns can be hidden in the built-in engine");
        }
        for (int c = area_.left; c <= area_.right; ++c) {
            sheet_.model().columnInfo(c).hidden = on;
        }
    }

    int row() const override { return area_.top; }
    std::unique_ptr<Range> offset(int rows, int columns) override {
        sheet_.app().ensureRunning();
        // Moves both corners by the same amounts, so A8:D8 shifted by (1, 0) gives A9:D9; a corner
        // leaving the sheet makes the call fail rather than clip.
        const Area moved{area_.top + rows, area_.left + columns, area_.bottom + rows,
                         area_.right + columns};
        if (moved.top < 1 || moved.left < 1 || moved.bottom > kSheetRows ||
            moved.right > kSheetColumns) {
            throw AutomationError("the offset leaves the sheet");
        }
        return std::make_unique<EngineRange>(sheet_, moved);
    }
    void autoFilter(int field, const std::optional<std::string>& criteria1, int op,
                    const std::optional<std::string>& criteria2,
                    bool /*visibleDropDown*/) override {
        sheet_.app().ensureRunning();
        // field is 1-based within the range's columns and is only validated; the whole area is
        // recorded as the filter.
        if (field < 1 || field > area_.columns()) {
            throw AutomationError("the filter field lies outside the range");
        }
        if (criteria1 || criteria2 || op != xlAnd) {
            throw AutomationError("the built-in engine sets auto-filters without criteria only");
        }
        sheet_.model().autoFilter = area_;
    }
    void select() override {
        sheet_.app().ensureRunning();
        // Only the top-left cell is recorded; setFreezePanes reads it from here.
        sheet_.model().selection = CellRef{area_.top, area_.left};
    }

    // Styles the cell area and fails for whole rows or columns.
    template <typename Edit>
    void editStyles(Edit&& edit) {
        sheet_.model().editStyles(cellArea(), std::forward<Edit>(edit));
    }
    // Styles an explicit area; borders use this for a single edge line or an inner strip of the
    // range.
    template <typename Edit>
    void editStyles(const Area& area, Edit&& edit) {
        sheet_.app().ensureRunning();
        sheet_.model().editStyles(area, std::forward<Edit>(edit));
    }
    WorkbookPools& pools() { return sheet_.model().pools(); }

    // The area, when it is one the engine keeps cell by cell.
    const Area& cellArea() const {
        // Styling and value calls reach the running check through here.
        sheet_.app().ensureRunning();
        if (area_.wholeColumns() || area_.wholeRows()) {
            throw AutomationError("the built-in engine formats cells, not whole rows or columns");
        }
        return area_;
    }

private:
    // Counts characters, not bytes, against kMaxCellText.
    static void checkText(std::string_view text) {
        if (platform::characterCount(text) > kMaxCellText) {
            throw AutomationError("a cell holds at most 32767 characters");
        }
    }

    // rowsMoved and columnsMoved are the cell's offset from the range's top-left and are used for
    // shifting formulas; with 0 and 0 the formula is stored as written.
    void put(int row, int column, std::string_view text, int rowsMoved, int columnsMoved) {
        SheetModel& model = sheet_.model();
        // A cell with no record counts as not formatted as text.
        const Cell* cell = model.find(row, column);
        const bool asText =
            cell != nullptr && pools().name(pools().style(cell->style).numberFormat) == "@";
        // Text beginning with '=' becomes a formula unless the cell's format is "@"; in that case,
        // as with all other text, it is stored as plain text.
        if (text.starts_with('=') && !asText) {
            // This limit is in bytes, unlike the character limit for text, and the message quotes
            // at most the formula's first 64 bytes.
            if (text.size() > kMaxFormula || !formulaIsWellFormed(text)) {
                throw AutomationError("the formula " + std::string(text.substr(0, 64)) +
                                      " is not accepted");
            }
            if (rowsMoved == 0 && columnsMoved == 0) {
                model.setCell(row, column, CellKind::Formula, text);
            } else {
                model.setCell(row, column, CellKind::Formula,
                              moveFormula(text, rowsMoved, columnsMoved));
            }
        } else {
            model.setCell(row, column, CellKind::Text, text);
        }
    }

    EngineWorksheet& sheet_;
    Area area_;
    EngineFont font_;
    EngineInterior interior_;
    EngineBorders borders_;
};

void EngineFont::setName(std::string_view name) {
    // The name's length is measured in bytes.
    if (name.empty() || name.size() > 31) {
        throw AutomationError("no font named \"" + std::string(name) + "\"");
    }
    const std::uint16_t id = range_.pools().name(name);
    range_.editStyles([id](CellStyle& s) { s.fontName = id; });
}

void EngineFont::setSize(double points) {
    // The negated test rejects NaN as well.
    if (!(points >= 1 && points <= 409)) {
        throw AutomationError("a font size lies between 1 and 409 points");
    }
    range_.editStyles([points](CellStyle& s) { s.fontSize = static_cast<float>(points); });
}

void EngineFont::setColor(ColorNumber color) {
    if (!isValidColor(color)) {
        throw AutomationError("no colour " + std::to_string(color));
    }
    range_.editStyles([color](CellStyle& s) {
        // The flag separates a stored colour from no colour, even when the colour value is zero.
        s.hasFontColor = true;
        s.fontColor = color;
    });
}

void EngineFont::setBold(bool on) {
    range_.editStyles([on](CellStyle& s) { s.bold = on; });
}

void EngineFont::setItalic(bool on) {
    range_.editStyles([on](CellStyle& s) { s.italic = on; });
}

void EngineFont::setUnderline(bool on) {
    range_.editStyles([on](CellStyle& s) { s.underline = on; });
}

void EngineInterior::setColor(ColorNumber color) {
    if (!isValidColor(color)) {
        throw AutomationError("no colour " + std::to_string(color));
    }
    range_.editStyles([color](CellStyle& s) {
        // The flag records that a fill was set, independent of the colour value.
        s.hasInterior = true;
        s.interior = color;
    });
}

// Splits the edge into strips of the range and edits one edge slot in each cell of a strip. An
// inside edge sets the facing slots of both neighbours: for A7:E7, the inside vertical edge sets
// the left edge of B7:E7 and the right edge of A7:D7.
template <typename Edit>
void EngineBorder::edit(Edit&& change) {
    const Area& a = range_.cellArea();
    auto along = [&](Area part, EdgeSlot slot) {
        // Empty strips are skipped, so a one-column range has no inside vertical edge and that
        // call changes nothing.
        if (part.top <= part.bottom && part.left <= part.right) {
            range_.editStyles(part, [&](CellStyle& s) { change(s.edges[slot]); });
        }
    };
    switch (index_) {
    case xlEdgeLeft:
        along({a.top, a.left, a.bottom, a.left}, kLeftEdge);
        break;
    case xlEdgeTop:
        along({a.top, a.left, a.top, a.right}, kTopEdge);
        break;
    case xlEdgeBottom:
        along({a.bottom, a.left, a.bottom, a.right}, kBottomEdge);
        break;
    case xlEdgeRight:
        along({a.top, a.right, a.bottom, a.right}, kRightEdge);
        break;
    case xlInsideVertical:
        along({a.top, a.left + 1, a.bottom, a.right}, kLeftEdge);
        along({a.top, a.left, a.bottom, a.right - 1}, kRightEdge);
        break;
    case xlInsideHorizontal:
        along({a.top + 1, a.left, a.bottom, a.right}, kTopEdge);
        along({a.top, a.left, a.bottom - 1, a.right}, kBottomEdge);
        break;
    default:
        break;
    }
}

void EngineBorder::setLineStyle(int lineStyle) {
    // Validation runs before edit, so an unknown style changes no cell.
    if (!isLineStyle(lineStyle)) {
        throw AutomationError("no line style " + std::to_string(lineStyle));
    }
    edit([lineStyle](EdgeStyle& e) {
        // None resets the whole edge, weight and colour included, not just its style.
        if (lineStyle == xlLineStyleNone) {
            e = EdgeStyle{};
        } else {
            e.lineStyle = static_cast<std::int16_t>(lineStyle);
        }
    });
}

void EngineBorder::setWeight(int weight) {
    if (weight != xlHairline && weight != xlThin && weight != xlMedium && weight != xlThick) {
        throw AutomationError("no border weight " + std::to_string(weight));
    }
    edit([weight](EdgeStyle& e) {
        e.weight = static_cast<std::int16_t>(weight);
        // Giving a weight to an edge that has no line makes it continuous, so that it shows.
        if (e.lineStyle == xlLineStyleNone) {
            e.lineStyle = xlContinuous;
        }
    });
}

void EngineBorder::setColor(ColorNumber color) {
    if (!isValidColor(color)) {
        throw AutomationError("no colour " + std::to_string(color));
    }
    edit([color](EdgeStyle& e) {
        e.hasColor = true;
        e.color = color;
        // Colouring an edge that has no line makes it continuous as well.
        if (e.lineStyle == xlLineStyleNone) {
            e.lineStyle = xlContinuous;
        }
    });
}

void EngineWorksheet::setName(std::string_view name) {
    app_.ensureRunning();
    // The name rules of isAcceptedSheetName come first.
    if (!isAcceptedSheetName(name)) {
        throw AutomationError("the worksheet name \"" + std::string(name) + "\" is not accepted");
    }
    for (const auto& other : book_.sheets()) {
        // Names are compared without regard to case against the other sheets only, so renaming a
        // sheet to its own name in a different case succeeds.
        if (other.get() != this && platform::equalsNoCase(other->model().name(), name)) {
            throw AutomationError("another worksheet is named \"" + std::string(name) + "\"");
        }
    }
    model_.setName(std::string(name));
}

std::string EngineWorksheet::name() const {
    app_.ensureRunning();
    return model_.name();
}

std::unique_ptr<Range> EngineWorksheet::range(std::string_view cell1, std::string_view cell2) {
    app_.ensureRunning();
    const auto a = parseCellAddress(cell1);
    const auto b = parseCellAddress(cell2);
    if (!a || !b) {
        // Both addresses are parsed first, and the message names the first one that failed;
        // Area::spanning then builds the rectangle from the two corners.
        throw AutomationError("no cell \"" + std::string(a ? cell2 : cell1) + "\"");
    }
    return std::make_unique<EngineRange>(*this, Area::spanning(*a, *b));
}

std::unique_ptr<Range> EngineWorksheet::usedRange() {
    app_.ensureRunning();
    return std::make_unique<EngineRange>(*this, model_.usedArea());
}

// Saves every sheet of the book, not only this one, and only as .xlsx.
void EngineWorksheet::saveAs(const std::string& fileName, int fileFormat) {
    app_.ensureRunning();
    if (fileFormat != xlOpenXMLWorkbook) {
        throw AutomationError("the built-in engine saves only the .xlsx format (51)");
    }
    const std::filesystem::path file = platform::pathFromUtf8(fileName);
    // With alerts on, an existing file or directory of that name makes the save fail; with alerts
    // off the save goes ahead.
    if (app_.displayAlerts() && (platform::fileExists(file) || platform::directoryExists(file))) {
        // The application would ask whether to replace the file; nobody can answer.
        throw AutomationError("\"" + fileName + "\" exists and replacing it was not confirmed");
    }
    std::vector<const SheetModel*> sheets;
    for (const auto& sheet : book_.sheets()) {
        sheets.push_back(&sheet->model());
    }
    saveWorkbookXlsx(sheets, file);
}

Worksheet& EngineWorkbook::worksheet(int index) {
    app_.ensureRunning();
    // The index is 1-based.
    if (index < 1 || index > static_cast<int>(sheets_.size())) {
        throw AutomationError("no worksheet " + std::to_string(index));
    }
    return *sheets_[static_cast<std::size_t>(index - 1)];
}

// Freezes at the active sheet's selection: a selection at A8 fixes the rows above row 8, and a
// selection at A1, or a call with false, clears any freeze.
void EngineWindow::setFreezePanes(bool on) {
    app_.ensureRunning();
    SheetModel& sheet = app_.activeWorkbook().activeSheet().model();
    const CellRef at = sheet.selection.value_or(CellRef{});
    if (on && (at.row > 1 || at.column > 1)) {
        sheet.frozenAt = at;
    } else {
        sheet.frozenAt.reset();
    }
}

} // namespace

// Each call returns an independent application with no workbooks.
std::unique_ptr<Application> startBuiltInSpreadsheet() {
    return std::make_unique<EngineApplication>();
}

const SheetModel* builtInSheetModel(const Worksheet& sheet) {
    // The dynamic_cast picks out sheets made by this engine; any other sheet gives nullptr.
    const auto* engineSheet = dynamic_cast<const EngineWorksheet*>(&sheet);
    return engineSheet != nullptr ? &engineSheet->model() : nullptr;
}

bool isAcceptedSheetName(std::string_view name) {
    // Length is counted in characters, and "History" is refused in any case.
    const std::size_t length = platform::characterCount(name);
    if (length == 0 || length > 31) {
        return false;
    }
    if (name.find_first_of(":\\/?*[]") != std::string_view::npos) {
        return false;
    }
    if (name.front() == '\'' || name.back() == '\'') {
        return false;
    }
    return !platform::equalsNoCase(name, "History");
}

} // namespace tallyvane::automation
