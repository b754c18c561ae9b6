#include "export/exportwriter.h"

#include <system_error>

namespace tallyvane {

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

ExportRowSource& ExportWriter::source() const {
    if (source_ == nullptr) {
        throw ExportError("No rows to export");
    }
    return *source_;
}

std::vector<ExportWriter::ActiveColumn> ExportWriter::activeColumns(std::size_t maxColumns) const {
    std::vector<ActiveColumn> active;
    for (const auto& column : columns_) {
        if (active.size() == maxColumns) {
            break;
        }
        if (column.visible) {
            active.push_back({&column, source().fieldIndex(column.field)});
        }
    }
    return active;
}

const std::filesystem::path& ExportWriter::completeFileName(std::string_view defaultExtension) {
    if (!fileName_.has_extension()) {
        fileName_ += std::string(defaultExtension);
    }
    return fileName_;
}

bool ExportWriter::reportProgress(std::size_t row, std::size_t total) {
    bool cancel = false;
    if (progress_) {
        progress_(row, total, cancel);
    }
    return cancel;
}

std::string ExportWriter::fileNameText() const {
    return pathText(fileName_);
}

std::string pathText(const std::filesystem::path& path) {
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string cannotCreateMessage(const std::filesystem::path& path, std::string_view reason) {
    return "Cannot create file \"" + pathText(path) + "\". " + std::string(reason);
}

std::optional<std::string> createParentFolders(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return ec.message();
    }
    return std::nullopt;
}

} // namespace tallyvane
