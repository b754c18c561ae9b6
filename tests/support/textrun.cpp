/*
 * Drives the CSV writer over a recording row source for the export tests, logging each progress
 * call if asked and cancelling at a chosen row.
 */
#include "support/textrun.h"

namespace tallyvane::test {

std::vector<ExportColumn> textModelColumns() {
    return {{"Modelname", "Model filename (3dm)"},
            {"Path", "Resource path"},
            {"Directory", "File path"},
            {"Link", "Link"}};
}

void runText(CsvWriter& writer, RecordingRowSource& rows, const std::filesystem::path& file,
             Progress* progress, std::size_t cancelAt) {
    writer.setRowSource(&rows);
    writer.setFileName(file);
    writer.setProgressHandler([&](std::size_t row, std::size_t total, bool& cancel) {
        if (progress != nullptr) {
            progress->calls.emplace_back(row, total);
            progress->rowsSeen.push_back(rows.currentRow());
        }
        // With the default cancelAt of SIZE_MAX no row number matches, so the run is not
        // cancelled.
        cancel = row == cancelAt;
    });
    writer.run();
}

} // namespace tallyvane::test
