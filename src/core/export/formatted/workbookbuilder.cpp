/*
 * Drives a spreadsheet application through its automation interface to turn one data set into a
 * formatted worksheet. FillSheet connects when needed (start through the connector, one-sheet
 * workbook, screen updating off), picks the exported fields and works out their column letters
 * once into columnNames_. It then writes the title row, and writeRows walks the data set in blocks
 * that flushBlock sends as one value array and formats as a whole, restyling only cells whose
 * callback-chosen style differs from the data defaults. SaveSheet writes .xlsx; EndAutomation,
 * Abandon and the destructor quit the application and reset the connection state.
 */
#include "core/export/formatted/workbookbuilder.h"

#include "core/export/celladdress.h"
#include "core/export/formatted/builtinspreadsheet.h"

#include <cmath>

namespace tallyvane {

using namespace automation;

namespace {

// Shows the busy cursor for the lifetime of the object.
class BusyCursor {
public:
    explicit BusyCursor(const std::function<void(bool)>& busy) : busy_(busy) {
        if (busy_) {
            busy_(true);
        }
    }
    ~BusyCursor() {
        if (busy_) {
            busy_(false);
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    // A reference, not a copy: the destructor calls whatever OnBusy holds at that moment, and an
    // empty function makes both calls no-ops.
    const std::function<void(bool)>& busy_;
};

// Detaches a data set's views and restores its current row when the walk ends.
class WalkGuard {
public:
    // The row is saved before the views are detached; the destructor runs even when writeRows
    // throws, so the data set always returns to this row and gets its views back.
    explicit WalkGuard(ExportDataSet& data) : data_(data), bookmark_(data.recNo()) {
        data_.disableControls();
    }
    ~WalkGuard() {
        data_.moveTo(bookmark_);
        data_.enableControls();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    ExportDataSet& data_;
    std::size_t bookmark_;
};

} // namespace

// blLine draws the same continuous line as blContinuous; blNone falls through to xlLineStyleNone.
int excelLineStyle(BorderLineStyle style) {
    switch (style) {
    case BorderLineStyle::blContinuous:
        return xlContinuous;
    case BorderLineStyle::blDash:
        return xlDash;
    case BorderLineStyle::blDashDot:
        return xlDashDot;
    case BorderLineStyle::blDashDotDot:
        return xlDashDotDot;
    case BorderLineStyle::blDot:
        return xlDot;
    case BorderLineStyle::blDouble:
        return xlDouble;
    case BorderLineStyle::blSlantDashDot:
        return xlSlantDashDot;
    case BorderLineStyle::blLine:
        return xlContinuous;
    case BorderLineStyle::blNone:
        break;
    }
    return xlLineStyleNone;
}

// bwThin falls through to the default xlThin.
int excelWeight(BorderWeight weight) {
    switch (weight) {
    case BorderWeight::bwHairline:
        return xlHairline;
    case BorderWeight::bwMedium:
        return xlMedium;
    case BorderWeight::bwThick:
        return xlThick;
    case BorderWeight::bwThin:
        break;
    }
    return xlThin;
}

// haGeneral, the ExportFont default, falls through to xlGeneral.
int excelHorizontal(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::haGeneral:
        break;
    case HorizontalAlignment::haLeft:
        return xlLeft;
    case HorizontalAlignment::haRight:
        return xlRight;
    case HorizontalAlignment::haCenter:
        return xlCenter;
    case HorizontalAlignment::haDistributed:
        return xlDistributed;
    case HorizontalAlignment::haFill:
        return xlFill;
    case HorizontalAlignment::haJustify:
        return xlJustify;
    }
    return xlGeneral;
}

// vaCenter, the ExportFont default, falls through to xlCenter.
int excelVertical(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::vaBottom:
        return xlBottom;
    case VerticalAlignment::vaCenter:
        break;
    case VerticalAlignment::vaTop:
        return xlTop;
    case VerticalAlignment::vaDistributed:
        return xlDistributed;
    case VerticalAlignment::vaJustify:
        return xlJustify;
    }
    return xlCenter;
}

// At 96 pixels per inch a 13-pixel font gives 13 * 72 / 96 = 9.75, rounded to 10 points, and 16
// pixels give 12; a non-positive pixels per inch gives 0, which formatRange takes as leaving the
// size alone.
int ExportFont::pointSize(int pixelsPerInch) const {
    if (pixelsPerInch <= 0) {
        return 0;
    }
    return static_cast<int>(std::lround(pixelHeight * 72.0 / pixelsPerInch));
}

// The limits are fixed here from the version; the application itself starts only on the first
// FillSheet.
FormattedWorkbookBuilder::FormattedWorkbookBuilder(int applicationVersion, Connector connect)
    : connect_(std::move(connect)), limits_(spreadsheetLimits(applicationVersion)) {}

// A builder dropped without EndAutomation still makes the application quit, and Abandon cannot
// throw out of the destructor.
FormattedWorkbookBuilder::~FormattedWorkbookBuilder() {
    Abandon();
}

Connector FormattedWorkbookBuilder::defaultConnector() {
    return startBuiltInSpreadsheet;
}

Application& FormattedWorkbookBuilder::application() {
    if (!connected_ || !application_) {
        throw WorkbookBuildError("not connected to the spreadsheet application");
    }
    return *application_;
}

Worksheet& FormattedWorkbookBuilder::worksheet() {
    if (!connected_ || worksheet_ == nullptr) {
        throw WorkbookBuildError("not connected to the spreadsheet application");
    }
    return *worksheet_;
}

// The index must be below the number of fields exported by the current FillSheet.
const std::string& FormattedWorkbookBuilder::columnName(std::size_t index) const {
    return columnNames_[index];
}

// connected_ is set last, so if addWorkbook, worksheet or setName throws, the builder stays
// unconnected and the next FillSheet runs connect again.
void FormattedWorkbookBuilder::connect() {
    if (!connect_) {
        throw AutomationError("no spreadsheet application is available");
    }
    application_ = connect_();
    if (!application_) {
        throw AutomationError("the spreadsheet application cannot be started");
    }
    workbook_ = &application_->addWorkbook(xlWBATWorksheet);
    worksheet_ = &workbook_->worksheet(1);
    // Screen updating stays off while the sheet fills; FillSheet sets it to ExcelVisible at its
    // end.
    application_->setScreenUpdating(false);
    if (!WorksheetName.empty()) {
        worksheet_->setName(WorksheetName);
    }
    connected_ = true;
}

void FormattedWorkbookBuilder::FillSheet() {
    // The guard comes first so the busy cursor is restored on the early throws below as well.
    const BusyCursor busy(OnBusy);
    if (Dataset == nullptr) {
        throw WorkbookBuildError("no data set");
    }
    if (!Dataset->isOpen()) {
        throw WorkbookBuildError("the data set is not open");
    }
    if (!connected_) {
        connect();
    }
    std::vector<std::size_t> fields;
    for (std::size_t i = 0; i < Dataset->fieldCount(); ++i) {
        if (!VisibleFieldsOnly || Dataset->fieldVisible(i)) {
            fields.push_back(i);
        }
    }
    // The exported columns run from BeginColumnData on: starting at column 3 with 5 fields they
    // occupy columns 3 to 7, and 7 must not pass limits_.maxColumns.
    if (BeginColumnData < 1 ||
        BeginColumnData - 1 + static_cast<long>(fields.size()) > limits_.maxColumns) {
        throw WorkbookBuildError("more columns than a worksheet holds");
    }
    columnNames_.clear();
    // With BeginColumnData 1 the names are A, B, C and so on; every later step addresses cells
    // through these.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        columnNames_.push_back(columnLetters(BeginColumnData + static_cast<int>(i)));
    }
    if (ShowTitles) {
        writeTitles(fields);
    }
    writeRows(fields);
    if (!fields.empty() && StyleColumnWidth == ColumnWidthStyle::cwAutoFit) {
        // The auto-fit range always starts at column A and ends at the last exported column, taken
        // as whole columns.
        worksheet_->range("A1", columnName(fields.size() - 1) + "1")->entireColumn()->autoFit();
    }
    if (AutoFilter && !fields.empty()) {
        const auto used = worksheet_->usedRange();
        const int first = used->row();
        // The offset moves the used range, keeping its size, so it starts on the title row: with
        // titles on row 7 the used range starts there and the offset is 0.
        used->offset(BeginRowTitles - first, 0)
            ->autoFilter(1, std::nullopt, xlAnd, std::nullopt, true);
    }
    application_->setScreenUpdating(ExcelVisible);
}

void FormattedWorkbookBuilder::writeTitles(const std::vector<std::size_t>& fields) {
    if (fields.empty()) {
        return;
    }
    const std::string row = std::to_string(BeginRowTitles);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string cell = columnName(i) + row;
        worksheet_->range(cell, cell)->setValue(Dataset->fieldName(fields[i]));
    }
    // The titles are written one cell at a time, then formatted together as one range.
    const auto titles = worksheet_->range(columnName(0) + row, columnName(fields.size() - 1) + row);
    formatRange(*titles, FontTitles, BorderTitles);
}

