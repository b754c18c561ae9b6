// The workbook builder: connects to the spreadsheet application through the
// automation interface, fills one worksheet with a data set's rows in blocks, sizes the
// columns, sets the auto-filter, saves the workbook and ends the connection.
//
// The formatted workbook runs it with the fixed configuration below; the caller sets
// the data set, worksheet name, first title and data rows and the two events before
// each export.
#pragma once

#include "core/export/exportdataset.h"
#include "core/export/formatted/automation.h"
#include "core/export/formatted/spreadsheetversion.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane {

using automation::ColorNumber;

// The system's window-text colour.
inline constexpr ColorNumber kWindowTextColor = 0xFF000008u;
inline constexpr ColorNumber kWhite = 16777215;
// The grey-blue of the title band: $00DAC9B8.
inline constexpr ColorNumber kTitleBandColor = 14338488;

enum class BorderLineStyle {
    blContinuous,
    blDash,
    blDashDot,
    blDashDotDot,
    blDot,
    blDouble,
    blSlantDashDot,
    blLine,
    blNone
};
enum class BorderWeight { bwHairline, bwMedium, bwThick, bwThin };
enum class HorizontalAlignment {
    haGeneral,
    haLeft,
    haRight,
    haCenter,
    haDistributed,
    haFill,
    haJustify
};
enum class VerticalAlignment { vaBottom, vaCenter, vaTop, vaDistributed, vaJustify };
enum class ColumnWidthStyle { cwNone, cwAutoFit };

// The application's numbers for the builder's settings.
int excelLineStyle(BorderLineStyle style);
int excelWeight(BorderWeight weight);
int excelHorizontal(HorizontalAlignment alignment);
int excelVertical(VerticalAlignment alignment);

// A font with the cell layout that travels with it.
struct ExportFont {
    std::string name = "Arial";
    int pixelHeight = 13;
    ColorNumber color = kWindowTextColor;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wrap = false;
    int orientation = 0;
    HorizontalAlignment horizontal = HorizontalAlignment::haGeneral;
    VerticalAlignment vertical = VerticalAlignment::vaCenter;

    // The size in points at the screen's pixels per inch, rounded.
    int pointSize(int pixelsPerInch) const;
    bool operator==(const ExportFont&) const = default;
};

struct ExportBorder {
    ColorNumber fill = kWhite; // white: no fill
    BorderLineStyle lineStyle = BorderLineStyle::blNone;
    BorderWeight weight = BorderWeight::bwThin;
    ColorNumber lineColor = 0;
};

// A failure of the builder itself (as opposed to one the application reports).
class WorkbookBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormattedWorkbookBuilder {
public:
    // The application version decides the sheet limits and whether ".xlsx" can be
    // saved; connect starts the application for each connection.
    explicit FormattedWorkbookBuilder(int applicationVersion,
                                      automation::Connector connect = defaultConnector());
    ~FormattedWorkbookBuilder();
    FormattedWorkbookBuilder(const FormattedWorkbookBuilder&) = delete;
    FormattedWorkbookBuilder& operator=(const FormattedWorkbookBuilder&) = delete;

    // The built-in engine.
    static automation::Connector defaultConnector();

    // Configuration, fixed except where the caller sets it per export.
    bool ExcelVisible = false;
    ExportDataSet* Dataset = nullptr;
    std::string WorksheetName = "KVZ";
    bool VisibleFieldsOnly = true;
    bool ShowTitles = true;
    int BeginRowTitles = 7;
    int BeginRowData = 9;
    int BeginColumnData = 1;
    int BlockOfRecords = 20;
    ColumnWidthStyle StyleColumnWidth = ColumnWidthStyle::cwAutoFit;
    bool AutoFilter = true;
    int PixelsPerInch = 96;
    ExportFont FontTitles{"Arial", 16, kWindowTextColor, true};
    ExportBorder BorderTitles{kTitleBandColor, BorderLineStyle::blLine, BorderWeight::bwMedium, 0};
    ExportFont FontData{"Arial", 13, kWindowTextColor};
    ExportBorder BorderData;

    // Called once per record, after the record was read and the data set moved on,
    // with the number of records read so far.
    std::function<void(std::size_t recordsRead)> OnExportRecords;
    // Called for every exported cell while its record is read: may change the cell's
    // background and its copy of the data font.
    std::function<void(std::size_t field, ColorNumber& background, ExportFont& font)>
        OnGetCellStyleEvent;
    // Lets pending window messages run (once per record).
    std::function<void()> OnProcessMessages;
    // Shows (true) and restores (false) the busy cursor around FillSheet.
    std::function<void(bool)> OnBusy;

    // Connects when not connected, writes the title row and every row of the data set,
    // sizes the columns and sets the auto-filter.
    void FillSheet();
    // Saves the workbook in the ".xlsx" format, replacing an existing file.
    void SaveSheet(const std::string& fileName);
    // Makes the application quit without questions and releases it.
    void EndAutomation();
    // Ends the connection after a failure: quits the application, ignoring what it
    // answers, so the next export starts on a new workbook.
    void Abandon() noexcept;

    bool connected() const { return connected_; }
    const SpreadsheetLimits& limits() const { return limits_; }
    // The connected application and its worksheet; throws when not connected.
    automation::Application& application();
    automation::Worksheet& worksheet();

private:
    struct CellStyle {
        ColorNumber background = kWhite;
        ExportFont font;
    };

    void connect();
    void writeTitles(const std::vector<std::size_t>& fields);
    void writeRows(const std::vector<std::size_t>& fields);
    void flushBlock(automation::ValueArray& values, const std::vector<CellStyle>& styles,
                    int firstRow, std::size_t rows, std::size_t columns);
    void formatRange(automation::Range& range, const ExportFont& font, const ExportBorder& border);
    void formatCell(automation::Range& cell, const CellStyle& style);
    // The letters of the index-th exported column (from 0) in the current FillSheet.
    const std::string& columnName(std::size_t index) const;

    automation::Connector connect_;
    SpreadsheetLimits limits_;
    std::unique_ptr<automation::Application> application_;
    automation::Workbook* workbook_ = nullptr;
    automation::Worksheet* worksheet_ = nullptr;
    bool connected_ = false;
    // The exported columns' letters, worked out once per FillSheet.
    std::vector<std::string> columnNames_;
};

} // namespace tallyvane
