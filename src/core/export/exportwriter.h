// What the delimited text writer and the workbook writer share: the column list, the
// row source, the file name, the progress event and the run's bracket.
#pragma once

#include "core/export/rowsource.h"
#include "core/platform/binaryfile.h"
#include "core/platform/replacefile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// A failed export; what() is the message for the user. A file that could not be created
// or written also comes apart, as the file's name and the system's reason, for callers
// that word the message their own way.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ExportError(const std::string& message, std::string file, std::string reason)
        : std::runtime_error(message), file_(std::move(file)), reason_(std::move(reason)) {}

    // The file that was not written and why; both empty for other failures.
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

// One column of a writer: the field it takes its values from, its title caption, whether
// it is written at all, and (workbooks only) its width in characters.
struct ExportColumn {
    std::string field;
    std::string caption;
    bool visible = true;
    int width = 0;
};

// Called once before each data row with the row's position (from 0) and the number of
// rows; setting cancel stops the run before that row is written, and the file is finished
// with the rows so far. Called once more when the file is complete, with row == total
// (cancel is ignored then).
using ExportProgress = std::function<void(std::size_t row, std::size_t total, bool& cancel)>;

// Called with true when a run starts and false when it ends, successfully or not: the
// window program shows the wait cursor in between.
using ExportBusy = std::function<void(bool busy)>;

class ExportWriter {
public:
    ExportWriter(std::vector<ExportColumn> columns, std::string_view defaultExtension,
                 std::size_t maxColumns)
        : columns_(std::move(columns)), defaultExtension_(defaultExtension),
          maxColumns_(maxColumns) {}
    virtual ~ExportWriter() = default;

    // The column list; kept between runs, so captions set for one run stay until changed.
    std::vector<ExportColumn>& columns() { return columns_; }
    const std::vector<ExportColumn>& columns() const { return columns_; }

    // The rows to write; the writer does not own the source.
    void setRowSource(ExportRowSource* source) { source_ = source; }

    // The file to write. After a run it holds the name actually written: the writer's
    // default extension is added to a name that has none.
    void setFileName(std::filesystem::path name) { fileName_ = std::move(name); }
    // Whether run() adds the default extension to a name without one (the default); off,
    // the name is written exactly as given.
    void setAddDefaultExtension(bool add) { addDefaultExtension_ = add; }
    const std::filesystem::path& fileName() const { return fileName_; }

    void setProgressHandler(ExportProgress handler) { progress_ = std::move(handler); }
    void setBusyHandler(ExportBusy handler) { busy_ = std::move(handler); }

    // Writes the whole file, in this order: the default extension is added to a name
    // without one; the source's current row is remembered; the run turns busy and the
    // source's views freeze; the first row becomes current; the folder and a temporary
    // file beside the target are created; the rows are written; the complete file takes
    // the target's place; the last progress call follows; the remembered row becomes
    // current again; views thaw and busy ends.
    // Throws ExportError when the file cannot be created or written: the target then
    // keeps what it held before, byte for byte (a missing one stays missing), and the
    // source stays on the row where the run stopped.
    void run();

protected:
    // A visible column with its field resolved against the row source.
    struct ActiveColumn {
        const ExportColumn* column;
        std::optional<std::size_t> field;
    };

    // Writes the file's content into the newly created file; the progress calls for the
    // rows are made here (reportProgress), the last one by run(). A run stopped by a
    // cancel request returns normally with the rows so far; an error is thrown, and then
    // nothing of the file is kept.
    virtual void writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& columns,
                              std::size_t total) = 0;

    ExportRowSource& source() const;

    // The value of a column in the current row; empty when the source lacks the field.
    std::string_view valueOf(const ActiveColumn& column) const {
        return column.field ? source_->value(*column.field) : std::string_view();
    }

    // Reports progress; true when the handler asks to stop.
    bool reportProgress(std::size_t row, std::size_t total);

    // The file name as the messages show it.
    std::string fileNameText() const;

private:
    // Marks the run as busy and freezes the source's views until it goes away.
    class RunBracket {
    public:
        explicit RunBracket(ExportWriter& writer);
        ~RunBracket();
        RunBracket(const RunBracket&) = delete;
        RunBracket& operator=(const RunBracket&) = delete;

    private:
        ExportWriter& writer_;
    };

    std::vector<ActiveColumn> activeColumns() const;
    void createFile(platform::ReplacementFile& file) const;

    std::vector<ExportColumn> columns_;
    std::string_view defaultExtension_;
    std::size_t maxColumns_;
    ExportRowSource* source_ = nullptr;
    std::filesystem::path fileName_;
    bool addDefaultExtension_ = true;
    ExportProgress progress_;
    ExportBusy busy_;
};

// The text of a path as the program shows it (UTF-8).
std::string pathText(const std::filesystem::path& path);

// The error of a file that could not be written, with the reason.
ExportError writeError(std::string_view fileName, std::string_view reason);

} // namespace tallyvane
