#include "export/textexport.h"

#include "platform/binaryfile.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace tallyvane {

namespace {

// Collects output and hands it to the file in large pieces.
class LineBuffer {
public:
    LineBuffer(platform::BinaryFile& file, const std::string& fileName)
        : file_(file), fileName_(fileName), convert_(!platform::systemCodePageIsUtf8()) {
        buffer_.reserve(kCapacity);
    }

    // A caption or value: the file is in the system's 8-bit code page, the program's
    // texts are UTF-8. Every such code page holds ASCII as it is, so only texts with
    // other characters go through the conversion.
    void appendText(std::string_view utf8) {
        if (convert_ && !platform::isAscii(utf8)) {
            append(platform::toSystemCodePage(utf8));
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
    bool convert_;
    std::string buffer_;
    std::size_t lines_ = 0;
};

} // namespace

void CsvWriter::writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& columns,
                             std::size_t total) {
    ExportRowSource& rows = source();
    const std::string name = fileNameText();
    LineBuffer out(file, name);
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
