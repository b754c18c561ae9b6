/*
 * Builds the formatted inventory workbook for one tab. runFormattedExport validates the request,
 * makes sure the workbook is a new one and runs a FormattedWorkbookCommand. The command hooks the
 * builder's per-record and per-cell events to row colouring and progress, lets the builder fill
 * the sheet, and then lays out the freeze, column widths, header lines, column titles, link
 * column, title and footer. The tab's record layout chooses between two layouts, and model tabs
 * get an extra column. Any failure abandons the builder and is rethrown as FormattedExportError,
 * and BuilderEvents clears the builder's callbacks on every exit.
 */
#include "core/export/formatted/formattedexport.h"

#include "core/export/celladdress.h"
#include "core/export/formatted/formattedtexts.h"
#include "core/export/formatted/textwidth.h"
#include "core/export/querydataset.h"
#include "core/platform/colors.h"
#include "core/platform/text.h"
#include "core/program/settings.h"

#include <algorithm>
#include <array>
#include <new>

namespace tallyvane {

using namespace automation;

namespace {

// The line style the title band's borders are set to.
constexpr int kBandLineStyle = 7;
// The width given to text columns A to C on model tabs, or to A and B otherwise.
constexpr int kTitleWidth = 70;
// Added to the hidden source column's width to size the link column.
constexpr int kLinkExtraWidth = 10;

// The tab's query as the builder sees it: on Models and Textures the Link field is a
// column exactly when the catalogue is in use; every other field always is.
class ExportedFields final : public ExportDataSet {
public:
    ExportedFields(ExportDataSet& query, bool hideLink) : query_(query), hideLink_(hideLink) {}

    bool isOpen() const override { return query_.isOpen(); }
    std::size_t fieldCount() const override { return query_.fieldCount(); }
    std::string fieldName(std::size_t field) const override { return query_.fieldName(field); }
    // Only a field named exactly "Link" can be hidden, and only when hideLink is set.
    bool fieldVisible(std::size_t field) const override {
        return !(hideLink_ && query_.fieldName(field) == "Link");
    }
    std::size_t recordCount() const override { return query_.recordCount(); }
    std::size_t recNo() const override { return query_.recNo(); }
    bool eof() const override { return query_.eof(); }
    void first() override { query_.first(); }
    void next() override { query_.next(); }
    void moveTo(std::size_t recNo) override { query_.moveTo(recNo); }
    std::string_view fieldText(std::size_t field) const override { return query_.fieldText(field); }
    void disableControls() override { query_.disableControls(); }
    void enableControls() override { query_.enableControls(); }

private:
    ExportDataSet& query_;
    bool hideLink_;
};

// The workbook command's formatted path for one request. The tab, the rows and the
// colours are fixed when it starts, whatever the window does meanwhile.
class FormattedWorkbookCommand {
public:
    // Members are initialised in declaration order: rows_ reads request_.query, fields_ wraps
    // rows_ and records_ counts rows_, so that order must stay. request.query must not be null,
    // which runFormattedExport checks first. The Link field is hidden on model tabs unless
    // UseCatalogue is 1.
    FormattedWorkbookCommand(FormattedWorkbookBuilder& builder,
                             const FormattedExportRequest& request,
                             const FormattedExportHooks& hooks)
        : builder_(builder), request_(request), hooks_(hooks), model_(isModelLayout(request.kind)),
          texts_(formattedTexts(request.kind, request.settings.Language)), rows_(*request_.query),
          fields_(rows_, model_ && request_.settings.UseCatalogue != 1),
          records_(rows_.recordCount()),
          rowColor1_(exportColor(request.settings.RowColor1, kDefaultRowColor1)),
          rowColor2_(exportColor(request.settings.RowColor2, kDefaultRowColor2)),
          txtColor1_(exportColor(request.settings.TxtColor1, kDefaultTxtColor1)),
          txtColor2_(exportColor(request.settings.TxtColor2, kDefaultTxtColor2)) {}