void FormattedWorkbookBuilder::writeRows(const std::vector<std::size_t>& fields) {
    const std::size_t columns = fields.size();
    // A BlockOfRecords of 0 or less sends one row per block.
    const auto block = static_cast<std::size_t>(BlockOfRecords > 0 ? BlockOfRecords : 1);
    ValueArray values(block, columns);
    // Styles are kept row-major: the cell in block row r and column j sits at r * columns + j.
    std::vector<CellStyle> styles(block * columns);
    // The guard is made before first() so the data set's own row and views come back after the
    // walk or a throw.
    const WalkGuard walk(*Dataset);
    Dataset->first();
    int blockRow = BeginRowData;
    std::size_t inBlock = 0;
    std::size_t read = 0;
    while (!Dataset->eof()) {
        for (std::size_t j = 0; j < columns; ++j) {
            cutToLimit(Dataset->fieldText(fields[j]), limits_.maxTextLength, values.at(inBlock, j));
            CellStyle& style = styles[inBlock * columns + j];
            // Each cell starts from the data defaults, so whatever the callback changes stays with
            // that cell alone.
            style = CellStyle{BorderData.fill, FontData};
            if (OnGetCellStyleEvent) {
                OnGetCellStyleEvent(fields[j], style.background, style.font);
            }
        }
        Dataset->next();
        ++read;
        if (OnExportRecords) {
            OnExportRecords(read);
        }
        if (OnProcessMessages) {
            OnProcessMessages();
        }
        // With 45 records and blocks of 20 from row 9, rows 9 to 28 and 29 to 48 go out here and
        // the last 5 records to rows 49 to 53 after the loop.
        if (++inBlock == block) {
            flushBlock(values, styles, blockRow, inBlock, columns);
            blockRow += static_cast<int>(inBlock);
            inBlock = 0;
        }
    }
    if (inBlock > 0) {
        // The value array is a full block tall, so the rows read are moved into one exactly
        // inBlock rows tall to match the range written; flushBlock reads only the first inBlock *
        // columns styles.
        ValueArray last(inBlock, columns);
        for (std::size_t r = 0; r < inBlock; ++r) {
            for (std::size_t j = 0; j < columns; ++j) {
                last.at(r, j) = std::move(values.at(r, j));
            }
        }
        flushBlock(last, styles, blockRow, inBlock, columns);
    }
}

