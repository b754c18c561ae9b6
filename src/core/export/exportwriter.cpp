/*
 * Runs the part of an export that every writer shares. It resolves the visible columns, creates
 * the folder and a replacement file beside the target, lets the subclass's writeContent fill that
 * file, then commits it and restores the source's row. RunBracket ties the busy handler and the
 * frozen views to a scope, so both are undone whether run returns or throws.
 */
#include "core/export/exportwriter.h"

#include "core/platform/files.h"

namespace tallyvane {

// Busy turns on before the views freeze. The destructor undoes the two in the reverse order.
ExportWriter::RunBracket::RunBracket(ExportWriter& writer) : writer_(writer) {
    if (writer_.busy_) {
        writer_.busy_(true);
    }
    writer_.source().freezeViews();
}

ExportWriter::RunBracket::~RunBracket() {
    writer_.source().thawViews();
    if (writer_.busy_) {
        writer_.busy_(false);
    }
}

// A writer with no source fails here with an ExportError instead of using a null pointer.
ExportRowSource& ExportWriter::source() const {
    if (source_ == nullptr) {
        throw ExportError("No rows to export");
    }
    return *source_;
}

std::vector<ExportWriter::ActiveColumn> ExportWriter::activeColumns() const {
    std::vector<ActiveColumn> active;
    for (const auto& column : columns_) {
        // The limit counts only visible columns, and hidden ones are skipped without using it up.
        if (active.size() == maxColumns_) {
            break;
        }
        if (column.visible) {
            active.push_back({&column, source().fieldIndex(column.field)});
        }
    }
    return active;
}

void ExportWriter::createFile(platform::ReplacementFile& file) const {
    const auto cannotCreate = [this](std::string_view reason) {
        return ExportError("Cannot create file \"" + fileNameText() + "\". " + std::string(reason),
                           fileNameText(), std::string(reason));
    };
    // Folders are created only when the name has a folder part. Their failure reason becomes part
    // of the message.
    if (const auto folder = fileName_.parent_path(); !folder.empty()) {
        std::string reason;
        if (!platform::createFolders(folder, &reason)) {
            throw cannotCreate(reason);
        }
    }
    if (!file.open(fileName_)) {
        throw cannotCreate(file.errorText());
    }
}

void ExportWriter::run() {
    ExportRowSource& rows = source();
    const auto active = activeColumns();
    // The extension is added first, so every later message shows the final name. The changed name
    // stays even when the run fails.
    if (addDefaultExtension_ && !fileName_.has_extension()) {
        fileName_ += std::string(defaultExtension_);
    }
    const std::optional<std::size_t> remembered = rows.currentRow();
    RunBracket bracket(*this);
    const std::size_t total = rows.rowCount();
    // With no rows nothing becomes current, but the file is still created and written with total
    // 0.
    if (total > 0) {
        rows.moveTo(0);
    }
    // Written beside the target and put in its place only when complete: a failure
    // anywhere leaves the earlier file as it was (the temporary file goes with `file`).
    platform::ReplacementFile file;
    createFile(file);
    writeContent(file.file(), active, total);
    if (!file.commit()) {
        throw writeError(fileNameText(), file.errorText());
    }
    reportProgress(total, total);
    // The row count is read again, and a remembered row past it is not restored.
    if (remembered && *remembered < rows.rowCount()) {
        rows.moveTo(*remembered);
    }
}

bool ExportWriter::reportProgress(std::size_t row, std::size_t total) {
    bool cancel = false;
    // Without a handler, cancel stays false and the run never stops early.
    if (progress_) {
        progress_(row, total, cancel);
    }
    return cancel;
}

std::string ExportWriter::fileNameText() const {
    return pathText(fileName_);
}

ExportError writeError(std::string_view fileName, std::string_view reason) {
    return ExportError("Cannot write file \"" + std::string(fileName) + "\". " +
                           std::string(reason),
                       std::string(fileName), std::string(reason));
}

std::string pathText(const std::filesystem::path& path) {
    // The UTF-8 code units are copied into a plain std::string, whichever string type u8string
    // returns.
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tallyvane