    // The events are set before FillSheet so they are in place while it runs. Layout follows the
    // filled sheet, the file is saved only for an .xlsx name, and finished runs before
    // EndAutomation.
    void run() {
        builder_.Dataset = &fields_;
        builder_.WorksheetName = request_.worksheetName;
        builder_.BeginRowTitles = request_.firstTitleRow;
        builder_.BeginRowData = request_.firstDataRow;
        // rowCounter_ follows the sheet row being coloured, starting at the first data row.
        rowCounter_ = request_.firstDataRow;
        builder_.OnGetCellStyleEvent = [this](std::size_t, ColorNumber&, ExportFont& font) {
            rowTextColor(font);
        };
        builder_.OnExportRecords = [this](std::size_t read) { onRecordsExported(read); };
        builder_.OnProcessMessages = hooks_.processMessages;
        builder_.OnBusy = hooks_.busy;
        builder_.FillSheet();
        layoutSteps();
        if (hasXlsxExtension(request_.fileName)) {
            builder_.SaveSheet(request_.fileName);
        }
        if (hooks_.finished) {
            hooks_.finished();
        }
        builder_.EndAutomation();
    }

private:
    // The per-record event: the row's fill, then the progress window.
    void onRecordsExported(std::size_t /*IntRecordNumber*/) {
        if (request_.settings.UseRowColors == 1) {
            const bool linkColor = request_.settings.UseLinkColor == 1;
            // The fill runs from column A to D on model tabs or to C otherwise, one column further
            // when the link colour is on.
            const char* endColumn = model_ ? (linkColor ? "E" : "D") : (linkColor ? "D" : "C");
            const bool odd = rowCounter_ % 2 == 1;
            // With the default first rows, the first data row gets rowColor1_ in both layouts: on
            // a model tab row 9 is odd, so odd equals model_, and on other tabs row 8 is even, so
            // both are false.
            const ColorNumber fill = model_ == odd ? rowColor1_ : rowColor2_;
            const std::string row = std::to_string(rowCounter_);
            builder_.worksheet().range("A" + row, endColumn + row)->interior().setColor(fill);
            const long lastDataRow = request_.firstDataRow + static_cast<long>(records_) - 1;
            // The counter stops at the last data row, so any further event colours that row again
            // instead of running past the data.
            if (rowCounter_ < lastDataRow) {
                ++rowCounter_;
            }
        }
        if (hooks_.progress) {
            hooks_.progress(fields_.recNo());
        }
    }

    // The per-cell event: the row's text colour.
    void rowTextColor(ExportFont& font) const {
        // Reads the same counter as the fill, so text colour and fill alternate in step.
        if (request_.settings.UseRowColors == 1) {
            const bool odd = rowCounter_ % 2 == 1;
            font.color = model_ == odd ? txtColor1_ : txtColor2_;
        }
    }

    void setCell(const std::string& cell, std::string_view text) {
        builder_.worksheet().range(cell, cell)->setValue(text);
    }

    void layoutSteps() {
        Worksheet& sheet = builder_.worksheet();
        const int t = request_.firstTitleRow;
        const int d = request_.firstDataRow;
        const long lastData = d + static_cast<long>(records_) - 1;
        const std::string title = std::to_string(t);

        // Freeze the rows above the data.
        const std::string freeze = model_ ? "A8" : "A7";
        sheet.range(freeze, freeze)->select();
        builder_.application().activeWindow().setFreezePanes(true);

        // Widths of the text columns.
        static constexpr std::array<const char*, 3> kWidthCells = {"A1", "B1", "C1"};
        // Three text columns on model tabs, two on the others.
        for (std::size_t i = 0; i < (model_ ? 3u : 2u); ++i) {
            sheet.range(kWidthCells[i], kWidthCells[i])->setColumnWidth(kTitleWidth);
        }

        // Header lines.
        const FilterState& filter = request_.filter;
        // An empty or blank name filter is shown as the no-filter text.
        setCell("A3", std::string(texts_.searchLabel) + (platform::trim(filter.nameFilter).empty()
                                                             ? std::string(texts_.noFilter)
                                                             : filter.nameFilter));
        if (model_) {
            // Category 0 shows the all-categories text; any other value indexes the category
            // table, whose range runFormattedExport has checked.
            setCell("A4", std::string(texts_.categoryLabel) +
                              std::string(filter.category != 0 ? categories()[filter.category].text
                                                               : texts_.allCategories));
        }
        // Any other sort option leaves the label with no value after it.
        const std::string_view sort = filter.sort == SortOption::Name   ? texts_.sortOnName
                                      : filter.sort == SortOption::Path ? texts_.sortOnPath
                                                                        : std::string_view{};
        setCell(model_ ? "A5" : "A4", std::string(texts_.sortLabel) + std::string(sort));

        // Column titles.
        setCell("A" + title, texts_.nameTitle);
        if (model_) {
            setCell("B" + title, texts_.pathTitle);
            setCell("C" + title, texts_.directoryTitle);
            if (request_.settings.UseCatalogue == 1) {
                setCell("E" + title, texts_.linkTitle);
            }
        } else {
            setCell("B" + title, texts_.directoryTitle);
            setCell("D" + title, texts_.linkTitle);
        }

        // The link column beside the hidden source column.
        if (!model_ || request_.settings.UseCatalogue == 1) {
            const std::string source = model_ ? "D" : "C";
            const std::string link = model_ ? "E" : "D";
            // The title band runs from column A to the link column.
            const auto band = sheet.range("A" + title, link + title);
            band->font().setName("Arial");
            band->font().setSize(12);
            band->borders().setLineStyle(kBandLineStyle);
            band->interior().setColor(kTitleBandColor);
            band->font().setBold(true);
            const std::string first = std::to_string(d);
            const std::string last = std::to_string(lastData);
            // Without records there is no row to link (the range would reach back into
            // the empty row below the titles).
            if (records_ > 0) {
                sheet.range(link + first, link + last)
                    ->setValue("=HYPERLINK(" + source + first + ")");
            }
            // The link column's width comes from the source column's, so the source must have a
            // single width across the data rows.
            const auto width = sheet.range(source + first, source + last)->columnWidth();
            if (!width) {
                throw WorkbookBuildError("the link source column has no single width");
            }
            // The application takes no column wider than its maximum: a long link column
            // stays at the maximum.
            sheet.range(link + first, link + last)
                ->setColumnWidth(std::min(*width + kLinkExtraWidth, kMaxColumnWidth));
            // entireColumn supplies the whole-column range that setHidden requires.
            sheet.range(source + "1", source + "1")->entireColumn()->setHidden(true);
        }

        // Title and footer.
        const auto a1 = sheet.range("A1", "A1");
        a1->setValue(texts_.title);
        a1->font().setName("Arial");
        a1->font().setSize(16);
        a1->font().setBold(true);
        // Two rows below the last data row: with data from row 9 and 3 records, lastData is 11 and
        // the footer goes in A13. With no records, lastData is d - 1 and the footer lands on row d
        // + 1.
        const std::string footerCell = cellAddress(static_cast<int>(lastData + 2), 1);
        const auto footer = sheet.range(footerCell, footerCell);
        footer->setValue(texts_.footer);
        footer->font().setName("Arial");
        footer->font().setSize(12);
        footer->font().setBold(true);
    }

