// The spreadsheet application's automation interface, as far as the formatted
// workbook uses it: the object model Application, Workbooks, Worksheets, Range, Font,
// Interior, Borders and Window, with the application's own numbers for line styles,
// weights, alignments and file formats.
//
// The formatted workbook talks only to these classes. On this platform the built-in
// engine (builtinspreadsheet.h) stands behind them; a test can put a recorder there.
// Every operation the application refuses throws AutomationError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::automation {

// A colour number of the object model: 0x00BBGGRR for a plain colour, 0xFF0000nn for
// the system colour with index nn.
using ColorNumber = std::uint32_t;

// Workbooks.Add template: a workbook of one worksheet.
inline constexpr int xlWBATWorksheet = -4167;
// SaveAs file format: the ".xlsx" workbook.
inline constexpr int xlOpenXMLWorkbook = 51;
// The locale passed to calls that take one: the user's default locale.
inline constexpr int kUserDefaultLocale = 1024;

// Borders.Item indexes.
inline constexpr int xlEdgeLeft = 7;
inline constexpr int xlEdgeTop = 8;
inline constexpr int xlEdgeBottom = 9;
inline constexpr int xlEdgeRight = 10;
inline constexpr int xlInsideVertical = 11;
inline constexpr int xlInsideHorizontal = 12;

// Line styles.
inline constexpr int xlContinuous = 1;
inline constexpr int xlDash = -4115;
inline constexpr int xlDashDot = 4;
inline constexpr int xlDashDotDot = 5;
inline constexpr int xlDot = -4118;
inline constexpr int xlDouble = -4119;
inline constexpr int xlSlantDashDot = 13;
inline constexpr int xlLineStyleNone = -4142;

// Border weights.
inline constexpr int xlHairline = 1;
inline constexpr int xlThin = 2;
inline constexpr int xlMedium = -4138;
inline constexpr int xlThick = 4;

// Horizontal and vertical alignments.
inline constexpr int xlGeneral = 1;
inline constexpr int xlLeft = -4131;
inline constexpr int xlRight = -4152;
inline constexpr int xlCenter = -4108;
inline constexpr int xlDistributed = -4117;
inline constexpr int xlFill = 5;
inline constexpr int xlJustify = -4130;
inline constexpr int xlBottom = -4107;
inline constexpr int xlTop = -4160;

// AutoFilter operator.
inline constexpr int xlAnd = 1;

// An operation the application refused, or an application that cannot be reached.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A rectangular block of texts for Range.Value, row by row.
class ValueArray {
public:
    ValueArray(std::size_t rows, std::size_t columns)
        : rows_(rows), columns_(columns), cells_(rows * columns) {}

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }
    std::string& at(std::size_t row, std::size_t column) { return cells_[row * columns_ + column]; }
    const std::string& at(std::size_t row, std::size_t column) const {
        return cells_[row * columns_ + column];
    }

private:
    std::size_t rows_;
    std::size_t columns_;
    std::vector<std::string> cells_;
};

class Font {
public:
    virtual ~Font() = default;
    virtual void setName(std::string_view name) = 0;
    virtual void setSize(double points) = 0;
    virtual void setColor(ColorNumber color) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
};

class Interior {
public:
    virtual ~Interior() = default;
    virtual void setColor(ColorNumber color) = 0;
};

class Border {
public:
    virtual ~Border() = default;
    virtual void setLineStyle(int lineStyle) = 0;
    virtual void setWeight(int weight) = 0;
    virtual void setColor(ColorNumber color) = 0;
};

class Borders {
public:
    virtual ~Borders() = default;
    // Borders.Item: one edge (xlEdgeLeft ... xlInsideHorizontal).
    virtual Border& item(int index) = 0;
    // Borders.LineStyle: every edge and inside line of the range.
    virtual void setLineStyle(int lineStyle) = 0;
};

class Range {
public:
    virtual ~Range() = default;

    // Range.Value with one text: every cell of the range gets it. A text beginning
    // with "=" is a formula (unless the cell's number format is "@"); set on several
    // cells, its relative references move with each cell.
    virtual void setValue(std::string_view text) = 0;
    // Range.Value with an array of the range's size.
    virtual void setValue(const ValueArray& values) = 0;
    virtual void setNumberFormat(std::string_view format) = 0;

    virtual Font& font() = 0;
    virtual Interior& interior() = 0;
    virtual Borders& borders() = 0;

    virtual void setOrientation(int degrees) = 0;
    virtual void setWrapText(bool on) = 0;
    virtual void setHorizontalAlignment(int alignment) = 0;
    virtual void setVerticalAlignment(int alignment) = 0;

    // Range.EntireColumn: the whole columns the range spans.
    virtual std::unique_ptr<Range> entireColumn() = 0;
    // Range.AutoFit, on whole columns: each column as wide as its widest text.
    virtual void autoFit() = 0;
    // Range.ColumnWidth in character units: nothing when the range spans columns of
    // different widths.
    virtual std::optional<double> columnWidth() const = 0;
    virtual void setColumnWidth(double width) = 0;
    // Range.Hidden, on whole columns.
    virtual void setHidden(bool on) = 0;

    // Range.Row: the first row of the range (1-based).
    virtual int row() const = 0;
    virtual std::unique_ptr<Range> offset(int rows, int columns) = 0;
    // Range.AutoFilter(Field, Criteria1, Operator, Criteria2, VisibleDropDown).
    virtual void autoFilter(int field, const std::optional<std::string>& criteria1, int op,
                            const std::optional<std::string>& criteria2, bool visibleDropDown) = 0;
    virtual void select() = 0;
};

class Worksheet {
public:
    virtual ~Worksheet() = default;
    virtual void setName(std::string_view name) = 0;
    virtual std::string name() const = 0;
    // Worksheet.Range(Cell1, Cell2) with two addresses such as "A7"; the corners may
    // come in any order.
    virtual std::unique_ptr<Range> range(std::string_view cell1, std::string_view cell2) = 0;
    virtual std::unique_ptr<Range> usedRange() = 0;
    // Worksheet.SaveAs(Filename, FileFormat): writes the workbook.
    virtual void saveAs(const std::string& fileName, int fileFormat) = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    // Workbook.Worksheets.Item(index), 1-based.
    virtual Worksheet& worksheet(int index) = 0;
};

class Window {
public:
    virtual ~Window() = default;
    // Window.FreezePanes: the rows above and the columns left of the selected cell
    // stay in view.
    virtual void setFreezePanes(bool on) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    // Application.Workbooks.Add(Template).
    virtual Workbook& addWorkbook(int templateKind) = 0;
    // Application.Workbooks.Count.
    virtual int workbookCount() const = 0;
    virtual void setScreenUpdating(bool on) = 0;
    virtual void setDisplayAlerts(bool on) = 0;
    virtual Window& activeWindow() = 0;
    // Application.Quit: the application ends; open workbooks are discarded.
    virtual void quit() = 0;
};

// Starts or attaches to the spreadsheet application.
using Connector = std::function<std::unique_ptr<Application>()>;

} // namespace tallyvane::automation