void FormattedWorkbookBuilder::flushBlock(ValueArray& values, const std::vector<CellStyle>& styles,
                                          int firstRow, std::size_t rows, std::size_t columns) {
    // Without columns nothing is written, and columnName(0) would have no entry.
    if (columns == 0) {
        return;
    }
    // The limit is checked per block before writing, so blocks before the one that overflows are
    // already on the sheet when this throws.
    const long lastRow = firstRow + static_cast<long>(rows) - 1;
    if (lastRow > limits_.maxRows) {
        throw WorkbookBuildError("more rows than a worksheet holds");
    }
    const std::string top = std::to_string(firstRow);
    const std::string bottom = std::to_string(lastRow);
    // The text format "@" is set before the values arrive, so the application keeps every cell as
    // the text given instead of reading numbers or dates into it.
    for (std::size_t j = 0; j < columns; ++j) {
        worksheet_->range(columnName(j) + top, columnName(j) + bottom)->setNumberFormat("@");
    }
    const auto range = worksheet_->range(columnName(0) + top, columnName(columns - 1) + bottom);
    range->setValue(values);
    formatRange(*range, FontData, BorderData);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string row = std::to_string(firstRow + static_cast<long>(r));
        for (std::size_t j = 0; j < columns; ++j) {
            const CellStyle& style = styles[r * columns + j];
            // Cells matching both data defaults already got their look from formatRange above.
            if (style.background == BorderData.fill && style.font == FontData) {
                continue;
            }
            const std::string cell = columnName(j) + row;
            formatCell(*worksheet_->range(cell, cell), style);
        }
    }
}

