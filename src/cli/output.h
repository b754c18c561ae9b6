// Where tallyvane-cli writes its results: standard output, checked write by write, or a
// file that takes the place of the target only when it is complete.
#pragma once

#include "core/export/rowsource.h"
#include "core/platform/replacefile.h"

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyvane::cli {

// A result that could not be written; what() names the target and the system's reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A place for text. write() keeps bytes back up to a limit; finish() writes them all and
// reports whether everything arrived. Both throw OutputError.
class TextSink {
public:
    virtual ~TextSink() = default;
    void write(std::string_view text);
    // Writes what is kept back.
    void flush() { flushBuffer(); }
    virtual void finish() = 0;

protected:
    // Writes what is kept back and empties the buffer.
    virtual void flushBuffer() = 0;
    std::string buffer_;
};

// Standard output, buffered here and checked: a failed write, flush or close throws.
class StandardOutput : public TextSink {
public:
    // Writes what is kept back, flushes and closes standard output.
    void finish() override;

private:
    void flushBuffer() override;
    bool finished_ = false;
    bool failed_ = false; // a failure was reported: nothing more is tried
};

// The program's standard output; main() finishes it before the program ends.
StandardOutput& standardOutput();

// A file written into a temporary file beside it, which replaces the target when
// finish() succeeds (core/platform/replacefile.h). Without finish() (an error on the way) the
// temporary is removed and the target stays as it was.
class ReplacingFile : public TextSink {
public:
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile() override = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void finish() override;

private:
    OutputError error(std::string_view reason) const;
    void flushBuffer() override;

    std::filesystem::path target_;
    platform::ReplacementFile file_;
};

// Appends a field of the text output as git writes paths: as it is, unless it holds a
// control character (U+0000 to U+001F, U+007F), a byte that is not part of valid UTF-8,
// or starts with a double quote; then between double quotes, with the C escapes \t, \n,
// \r, \" and a doubled backslash, and \xHH for every other such byte. A plain backslash
// stays single.
void appendQuoted(std::string& out, std::string_view value);

// A file or folder name for a message, quoted by the same rule (so that no control
// character of a name reaches the terminal).
std::string shownName(std::string_view name);

// A word of the command line or a name for a message: between single quotes when it is
// shown as it is, otherwise in the double-quoted form of appendQuoted, so that the
// message stays one line.
std::string quotedWord(std::string_view text);

// Appends a value as a JSON string (with its quotes): valid UTF-8 as it is, each byte
// that is not part of a valid UTF-8 sequence as U+FFFD, control characters escaped.
void appendJsonString(std::string& out, std::string_view value);

// Appends the bytes in base64 (RFC 4648, with padding).
void appendBase64(std::string& out, std::string_view bytes);

// The rows of a source, every row from the first: a header line with the field names
// (unless header is false), then one line per row, values tab-separated and quoted.
void writeTabSeparated(TextSink& sink, std::span<const std::string> fieldNames,
                       ExportRowSource& rows, bool header = true);

// The rows of a source as JSON Lines: one object per row, the field names as keys in
// their order, every value a string; a value that is not valid UTF-8 is followed by the
// key "<field>_bytes" with its bytes in base64.
void writeJsonLines(TextSink& sink, std::span<const std::string> fieldNames, ExportRowSource& rows);

// Lets write make a file under a temporary name in the system's temporary folder (with
// the extension given), copies it to standard output (or to destination, which is then
// finished) and removes it, also when anything fails or the program is interrupted.
// Throws what write throws, or OutputError.
void copyThroughTemporaryFile(std::string_view extension,
                              const std::function<void(const std::filesystem::path&)>& write,
                              TextSink* destination = nullptr);

// Whether a file named by --output is one that is written in order, never replaced: a
// pipe, a FIFO, a terminal or another device (what is there and is neither a file nor a
// folder).
bool isStreamTarget(const std::filesystem::path& file);

} // namespace tallyvane::cli