    FormattedWorkbookBuilder& builder_;
    const FormattedExportRequest request_; // a copy: the caller's may change meanwhile
    const FormattedExportHooks& hooks_;
    const bool model_;
    const FormattedTexts texts_;
    QueryDataSet rows_;
    ExportedFields fields_;
    const std::size_t records_;
    const ColorNumber rowColor1_;
    const ColorNumber rowColor2_;
    const ColorNumber txtColor1_;
    const ColorNumber txtColor2_;
    int rowCounter_ = 0;
};

// Detaches the export's events from the builder when the export ends.
class BuilderEvents {
public:
    explicit BuilderEvents(FormattedWorkbookBuilder& builder) : builder_(builder) {}
    // Runs on every exit from runFormattedExport, the rethrows included, so no callback can reach
    // the command, which is gone by then.
    ~BuilderEvents() {
        builder_.Dataset = nullptr;
        builder_.OnExportRecords = nullptr;
        builder_.OnGetCellStyleEvent = nullptr;
        builder_.OnProcessMessages = nullptr;
        builder_.OnBusy = nullptr;
    }
    BuilderEvents(const BuilderEvents&) = delete;
    BuilderEvents& operator=(const BuilderEvents&) = delete;

private:
    FormattedWorkbookBuilder& builder_;
};

} // namespace

bool isModelLayout(InventoryKind kind) {
    return kindInfo(kind).layout == RecordLayout::Model;
}

// Model layouts put titles on row 7 and data from row 9, others on rows 6 and 8, leaving one row
// between them.
FormattedExportRequest formattedRequest(InventoryKind kind) {
    FormattedExportRequest request;
    request.kind = kind;
    const bool model = isModelLayout(kind);
    request.firstTitleRow = model ? 7 : 6;
    request.firstDataRow = model ? 9 : 8;
    return request;
}

// Compares without regard to case, so "Inventory.XLSX" matches, and so does a name that is just
// ".xlsx".
bool hasXlsxExtension(const std::string& fileName) {
    return fileName.size() >= 5 &&
           platform::equalsNoCase(std::string_view(fileName).substr(fileName.size() - 5), ".xlsx");
}

// Falls back to the default colour text, and to 0 if that also fails to parse.
ColorNumber exportColor(const std::string& text, const char* fallback) {
    if (const auto color = platform::parseColor(text)) {
        return *color;
    }
    return platform::parseColor(fallback).value_or(0);
}

void runFormattedExport(FormattedWorkbookBuilder& builder, const FormattedExportRequest& request,
                        const FormattedExportHooks& hooks) {
    // Declared outside the try so that its destructor still runs after a catch handler rethrows.
    const BuilderEvents events(builder);
    try {
        // A kind made from an unchecked number names no tab.
        const int number = static_cast<int>(request.kind);
        if (number < 0 || number >= static_cast<int>(kKindCount)) {
            throw WorkbookBuildError("no tab " + std::to_string(number));
        }
        if (request.query == nullptr) {
            throw WorkbookBuildError("no data set");
        }
        if (request.filter.category < 0 || request.filter.category >= kCategoryCount) {
            throw WorkbookBuildError("no category item " + std::to_string(request.filter.category));
        }
        // Every export starts on a new workbook of its own.
        if (builder.connected()) {
            builder.Abandon();
        }
        FormattedWorkbookCommand(builder, request, hooks).run();
    } catch (const std::bad_alloc&) {
        builder.Abandon();
        throw FormattedExportError("not enough memory for the formatted workbook");
    } catch (const std::exception& e) {
        builder.Abandon();
        throw FormattedExportError(e.what());
    } catch (...) {
        builder.Abandon();
        throw FormattedExportError("the formatted workbook failed");
    }
}

} // namespace tallyvane
