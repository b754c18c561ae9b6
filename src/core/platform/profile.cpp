/*
 * Reads and writes INI-style profile files under the rules listed in profile.h. The text functions
 * work on contents that are already decoded. splitLines cuts them into lines that keep their own
 * line ends, and sectionOf, keyOf and valueOf take each line apart for profileLookup and
 * profileAssign. ProfileContents::load chooses the decoding from the file's leading mark, and
 * keeps a file without a mark as raw code-page bytes, so section and key are converted at lookup
 * time instead. ProfileFile reads the whole file again for every read; a write applies every key
 * in memory first and then calls writeWholeFile once.
 */
#include "core/platform/profile.h"

#include "core/platform/codepage.h"
#include "core/platform/files.h"
#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <utility>
#include <vector>

namespace tallyvane::platform {

namespace {

// Compared only against the first two or three bytes of raw file data; the UTF-16 mark is checked
// first wherever both are tested.
constexpr std::string_view kUtf16Bom = "\xFF\xFE";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One line of a profile file: its text without the line end, and the line end.
struct Line {
    std::string_view text;
    std::string_view end;
};

// The lines are views into contents and must not outlive it. For example "a\r\nb\nc" gives
// {"a","\r\n"}, {"b","\n"}, {"c",""}: a last line without a line end has an empty end, and empty
// contents give no lines.
std::vector<Line> splitLines(std::string_view contents) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < contents.size()) {
        std::size_t stop = pos;
        while (stop < contents.size() && contents[stop] != '\r' && contents[stop] != '\n') {
            ++stop;
        }
        // A lone CR or LF ends a line, and CR LF counts as one two-byte end, so writing each text
        // followed by its end reproduces the input exactly.
        std::size_t endLen = 0;
        if (stop < contents.size()) {
            endLen =
                (contents[stop] == '\r' && stop + 1 < contents.size() && contents[stop + 1] == '\n')
                    ? 2
                    : 1;
        }
        lines.push_back({contents.substr(pos, stop - pos), contents.substr(stop, endLen)});
        pos = stop + endLen;
    }
    return lines;
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> sectionOf(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    // A header without "]" takes the rest of the line as its name, so "[ Main" gives "Main"; with
    // "[Main] x" the text after "]" is dropped.
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) {
        return trim(t.substr(1));
    }
    return trim(t.substr(1, close - 1));
}

// The key of an entry line "key=value", or nothing for lines without "=".
std::optional<std::string_view> keyOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(0, eq));
}

std::string_view valueOf(std::string_view line) {
    // Only called after keyOf found an "=". The first "=" splits the line, so later ones stay in
    // the value: "a = b=c" gives "b=c". Quotes are removed only as a matching pair: "\"x\"" gives
    // x, while "\"x'" stays as it is.
    std::string_view v = trim(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}

bool isUtf16(std::string_view raw) {
    return raw.substr(0, 2) == kUtf16Bom;
}

bool isUtf8WithMark(std::string_view raw) {
    return raw.substr(0, 3) == kUtf8Bom;
}

} // namespace

std::optional<std::string> profileLookup(std::string_view contents, std::string_view section,
                                         std::string_view key, std::size_t maxChars) {
    // inSection is true only while the first section with a matching name is being read; entries
    // before any header and entries in other sections are skipped.
    bool inSection = false;
    bool seenSection = false;
    for (const Line& line : splitLines(contents)) {
        if (auto name = sectionOf(line.text)) {
            if (inSection) {
                return std::nullopt; // the first matching section decides
            }
            inSection = equalsNoCase(*name, section) && !seenSection;
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection) {
            continue;
        }
        // The first matching key in the section wins, and its trimmed, unquoted value is cut to
        // maxChars characters.
        if (auto k = keyOf(line.text); k && equalsNoCase(*k, key)) {
            return std::string(firstCharacters(valueOf(line.text), maxChars));
        }
    }
    return std::nullopt;
}

std::string profileAssign(std::string_view contents, std::string_view section, std::string_view key,
                          std::string_view value) {
    const std::vector<Line> lines = splitLines(contents);
    std::string entry = std::string(key) + "=" + std::string(value);

    // Locate the first matching section, the key in it, and its last entry line.
    std::optional<std::size_t> header;
    std::optional<std::size_t> keyLine;
    // Starts at the header, so in a section with no entries the new line goes straight after the
    // header.
    std::size_t lastEntry = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionOf(lines[i].text)) {
            // Scanning ends at the next header, so only the first matching section is searched or
            // extended, as in profileLookup.
            if (header) {
                break;
            }
            if (equalsNoCase(*name, section)) {
                header = i;
                lastEntry = i;
            }
            continue;
        }
        if (!header) {
            continue;
        }
        // Blank lines are not counted, so a new key goes before a section's trailing blank lines.
        // Setting y to 2 in "[a]\r\nx=1\r\n\r\n[b]" gives lastEntry 1 and the result
        // "[a]\r\nx=1\r\ny=2\r\n\r\n[b]".
        if (!trim(lines[i].text).empty()) {
            lastEntry = i;
        }
        if (auto k = keyOf(lines[i].text); k && equalsNoCase(*k, key)) {
            keyLine = i;
            // Rebuilt from the stored key so that its spelling and letter case survive the
            // rewrite; only the value part of the line changes.
            entry = std::string(*k) + "=" + std::string(value);
            break;
        }
    }

    std::string out;
    out.reserve(contents.size() + entry.size() + section.size() + 8);
    auto appendLine = [&](const Line& line) {
        out.append(line.text);
        out.append(line.end);
    };

    if (!header) {
        out.append(contents);
        // Without this line end the new header would run on from the file's unterminated last
        // line.
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') {
            out.append("\r\n");
        }
        out.append("[").append(section).append("]\r\n").append(entry).append("\r\n");
        return out;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keyLine && i == *keyLine) {
            out.append(entry);
            out.append(lines[i].end.empty() ? std::string_view("\r\n") : lines[i].end);
            continue;
        }
        appendLine(lines[i]);
        if (!keyLine && i == lastEntry) {
            // When the last entry is also the unterminated last line of the file, it needs a line
            // end before the new entry can follow it.
            if (lines[i].end.empty()) {
                out.append("\r\n");
            }
            out.append(entry).append("\r\n");
        }
    }
    return out;
}

