// The main window's export components: the four writers, the workbook builder and the
// save dialog. They live as long as the main window and keep their settings between
// exports, the column captions the commands wrote last included (a caption a command
// does not write keeps its text).
#pragma once

#include "core/export/csv/csvwriter.h"
#include "core/export/formatted/workbookbuilder.h"
#include "core/export/simple/simpleworkbookwriter.h"
#include "gui/dialogs/savedialog.h"

#include <functional>
#include <memory>

namespace tallyvane {
class ExportRowSource;
}

namespace tallyvane::gui {

class ProgressWindow;

struct ExportComponents {
    // spreadsheetVersion: the spreadsheet application's version from the registry the
    // program reads, asked for by the formatted workbook's builder.
    explicit ExportComponents(std::function<int()> spreadsheetVersion);

    // The delimited text writers: models and textures (four columns), the other tabs
    // (three columns).
    CsvWriter modelCsvWriter;
    CsvWriter documentCsvWriter;
    // The simple workbook writers, likewise.
    SimpleWorkbookWriter modelWorkbookWriter;
    SimpleWorkbookWriter documentWorkbookWriter;
    // The formatted workbook's builder, made for the first formatted export: it learns the
    // spreadsheet application's version from the registry of the program's folder then,
    // so starting the program reads no registry for it.
    tallyvane::FormattedWorkbookBuilder& formattedBuilder();
    gui::SaveDialog saveDialog;

    // While an export runs: its progress window and the rows its writer reads.
    ProgressWindow* progress = nullptr;
    ExportRowSource* rows = nullptr;
    bool running = false;

private:
    std::function<int()> spreadsheetVersion_;
    std::unique_ptr<tallyvane::FormattedWorkbookBuilder> formatted_;
};

} // namespace tallyvane::gui