void FormattedWorkbookBuilder::formatRange(Range& range, const ExportFont& font,
                                           const ExportBorder& border) {
    Font& f = range.font();
    // An empty name or "MS Sans Serif" leaves the application's own font name.
    if (!font.name.empty() && font.name != "MS Sans Serif") {
        f.setName(font.name);
    }
    if (const int size = font.pointSize(PixelsPerInch); size > 0) {
        f.setSize(size);
    }
    // A colour of 0 is not sent, leaving the application's colour.
    if (font.color != 0) {
        f.setColor(font.color);
    }
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // White counts as no fill; lines go on the four outer edges only when a line style is set.
    if (border.fill != kWhite) {
        range.interior().setColor(border.fill);
    }
    if (border.lineStyle != BorderLineStyle::blNone) {
        for (const int edge : {xlEdgeTop, xlEdgeRight, xlEdgeLeft, xlEdgeBottom}) {
            Border& b = range.borders().item(edge);
            b.setLineStyle(excelLineStyle(border.lineStyle));
            b.setWeight(excelWeight(border.weight));
            b.setColor(border.lineColor);
        }
    }
    range.setOrientation(font.orientation);
    range.setWrapText(font.wrap);
    range.setHorizontalAlignment(excelHorizontal(font.horizontal));
    range.setVerticalAlignment(excelVertical(font.vertical));
}

void FormattedWorkbookBuilder::formatCell(Range& cell, const CellStyle& style) {
    const ExportFont& font = style.font;
    // Only properties that differ from FontData or BorderData.fill are sent, since formatRange has
    // already applied those to the whole block.
    if (style.background != BorderData.fill) {
        cell.interior().setColor(style.background);
    }
    if (font.color != FontData.color) {
        cell.font().setColor(font.color);
    }
    if (font.name != FontData.name) {
        cell.font().setName(font.name);
    }
    if (font.pixelHeight != FontData.pixelHeight) {
        cell.font().setSize(font.pointSize(PixelsPerInch));
    }
    if (font.bold != FontData.bold) {
        cell.font().setBold(font.bold);
    }
    if (font.italic != FontData.italic) {
        cell.font().setItalic(font.italic);
    }
    if (font.underline != FontData.underline) {
        cell.font().setUnderline(font.underline);
    }
    if (font.wrap != FontData.wrap) {
        cell.setWrapText(font.wrap);
    }
    if (font.orientation != FontData.orientation) {
        cell.setOrientation(font.orientation);
    }
    if (font.horizontal != FontData.horizontal) {
        cell.setHorizontalAlignment(excelHorizontal(font.horizontal));
    }
    if (font.vertical != FontData.vertical) {
        cell.setVerticalAlignment(excelVertical(font.vertical));
    }
}

void FormattedWorkbookBuilder::SaveSheet(const std::string& fileName) {
    if (!application_ || application_->workbookCount() == 0) {
        throw WorkbookBuildError("the spreadsheet application has no open workbook");
    }
    // With alerts off, saveAs replaces an existing file without asking; this happens even when the
    // version check below then throws.
    application_->setDisplayAlerts(false);
    if (limits_.version < kFirstXlsxVersion) {
        throw WorkbookBuildError("this version of the spreadsheet application cannot save .xlsx");
    }
    // worksheet() throws when the builder is not connected.
    worksheet().saveAs(fileName, xlOpenXMLWorkbook);
}

void FormattedWorkbookBuilder::EndAutomation() {
    if (application_) {
        // The application is not visible, so nobody could answer a question.
        application_->setDisplayAlerts(false);
        application_->quit();
    }
    // The application is released after it quits and connected_ cleared, so the next FillSheet
    // connects and starts a new workbook.
    worksheet_ = nullptr;
    workbook_ = nullptr;
    application_.reset();
    connected_ = false;
}

void FormattedWorkbookBuilder::Abandon() noexcept {
    if (application_) {
        // Each call is guarded on its own, so quit is still attempted when setDisplayAlerts fails,
        // and the state below is reset whatever the application answers.
        try {
            application_->setDisplayAlerts(false);
        } catch (...) {
        }
        try {
            application_->quit();
        } catch (...) {
        }
    }
    worksheet_ = nullptr;
    workbook_ = nullptr;
    application_.reset();
    connected_ = false;
}

} // namespace tallyvane
