#include "cli/output.h"

#include "core/platform/binaryfile.h"
#include "core/platform/console.h"
#include "core/platform/files.h"
#include "core/platform/tempfiles.h"
#include "core/platform/text.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace tallyvane::cli {

namespace {

// A threshold, not a cap: write() appends first and flushes afterwards, so a single 100 KiB line
// is passed on whole.
constexpr std::size_t kBufferLimit = 64 * 1024;

OutputError standardOutputError(int error) {
    return OutputError(std::string("cannot write to standard output: ") + std::strerror(error));
}

} // namespace

// A function-local static, created on first call and shared by every caller, so finished_ and
// failed_ hold for the whole program.
StandardOutput& standardOutput() {
    static StandardOutput output;
    return output;
}

// Text below the limit waits in buffer_ for a later write, flush() or finish().
void TextSink::write(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kBufferLimit) {
        flushBuffer();
    }
}

void StandardOutput::flushBuffer() {
    // After one reported failure, later text is dropped silently, so the error is thrown only
    // once.
    if (failed_) {
        buffer_.clear(); // the failure was reported: nothing more is tried
        return;
    }
    if (buffer_.empty()) {
        return;
    }
    // errno is cleared so that a value left by an earlier call is not reported; EIO stands in when
    // the write sets none.
    errno = 0;
    // A console gets the text through its wide-character interface.
    const bool complete = platform::writeStandardStream(stdout, buffer_);
    // The buffer is emptied before the throw, so the text that failed is not tried again.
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
    // Set before flushing, so a second finish(), for instance from main after a command already
    // finished, does nothing.
    finished_ = true;
    flushBuffer();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        failed_ = true;
        throw standardOutputError(errno != 0 ? errno : EIO);
    }
    errno = 0;
    // Closing standard output makes a failure that shows only at close, such as a full disk, reach
    // the user as an error.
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
    return OutputError("cannot write " + quotedWord(platform::pathToUtf8(target_)) + ": " +
                       std::string(reason));
}

void ReplacingFile::flushBuffer() {
    // buffer_ is emptied only after a successful write.
    if (!buffer_.empty() && !file_.file().write(buffer_)) {
        throw error(file_.file().errorText());
    }
    buffer_.clear();
}

void ReplacingFile::finish() {
    flushBuffer();
    // Reached only when every write succeeded; otherwise the target is left untouched.
    if (!file_.commit()) {
        throw error(file_.errorText());
    }
}

namespace {

// Whether a field is shown as it is: no control character (U+0000 to U+001F, U+007F) and
// only valid UTF-8. Runs of printable ASCII are passed eight bytes at a time, and the next
// byte that needs a look is found within the eight.
bool plainText(std::string_view value) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::size_t pos = 0;
    while (pos < value.size()) {
        if (pos + 8 <= value.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, value.data() + pos, 8);
            // Subtracting 0x20 from a byte borrows into its high bit only when the byte is below
            // 0x20, and ~word drops bytes that already had it. For example 0x1F - 0x20 = 0xFF, and
            // 0xFF & ~0x1F = 0xE0 has 0x80 set, while 0x41 - 0x20 = 0x21 does not.
            const std::uint64_t below = (word - 0x20 * kOnes) & ~word & kHigh; // a byte < 0x20
            // Adding 1 sets the high bit of 0x7F (0x80), and OR-ing in word flags every byte at or
            // above 0x80.
            const std::uint64_t above = ((word + kOnes) | word) & kHigh;       // a byte >= 0x7F
            if ((below | above) == 0) {
                pos += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little) {
                // The lowest flag is exact (carries only run upwards): the first byte that
                // needs a look.
                pos += static_cast<std::size_t>(std::countr_zero(below | above)) / 8;
            }
        }
        // Reached for the tail of fewer than eight bytes, or for the byte found above.
        const auto c = static_cast<unsigned char>(value[pos]);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        if (c >= 0x80) {
            const std::size_t length = platform::sequenceLength(value, pos);
            // For a byte at or above 0x80, a length of 1 or less is treated as a byte outside
            // valid UTF-8.
            if (length <= 1) {
                return false;
            }
            pos += length;
        } else {
            ++pos;
        }
    }
    return true;
}

// Appends value between double quotes: valid UTF-8 sequences as they are; tab, line feed,
// carriage return, the double quote and the backslash as their backslash escapes; and
// every other byte below 0x20, 0x7F when escapeDelete, and every byte that is not part of
// valid UTF-8 as escapeByte appends it.
template <typename EscapeByte>
void appendEscaped(std::string& out, std::string_view value, bool escapeDelete,
                   EscapeByte escapeByte) {
    out.push_back('"');
    for (std::size_t pos = 0; pos < value.size();) {
        const auto c = static_cast<unsigned char>(value[pos]);
        if (c >= 0x80) {
            const std::size_t length = platform::sequenceLength(value, pos);
            if (length == 1) {
                escapeByte(c);
            } else {
                out.append(value.substr(pos, length));
            }
            pos += length;
            continue;
        }
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // JSON passes escapeDelete as false, because 0x7F may stand raw in a JSON string.
            if (c < 0x20 || (escapeDelete && c == 0x7F)) {
                escapeByte(c);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++pos;
    }
    out.push_back('"');
}

} // namespace

void appendQuoted(std::string& out, std::string_view value) {
    // A value starting with a double quote is quoted even when plain, so that a reader can tell it
    // from a quoted field: "x becomes "\"x".
    const bool plain = !value.starts_with('"') && plainText(value);
    if (plain) {
        out += value;
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    // For example, ESC (0x1B) becomes \x1b.
    appendEscaped(out, value, true, [&out](unsigned char c) {
        out += "\\x";
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xF]);
    });
}