bool ProfileFile::exists() const {
    return fileExists(path_);
}

ProfileContents ProfileContents::load(const std::filesystem::path& path) {
    const auto raw = readWholeFile(path);
    if (!raw) {
        return ProfileContents(std::string());
    }
    if (isUtf16(*raw)) {
        // UTF-16LE text is converted to UTF-8 here, once, after its two-byte mark; a file with a
        // UTF-8 mark only loses the mark.
        return ProfileContents(utf16leToUtf8(raw->substr(2)));
    }
    if (isUtf8WithMark(*raw)) {
        return ProfileContents(raw->substr(kUtf8Bom.size()));
    }
    ProfileContents contents(*raw);
    // Without a mark the bytes stay unconverted, and lookup converts section and key into the code
    // page instead.
    contents.eightBit_ = true;
    return contents;
}

std::optional<std::string> ProfileContents::lookup(std::string_view section, std::string_view key,
                                                   std::size_t maxChars) const {
    if (!eightBit_) {
        return profileLookup(text_, section, key, maxChars);
    }
    // An 8-bit file is searched as it is, in the system's code page; only the value found
    // becomes UTF-8 (then it is cut, by characters).
    auto value = profileLookup(text_, toSystemCodePage(section), toSystemCodePage(key),
                               std::string_view::npos);
    if (!value) {
        return std::nullopt;
    }
    return std::string(firstCharacters(fromSystemCodePage(*value), maxChars));
}

std::string ProfileContents::readString(std::string_view section, std::string_view key,
                                        std::string_view fallback, std::size_t maxChars) const {
    if (auto value = lookup(section, key, maxChars)) {
        return *value;
    }
    return std::string(fallback);
}

int ProfileContents::readInteger(std::string_view section, std::string_view key,
                                 int fallback) const {
    // Integers are always looked up with the full value limit, and the text is then handed to
    // parseIntegerOr along with the fallback.
    if (auto value = lookup(section, key, kProfileValueLimit)) {
        return parseIntegerOr(*value, fallback);
    }
    return fallback;
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback, std::size_t maxChars) const {
    // Each call loads and decodes the file again; ProfileContents::load followed by several reads
    // decodes it only once.
    return ProfileContents::load(path_).readString(section, key, fallback, maxChars);
}

int ProfileFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    return ProfileContents::load(path_).readInteger(section, key, fallback);
}

bool ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) const {
    const std::pair<std::string_view, std::string_view> entry{key, value};
    return writeStrings(section, std::span(&entry, 1));
}

bool ProfileFile::writeStrings(
    std::string_view section,
    std::span<const std::pair<std::string_view, std::string_view>> entries,
    const std::filesystem::path* startFrom) const {
    std::string raw;
    std::error_code ec;
    const std::filesystem::path* source = &path_;
    // startFrom is used only when path_ does not exist, and an error while checking also counts as
    // not existing. The result is always written to path_.
    if (startFrom != nullptr && !std::filesystem::exists(path_, ec)) {
        source = startFrom;
    }
    // When neither file exists raw stays empty, so the keys build a new file that has no mark and
    // is written in the system's code page.
    if (std::filesystem::exists(*source, ec)) {
        auto existing = readWholeFile(*source);
        if (!existing) {
            return false; // never overwrite a file we could not read
        }
        raw = std::move(*existing);
    }
    // Every key is set in memory, then the file is replaced whole: a failed write leaves
    // the file as it was.
    const bool utf16 = isUtf16(raw);
    if (utf16 || isUtf8WithMark(raw)) {
        // A file with a byte-order mark keeps it; its texts are Unicode, as the program's are.
        const std::string_view mark = utf16 ? kUtf16Bom : kUtf8Bom;
        const std::string_view body = std::string_view(raw).substr(mark.size());
        // A UTF-16 body is edited as UTF-8 and converted back, and the same mark is put in front
        // again.
        std::string text = utf16 ? utf16leToUtf8(body) : std::string(body);
        for (const auto& [key, value] : entries) {
            text = profileAssign(text, section, key, value);
        }
        return writeWholeFile(path_, std::string(mark) + (utf16 ? utf8ToUtf16le(text) : text));
    }
    // An 8-bit file stays in the system's code page: its other lines keep their bytes.
    const std::string sectionBytes = toSystemCodePage(section);
    for (const auto& [key, value] : entries) {
        // Section, key and value are converted so they match the raw code-page bytes. Each call
        // starts from the previous result, so keys are applied in order, and a later key can
        // change a line that an earlier one added.
        raw = profileAssign(raw, sectionBytes, toSystemCodePage(key), toSystemCodePage(value));
    }
    return writeWholeFile(path_, raw);
}

} // namespace tallyvane::platform
