// Running the delimited text writer in the export tests.
#pragma once

#include "core/export/csv/csvwriter.h"
#include "support/rows.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace tallyvane::test {

// The four columns of the models' CSV export, with captions of their own.
std::vector<ExportColumn> textModelColumns();

struct Progress {
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    std::vector<std::optional<std::size_t>> rowsSeen; // the source's current row at each call
};

// Runs a writer over rows, recording the progress calls; a cancel at row cancelAt.
void runText(CsvWriter& writer, RecordingRowSource& rows, const std::filesystem::path& file,
             Progress* progress = nullptr, std::size_t cancelAt = SIZE_MAX);

} // namespace tallyvane::test
