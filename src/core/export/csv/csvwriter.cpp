#include "core/export/csv/csvwriter.h"

#include "core/platform/binaryfile.h"
#include "core/platform/codepage.h"
#include "core/platform/text.h"

namespace tallyvane {

namespace {

// Collects output and hands it to the file in large pieces.
class LineBuffer {
public:
    // convert: the code page's conversion, or nothing for a file in UTF-8.
    LineBuffer(platform::BinaryFile& file, const std::string& fileName,
               const std::function<std::string(std::string_view)>* convert)
        : file_(file), fileName_(fileName), convert_(convert) {
        buffer_.reserve(kCapacity);
    }

    // A caption or value: the program's texts are UTF-8, the file may be in an 8-bit code
    // page. Every such code page holds ASCII as it is, so only texts with other characters
    // go through the conversion.
    void appendText(std::string_view utf8) {
        if (convert_ != nullptr && !platform::isAscii(utf8)) {
            append((*convert_)(utf8));
        } else {
            append(utf8);
        }
    }

    void append(std::string_view bytes) {
        if (buffer_.size() + bytes.size() > kCapacity) {
            flush();
        }
        buffer_.append(bytes);
    }

    // Ends a line; every so many lines the text goes to the system even when the buffer
    // is not full, so a long run keeps the file growing.
    void endLine() {
        append(CsvWriter::kRecordSeparator);
        if (++lines_ % kLinesPerFlush == 0) {
            flush();
        }
    }

    void flush() {
        if (!buffer_.empty() && !file_.write(buffer_)) {
            throw writeError(fileName_, file_.errorText());
        }
        buffer_.clear();
    }

private:
    static constexpr std::size_t kCapacity = 64 * 1024;
    static constexpr std::size_t kLinesPerFlush = 1024;
    platform::BinaryFile& file_;
    const std::string& fileName_;
    const std::function<std::string(std::string_view)>* convert_;
    std::string buffer_;
    std::size_t lines_ = 0;
};

} // namespace

CsvWriter::CodePage CsvWriter::systemCodePage() {
    if (platform::systemCodePageIsUtf8()) {
        return {};
    }
    return {false, platform::fitsSystemCodePage, platform::toSystemCodePage};
}

bool CsvWriter::everyTextFits(const std::vector<ActiveColumn>& columns, std::size_t total) {
    const auto fits = [&](std::string_view text) {
        return platform::isAscii(text) || codePage_.fits(text);
    };
    if (withCaptions_) {
        for (const ActiveColumn& column : columns) {
            if (!fits(column.column->caption)) {
                return false;
            }
        }
    }
    ExportRowSource& rows = source();
    for (std::size_t row = 0; row < total; ++row) {
        rows.readAhead(row + ExportRowSource::kReadAhead);
        rows.moveTo(row);
        for (const ActiveColumn& column : columns) {
            if (!fits(valueOf(column))) {
                return false;
            }
        }
    }
    return true;
}

void CsvWriter::writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& columns,
                             std::size_t total) {
    ExportRowSource& rows = source();
    const std::string name = fileNameText();
    // The file stays in the code page, byte for byte as such files always were, while
    // every text fits it; one that does not (a name in another script) makes the whole
    // file UTF-8, marked as such for the spreadsheet applications that open it.
    const bool utf8 = codePage_.utf8 || !everyTextFits(columns, total);
    LineBuffer out(file, name, utf8 ? nullptr : &codePage_.convert);
    if (utf8 && !codePage_.utf8) {
        out.append(kByteOrderMark);
    }
    // An error while writing leaves the source on the row where it happened; the run
    // then keeps nothing of the file.
    if (withCaptions_) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) {
                out.append(kSeparator);
            }
            out.appendText(columns[i].column->caption);
        }
        out.endLine();
        out.endLine();
    }

    for (std::size_t row = 0; row < total; ++row) {
        rows.readAhead(row + ExportRowSource::kReadAhead);
        rows.moveTo(row);
        if (reportProgress(row, total)) {
            break;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) {
                out.append(kSeparator);
            }
            out.appendText(valueOf(columns[i]));
        }
        out.endLine();
    }
    out.flush();
}

} // namespace tallyvane
