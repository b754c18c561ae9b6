#include "output.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tallyvane::cli {

namespace {

constexpr std::size_t kBufferLimit = 64 * 1024;

OutputError standardOutputError(int error) {
    return OutputError(std::string("cannot write to standard output: ") + std::strerror(error));
}

} // namespace

StandardOutput& standardOutput() {
    static StandardOutput output;
    return output;
}

void TextSink::write(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kBufferLimit) {
        flushBuffer();
    }
}

void StandardOutput::flushBuffer() {
    if (failed_) {
        buffer_.clear(); // the failure was reported: nothing more is tried
        return;
    }
    if (buffer_.empty()) {
        return;
    }
    errno = 0;
    const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    const bool complete = written == buffer_.size() && !std::ferror(stdout);
    buffer_.clear();
    if (!complete) {
        failed_ = true;
        throw standardOutputError(errno != 0 ? errno : EIO);
    }
}

void StandardOutput::finish() {
    if (finished_ || failed_) {
        return;
    }
    finished_ = true;
    flushBuffer();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        failed_ = true;
        throw standardOutputError(errno != 0 ? errno : EIO);
    }
    errno = 0;
    if (std::fclose(stdout) != 0) {
        failed_ = true;
        throw standardOutputError(errno != 0 ? errno : EIO);
    }
}

ReplacingFile::ReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
    // An existing target that may not be written is refused, not replaced behind the back
    // of its protection.
    if (!file_.open(target_)) {
        throw error(file_.errorText());
    }
}

OutputError ReplacingFile::error(std::string_view reason) const {
    return OutputError("cannot write " + platform::pathToUtf8(target_) + ": " +
                       std::string(reason));
}

void ReplacingFile::flushBuffer() {
    if (!buffer_.empty() && !file_.file().write(buffer_)) {
        throw error(file_.file().errorText());
    }
    buffer_.clear();
}

void ReplacingFile::finish() {
    flushBuffer();
    if (!file_.commit()) {
        throw error(file_.errorText());
    }
}

void appendEscaped(std::string& out, std::string_view value) {
    for (const char c : value) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out.push_back(c);
        }
    }
}

void appendJsonString(std::string& out, std::string_view value) {
    out.push_back('"');
    for (std::size_t pos = 0; pos < value.size();) {
        const auto c = static_cast<unsigned char>(value[pos]);
        if (c >= 0x80) {
            const std::size_t length = platform::sequenceLength(value, pos);
            if (length == 1) {
                out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            } else {
                out.append(value.substr(pos, length));
            }
            pos += length;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++pos;
    }
    out.push_back('"');
}

void writeTabSeparated(TextSink& sink, std::span<const std::string> fieldNames,
                       ExportRowSource& rows) {
    std::string line;
    for (std::size_t f = 0; f < fieldNames.size(); ++f) {
        line += f == 0 ? "" : "\t";
        line += fieldNames[f];
    }
    line += '\n';
    sink.write(line);
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        rows.moveTo(r);
        line.clear();
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            if (f > 0) {
                line += '\t';
            }
            appendEscaped(line, rows.value(f));
        }
        line += '\n';
        sink.write(line);
    }
}

void writeJsonLines(TextSink& sink, std::span<const std::string> fieldNames,
                    ExportRowSource& rows) {
    std::string line;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        rows.moveTo(r);
        line.clear();
        line += '{';
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            if (f > 0) {
                line += ',';
            }
            appendJsonString(line, fieldNames[f]);
            line += ':';
            appendJsonString(line, rows.value(f));
        }
        line += "}\n";
        sink.write(line);
    }
}

} // namespace tallyvane::cli
