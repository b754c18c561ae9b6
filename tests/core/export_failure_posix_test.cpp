// The three exports when the file cannot be written: a disk that fills up part-way, a
// write-protected target, a long file name. Whatever fails, the earlier file stays byte
// for byte and no temporary file is left behind.
#include "core/export/csv/csvwriter.h"
#include "core/export/formatted/formattedexport.h"
#include "core/export/simple/simpleworkbookwriter.h"

#include "support/fixture.h"
#include "support/fixture_user.h"
#include "support/rows.h"
#include "support/sizelimit_posix.h"
#include "support/tables.h"
#include "support/textrun.h"
#include "support/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace tallyvane;
using test::entriesIn;
using test::readFile;
using test::TempDir;
using test::writeFile;

namespace {

// One export under test. what names it in traces, writer marks the two exports whose exact error
// message is checked, and run writes the given number of numbered model rows to target, throwing
// on failure.
struct Export {
    std::string what;
    bool writer; // the CSV or simple workbook writer, with their own messages
    std::function<void(const std::filesystem::path& target, std::size_t rows)> run;
};

// All three exports take the same rows from numberedModelRows. CSV reads them through
// RecordingRowSource, the simple workbook through MemoryRowSource, and the formatted workbook
// through an opened query and runFormattedExport.
const Export kExports[] = {
    {"CSV", true,
     [](const std::filesystem::path& target, std::size_t n) {
         test::RecordingRowSource rows(test::modelFields(), test::numberedModelRows(n));
         CsvWriter writer(test::textModelColumns());
         writer.setRowSource(&rows);
         writer.setFileName(target);
         writer.run();
     }},
    {"simple workbook", true,
     [](const std::filesystem::path& target, std::size_t n) {
         MemoryRowSource rows(test::modelFields(), test::numberedModelRows(n));
         SimpleWorkbookWriter writer(test::xlsxModelColumns());
         writer.setRowSource(&rows);
         writer.setFileName(target);
         writer.run();
     }},
    {"formatted workbook", false,
     [](const std::filesystem::path& target, std::size_t n) {
         auto query = test::openQuery(RecordLayout::Model, test::numberedModelRows(n));
         FormattedExportRequest r = formattedRequest(InventoryKind::Models);
         r.query = query.get();
         r.worksheetName = "KVZ 16";
         r.fileName = test::utf8(target);
         FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
         runFormattedExport(builder, r);
     }},
};

} // namespace

TEST(ExportFailure, ADiskThatFillsUpKeepsTheEarlierFileWhole) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.what);
        TempDir dir;
        const auto target = dir / "list.xlsx";
        const std::string before = "an earlier export that must survive\r\n";
        writeFile(target, before);
        std::string message;
        try {
            // The 4096-byte limit lives only inside the try block, while 3000 rows go over it. It
            // is released before the target is read back below.
            const test::FileSizeLimit full(4096);
            e.run(target, 3000);
        } catch (const std::exception& error) {
            message = error.what();
        }
        // Every export must throw; for the two writers the message must also name the target and
        // end in "File too large".
        EXPECT_FALSE(message.empty()) << "no error";
        if (e.writer) {
            EXPECT_EQ(message, "Cannot write file \"" + test::utf8(target) + "\". File too large");
        }
        // The earlier file is unchanged and is still the only entry, so no temporary file was left
        // behind.
        EXPECT_EQ(readFile(target), before);
        EXPECT_EQ(entriesIn(dir.path()), 1u);

        // Without an earlier file, none is left behind.
        std::filesystem::remove(target);
        try {
            const test::FileSizeLimit full(4096);
            e.run(target, 3000);
            // Reached only if run returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::exception&) {
        }
        EXPECT_EQ(entriesIn(dir.path()), 0u);
    }
}

// The temporary name does not grow with the target's: a name of 240 characters (the
// file system takes 255) is written by every export.
TEST(ExportFailure, ALongFileNameIsWrittenByEveryExport) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.what);
        TempDir dir;
        // 235 letters plus ".xlsx" give the 240-character name.
        const auto target = dir / (std::string(235, 'l') + ".xlsx");
        writeFile(target, "older");
        EXPECT_NO_THROW(e.run(target, 3));
        EXPECT_NE(readFile(target), "older");
        // Both workbook formats are ZIP archives, which begin with "PK"; the CSV does not.
        EXPECT_EQ(readFile(target).starts_with("PK"), e.what != "CSV");
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}

TEST(ExportFailure, AWriteProtectedFileIsRefusedAlike) {
    // Runs without root rights, since root could write to the read-only file anyway.
    TALLYVANE_RUN_AS_ORDINARY_USER();
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.what);
        TempDir dir;
        const auto target = dir / "protected.xlsx";
        writeFile(target, "kept");
        // Only the file is made read-only, for all users; its folder stays writable. The expected
        // "Permission denied" therefore has to come from the target's own mode.
        std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
        std::string message;
        try {
            e.run(target, 3);
        } catch (const std::exception& error) {
            message = error.what();
        }
        EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
        EXPECT_EQ(readFile(target), "kept");
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}