std::string shownName(std::string_view name) {
    std::string shown;
    appendQuoted(shown, name);
    return shown;
}

std::string quotedWord(std::string_view text) {
    if (!text.starts_with('"') && plainText(text)) {
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about the
        // optimised concatenation of "'" + std::string(text) + "'".
        std::string word;
        // Room for the text and its two single quotes, so 'abc' needs no reallocation.
        word.reserve(text.size() + 2);
        word += '\'';
        word += text;
        word += '\'';
        return word;
    }
    return shownName(text);
}

void appendBase64(std::string& out, std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t i = 0;
    // Three bytes make 24 bits, read as four 6-bit indices: 0x4D 0x61 0x6E gives 0x4D616E, that is
    // 19, 22, 5, 46, written as "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                       static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[n >> 18]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    // One leftover byte gives two characters and "==", two give three and "=": 0x4D alone gives
    // indices 19 and 16, written as "TQ==".
    if (const std::size_t left = bytes.size() - i; left > 0) {
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left == 2) {
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        out.push_back(kAlphabet[n >> 18]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(left == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
}

void appendJsonString(std::string& out, std::string_view value) {
    appendEscaped(out, value, false, [&out](unsigned char c) {
        if (c >= 0x80) {
            out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        }
    });
}

void writeTabSeparated(TextSink& sink, std::span<const std::string> fieldNames,
                       ExportRowSource& rows, bool header) {
    std::string line;
    if (header) {
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            line += f == 0 ? "" : "\t";
            line += fieldNames[f];
        }
        line += '\n';
        sink.write(line);
    }
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        // The source is given the index kReadAhead rows beyond the current one before it moves to
        // row r.
        rows.readAhead(r + ExportRowSource::kReadAhead);
        rows.moveTo(r);
        line.clear();
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            if (f > 0) {
                line += '\t';
            }
            // The field count comes from fieldNames; the row source must give a value for each.
            appendQuoted(line, rows.value(f));
        }
        line += '\n';
        sink.write(line);
    }
}

void writeJsonLines(TextSink& sink, std::span<const std::string> fieldNames,
                    ExportRowSource& rows) {
    std::string line;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        rows.readAhead(r + ExportRowSource::kReadAhead);
        rows.moveTo(r);
        line.clear();
        line += '{';
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            if (f > 0) {
                line += ',';
            }
            const std::string_view value = rows.value(f);
            appendJsonString(line, fieldNames[f]);
            line += ':';
            appendJsonString(line, value);
            if (!platform::isValidUtf8(value)) {
                line += ',';
                appendJsonString(line, fieldNames[f] + "_bytes");
                line += ":\"";
                appendBase64(line, value);
                line += '"';
            }
        }
        line += "}\n";
        sink.write(line);
    }
}

void copyThroughTemporaryFile(std::string_view extension,
                              const std::function<void(const std::filesystem::path&)>& write,
                              TextSink* destination) {
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        throw OutputError("no temporary folder: " + ec.message());
    }
    std::random_device random;
    std::string name = "tallyvane-cli-";
    for (int i = 0; i < 4; ++i) {
        char part[16];
        // Four 32-bit random values as eight hex digits each give 32 hex digits after the prefix,
        // so two runs at once do not pick the same name.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        name += part;
    }
    const auto file = folder / platform::pathFromUtf8(name + std::string(extension));
    // Removed when this ends in any way, and by the interruption handler meanwhile.
    struct Removal {
        std::filesystem::path file;
        int slot;
        ~Removal() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            platform::forgetTemporaryFile(slot);
        }
    } removal{file, platform::noteTemporaryFile(file)};
    write(file);

    // Read through a handle that lets the interruption handler remove the file meanwhile.
    platform::BinaryFile in;
    const auto cannotRead = [&] {
        return OutputError("cannot read " + platform::pathToUtf8(file) + ": " + in.errorText());
    };
    if (!in.openForReading(file)) {
        throw cannotRead();
    }
    TextSink& out = destination != nullptr ? *destination : standardOutput();
    // Text already buffered is written first so that it comes before the copied bytes, and
    // standard output is switched to binary mode so the bytes pass unchanged.
    if (destination == nullptr) {
        standardOutput().flush();
        platform::useBinaryStandardOutput();
    }
    std::string chunk(std::size_t{1} << 16, '\0');
    // Reads by offset until readAt returns 0; a negative count is a read error.
    for (std::uint64_t offset = 0;;) {
        const std::int64_t got = in.readAt(offset, chunk.data(), chunk.size());
        if (got < 0) {
            throw cannotRead();
        }
        if (got == 0) {
            break;
        }
        out.write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        offset += static_cast<std::uint64_t>(got);
    }
    in.close();
    // Only a given destination is finished here; standard output is left open for main() to
    // finish.
    if (destination != nullptr) {
        destination->finish();
    }
}

bool isStreamTarget(const std::filesystem::path& file) {
    std::error_code ec;
    // status follows symbolic links, and any error counts as no stream: a FIFO or a device gives
    // true, a regular file, a folder or a missing name gives false.
    const auto type = std::filesystem::status(file, ec).type();
    return !ec && type != std::filesystem::file_type::regular &&
           type != std::filesystem::file_type::directory &&
           type != std::filesystem::file_type::not_found;
}

} // namespace tallyvane::cli
