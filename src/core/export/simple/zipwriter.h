// A ZIP container written straight into a file: one deflated entry per part, then the
// central directory and the end record. No ZIP64, no comments, no folder entries and no
// data descriptors: each local header carries the entry's CRC-32 and sizes, filled in
// once the entry's data is complete.
#pragma once

#include "core/platform/binaryfile.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// The MS-DOS time and date of a moment in local time, as ZIP headers hold them
// (two-second steps; moments before 1980 give 1980-01-01 00:00:00).
struct DosDateTime {
    std::uint16_t time = 0;
    std::uint16_t date = 0;
};
DosDateTime dosDateTime(std::time_t moment);

class ZipWriter {
public:
    // Writes into an open file, from its current end on. Failures throw ExportError
    // naming fileName.
    ZipWriter(platform::BinaryFile& file, std::string fileName);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds a whole part.
    void addPart(std::string_view name, std::string_view data);

    // Adds a part piece by piece: begin, any number of data calls, end.
    void beginPart(std::string_view name);
    void partData(std::string_view data);
    void endPart();

    // Writes the central directory and the end record.
    void finish();

private:
    struct Entry {
        std::string name;
        DosDateTime stamp;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t offset = 0;
    };

    void deflateInto(std::string_view data, int flush);
    void emit(std::string_view bytes);
    void flushOutput();
    [[noreturn]] void writeFailed();

    platform::BinaryFile& file_;
    std::string fileName_;
    struct Deflater;
    std::unique_ptr<Deflater> deflater_;
    std::vector<Entry> entries_;
    std::string output_;
    std::uint64_t outputStart_ = 0; // file offset of output_'s first byte
};

} // namespace tallyvane
