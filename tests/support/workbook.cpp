/*
 * Parses the ZIP archives the workbook export writes and checks their structure strictly, and
 * helps compare workbooks with an outside reader. parseZip walks the local entries back to back
 * with a bounds-checked Cursor, inflates each one, then requires the central directory to repeat
 * those entries in the same order and the end record to agree with the directory's real offset and
 * size. runXlsx runs the writer and feeds the written file straight into parseZip. workbookRowLine
 * formats expected rows in the line format readWorkbookWithPython gets back, so tests can compare
 * the two as text.
 */
#include "support/workbook.h"

#include <zlib.h>

#include <sstream>
#include <stdexcept>

namespace tallyvane::test {

namespace {

// Holds only a reference to the bytes, so the string must outlive the cursor; every read checks
// the remaining length first and throws std::runtime_error naming the offset instead of reading
// past the end.
class Cursor {
public:
    Cursor(const std::string& bytes, std::size_t pos) : bytes_(bytes), pos_(pos) {}

    std::uint16_t u16() {
        need(2);
        const auto v = static_cast<std::uint16_t>(byte(pos_) | (byte(pos_ + 1) << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t u32() {
        // Little-endian: bytes 01 02 03 04 give lo 0x0201 and hi 0x0403, so 0x04030201.
        const std::uint32_t lo = u16();
        const std::uint32_t hi = u16();
        return lo | (hi << 16);
    }
    std::string take(std::size_t n) {
        need(n);
        std::string s = bytes_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    std::size_t pos() const { return pos_; }

private:
    unsigned byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }
    void need(std::size_t n) const {
        if (pos_ + n > bytes_.size()) {
            throw std::runtime_error("zip: truncated at offset " + std::to_string(pos_));
        }
    }
    const std::string& bytes_;
    std::size_t pos_;
};

// The eight fields from version needed to uncompressed size stand in the same order in local and
// central headers, so one reader serves both; what follows them differs, so the caller reads the
// rest.
ZipHeaderFields readFields(Cursor& c) {
    ZipHeaderFields f;
    f.versionNeeded = c.u16();
    f.flags = c.u16();
    f.method = c.u16();
    f.time = c.u16();
    f.date = c.u16();
    f.crc = c.u32();
    f.compressedSize = c.u32();
    f.size = c.u32();
    return f;
}

std::string inflateRaw(const std::string& compressed, std::size_t expected) {
    z_stream z{};
    // Negative window bits make zlib expect raw deflate data without a zlib header or trailer,
    // which is how ZIP stores entry data.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        throw std::runtime_error("zip: inflateInit2");
    }
    // The output is sized to the header's uncompressed size, and a single inflate call with
    // Z_FINISH has to fill it.
    std::string out(expected, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    // Complete only if the stream ended, produced exactly the expected number of bytes and used up
    // all its input; surplus compressed bytes or a size mismatch throw.
    const bool complete = rc == Z_STREAM_END && z.total_out == expected && z.avail_in == 0;
    inflateEnd(&z);
    if (!complete) {
        throw std::runtime_error("zip: the deflate stream does not inflate to its size");
    }
    return out;
}

} // namespace

const ZipEntry* ZipArchive::find(const std::string& name) const {
    for (const auto& e : entries) {
        // Returns the first match, so with duplicate names the earlier local entry wins.
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

std::string ZipArchive::part(const std::string& name) const {
    const ZipEntry* e = find(name);
    return e != nullptr ? e->data : std::string();
}

ZipArchive parseZip(const std::string& bytes) {
    ZipArchive archive;
    Cursor c(bytes, 0);
    for (;;) {
        const std::size_t offset = c.pos();
        // The signature is peeked with a second cursor so that c stays at the start of the first
        // non-local record, where the central directory loop begins.
        const std::uint32_t signature = Cursor(bytes, offset).u32();
        if (signature != 0x04034B50) {
            break;
        }
        // Steps over the signature just checked.
        c.u32();
        ZipEntry e;
        e.localOffset = static_cast<std::uint32_t>(offset);
        e.local = readFields(c);
        const std::uint16_t nameLength = c.u16();
        e.local.extraLength = c.u16();
        e.name = c.take(nameLength);
        c.take(e.local.extraLength);
        // The data is inflated whatever the method field says, so only deflated entries parse.
        e.data = inflateRaw(c.take(e.local.compressedSize), e.local.size);
        // CRC-32 of the inflated bytes, kept apart from the header's crc so that tests can compare
        // the two.
        e.dataCrc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), e.data.size()));
        archive.entries.push_back(std::move(e));
    }
    const std::size_t directoryStart = c.pos();
    // One central header is read per local entry, in the same order; a directory with fewer or
    // more entries fails on a missing central or end signature.
    for (auto& e : archive.entries) {
        if (c.u32() != 0x02014B50) {
            throw std::runtime_error("zip: central header expected for " + e.name);
        }
        e.versionMadeBy = c.u16();
        e.central = readFields(c);
        const std::uint16_t nameLength = c.u16();
        e.central.extraLength = c.u16();
        e.commentLength = c.u16();
        e.disk = c.u16();
        e.internalAttributes = c.u16();
        e.externalAttributes = c.u32();
        // The central header must point back at the local header parsed for this entry.
        if (c.u32() != e.localOffset) {
            throw std::runtime_error("zip: central offset differs for " + e.name);
        }
        if (c.take(nameLength) != e.name) {
            throw std::runtime_error("zip: central name differs for " + e.name);
        }
    }
    const std::size_t directoryEnd = c.pos();
    if (c.u32() != 0x06054B50) {
        throw std::runtime_error("zip: end record expected");
    }
    // Both disk numbers must be zero, so only single-disk archives pass.
    if (c.u16() != 0 || c.u16() != 0) {
        throw std::runtime_error("zip: disk numbers");
    }
    archive.diskEntries = c.u16();
    archive.totalEntries = c.u16();
    archive.directorySize = c.u32();
    archive.directoryOffset = c.u32();
    archive.commentLength = c.u16();
    // Everything after the end record's fixed fields, the archive comment included, counts as
    // trailing bytes.
    archive.trailingBytes = bytes.size() - c.pos();
    // For a directory read from offset 1200 to 1390, the end record must give offset 1200 and size
    // 190.
    if (archive.directoryOffset != directoryStart ||
        archive.directorySize != directoryEnd - directoryStart) {
        throw std::runtime_error("zip: directory size or offset wrong");
    }
    return archive;
}

std::vector<ExportColumn> xlsxModelColumns() {
    return {{"Modelname", "Modelname", true, 75},
            {"Path", "Path", true, 75},
            {"Directory", "Directory", true, 85},
            {"Link", "Link", true, 150}};
}

ZipArchive runXlsx(SimpleWorkbookWriter& writer, ExportRowSource& rows,
                   const std::filesystem::path& file) {
    writer.setRowSource(&rows);
    writer.setFileName(file);
    writer.run();
    // Parses the file at the name the writer reports, read back from disk.
    return parseZip(readFile(writer.fileName()));
}

CommandResult readWorkbookWithPython(const std::filesystem::path& file) {
    // Debian's interpreter: it has python3-openpyxl; another python3 on PATH may not.
    return runCommand("/usr/bin/python3 '" TALLYVANE_TEST_SUPPORT_DIR "/read_workbook.py' '" +
                      file.string() + "'");
}

// Only '\n' ends a line, so a CRLF text keeps its '\r'; a final newline adds no empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

std::string workbookRowLine(const std::vector<std::optional<std::string>>& cells) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line.push_back('\t');
        }
        if (!cells[i]) {
            line.append("null");
            continue;
        }
        line.push_back('"');
        for (const char ch : *cells[i]) {
            const auto b = static_cast<unsigned char>(ch);
            switch (ch) {
            case '"':
                line.append("\\\"");
                break;
            case '\\':
                line.append("\\\\");
                break;
            case '\n':
                line.append("\\n");
                break;
            case '\r':
                line.append("\\r");
                break;
            case '\t':
                line.append("\\t");
                break;
            default:
                if (b < 0x20) {
                    line.append("\\u00");
                    line.push_back(kHex[b >> 4]);
                    line.push_back(kHex[b & 0xF]);
                } else {
                    line.push_back(ch);
                }
            }
        }
        line.push_back('"');
    }
    return line;
}

} // namespace tallyvane::test
