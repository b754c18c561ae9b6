// The delimited text writer's errors as a POSIX system reports them.
#include "core/export/csv/csvwriter.h"

#include "support/fixture.h"
#include "support/rows.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

#include <filesystem>

using tallyvane::CsvWriter;
using tallyvane::ExportError;
using tallyvane::test::modelFields;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runText;
using tallyvane::test::TempDir;
using tallyvane::test::textModelColumns;
using tallyvane::test::writeFile;

// Each case makes creation fail in a way the system reports even to root, and pairs the target
// with the reason text the message must end in after the quoted path.
TEST(TextExport, FileThatCannotBeCreatedNamesPathAndReason) {
    TempDir dir;
    writeFile(dir / "afile", "x");
    std::filesystem::create_directory(dir / "folder.csv");
    struct Case {
        std::filesystem::path target;
        std::string reason;
    };
    // Root-proof: a path below a regular file, and a folder where the file should go.
    const Case cases[] = {
        {dir / "afile" / "out.csv", "Not a directory"},
        {dir / "folder.csv", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(3));
        // Starting away from row 0 lets the last check show that the writer moved the source
        // before the failure, and that the failure did not move it back.
        rows.moveTo(2);
        CsvWriter writer(textModelColumns());
        std::vector<bool> busy;
        // The handler records every call, so even a run that throws must report busy on and then
        // off, once each and in that order.
        writer.setBusyHandler([&](bool on) { busy.push_back(on); });
        try {
            runText(writer, rows, c.target);
            FAIL() << "no error";
        } catch (const ExportError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot create file \"" + c.target.string() + "\". " + c.reason);
        }
        EXPECT_EQ(busy, (std::vector<bool>{true, false}));
        // The source is thawed once even though the run ends by throwing.
        EXPECT_EQ(rows.thaws, 1);
        EXPECT_EQ(rows.currentRow(), 0u); // moved to the first row before the file was made
    }
}

TEST(TextExport, WriteErrorIsReportedNotSwallowed) {
    TempDir dir;
    // /dev/full opens normally but fails every write with ENOSPC, so creating the file succeeds
    // and the error comes from writing.
    std::filesystem::create_symlink("/dev/full", dir / "full.csv");
    RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(3000));
    CsvWriter writer(textModelColumns());
    std::vector<bool> busy;
    writer.setBusyHandler([&](bool on) { busy.push_back(on); });
    try {
        runText(writer, rows, dir / "full.csv");
        FAIL() << "no error";
    } catch (const ExportError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + (dir / "full.csv").string() +
                                             "\". No space left on device");
    }
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    // Fewer than 3000 means the run stopped part-way at the failed write instead of going through
    // all the rows first.
    EXPECT_LT(rows.currentRow(), 3000u);
}
