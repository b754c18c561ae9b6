// The formatted workbook: a tab's query result laid out by the spreadsheet application
// with a title, the filter and sort settings, a coloured title band, optional row
// colours, a hyperlink column and a footer, saved as ".xlsx".
//
// The window program's workbook command fills a FormattedExportRequest and calls
// runFormattedExport with the main window's workbook builder; every failure comes back
// as one FormattedExportError, after which the builder is disconnected and ready for
// the next export.
#pragma once

#include "core/export/formatted/workbookbuilder.h"
#include "core/program/settings.h"
#include "core/query/filter.h"
#include "core/query/query.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace tallyvane {

// Everything the workbook command hands to the builder for one export.
struct FormattedExportRequest {
    // The tab's kind.
    InventoryKind kind = InventoryKind::Models;
    // The tab's query; the export writes the rows it holds when the export starts.
    const Query* query = nullptr;
    // The version selector's text, for example "KVZ 16".
    std::string worksheetName;
    // 7 and 9 on Models and Textures, 6 and 8 on the other tabs (formattedRows).
    int firstTitleRow = 7;
    int firstDataRow = 9;
    // From the save dialog; saved only when it ends in ".xlsx" (any letter case).
    std::string fileName;
    // The tab's filter state: the name filter edit's text as it stands (untrimmed), the
    // category item (Models and Textures) and the checked sort option. The path filter
    // is not printed.
    FilterState filter;

    // The settings record; the export reads Language, UseCatalogue, UseRowColors,
    // UseLinkColor, RowColor1, RowColor2, TxtColor1 and TxtColor2.
    Settings settings;
};

// Whether a tab uses the model layout (Models, Textures) rather than the document one.
bool isModelLayout(InventoryKind kind);

// A request for a tab with its first title and data rows set.
FormattedExportRequest formattedRequest(InventoryKind kind);

// What the window program does while an export runs.
struct FormattedExportHooks {
    // The progress window's position: the data set's current record number, once per
    // record.
    std::function<void(std::size_t position)> progress;
    // Lets pending window messages run, once per record.
    std::function<void()> processMessages;
    // Busy cursor on (true) and off (false) while the rows are filled.
    std::function<void(bool)> busy;
    // Called after saving and before the application quits: the command closes its
    // progress window here.
    std::function<void()> finished;
};

class FormattedExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the workbook for the request with the builder, lays it out, saves it when the
// file name ends in ".xlsx" (letter case ignored) and ends the connection. Throws
// FormattedExportError on any failure; the builder is then disconnected (the half-built
// workbook discarded) and the file name untouched by a partial save.
void runFormattedExport(FormattedWorkbookBuilder& builder, const FormattedExportRequest& request,
                        const FormattedExportHooks& hooks = {});

// Whether a file name ends in ".xlsx", letter case ignored.
bool hasXlsxExtension(const std::string& fileName);

// The colour number of a colour text; the default's when the text cannot be read.
ColorNumber exportColor(const std::string& text, const char* fallback);

} // namespace tallyvane
