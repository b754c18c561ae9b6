/*
 * Writes a ZIP archive of deflated parts into a file through one output buffer, output_, whose
 * first byte sits at file offset outputStart_. beginPart records an Entry and emits a local header
 * with zero CRC-32 and sizes, then resets the one shared deflate stream. partData adds to the
 * CRC-32 and the uncompressed size and deflates. endPart finishes the stream and patches the real
 * values into the header, in the buffer or in the file. Each part needs beginPart, any number of
 * partData calls and endPart, in that order. finish then writes the central directory from
 * entries_ and the end record, and flushes.
 */
#include "core/export/simple/zipwriter.h"

#include "core/export/exportwriter.h"

#include <zlib.h>

#include <cstring>
#include <limits>

namespace tallyvane {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034B50;
constexpr std::uint32_t kCentralSignature = 0x02014B50;
constexpr std::uint32_t kEndSignature = 0x06054B50;
constexpr std::uint16_t kVersion = 20; // 2.0: deflate
constexpr std::uint16_t kMethodDeflate = 8;
constexpr std::size_t kLocalHeaderSize = 30;
// Signature 4, version 2, flags 2, method 2, time 2 and date 2 bytes come first, so the CRC-32
// lies at 14 and the two sizes follow it.
constexpr std::size_t kCrcOffset = 14; // CRC-32 and both sizes follow in the local header
constexpr std::size_t kOutputChunk = 256 * 1024;
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

// Little-endian, as every ZIP field is stored.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// The fields from "version needed" to "extra length", shared by both header kinds.
void putCommonFields(std::string& out, std::uint16_t time, std::uint16_t date, std::uint32_t crc,
                     std::uint32_t compressed, std::uint32_t size, std::size_t nameLength) {
    put16(out, kVersion);
    put16(out, 0); // flags
    put16(out, kMethodDeflate);
    put16(out, time);
    put16(out, date);
    put32(out, crc);
    put32(out, compressed);
    put32(out, size);
    put16(out, static_cast<std::uint16_t>(nameLength));
    put16(out, 0); // extra length
}

} // namespace

DosDateTime dosDateTime(std::time_t moment) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &moment);
#else
    localtime_r(&moment, &local);
#endif
    // tm_year counts from 1900, so a value under 80 falls before the DOS epoch. That gives time 0
    // and a date of year 0, month 1, day 1.
    if (local.tm_year < 80) {
        return {0, (1 << 5) | 1};
    }
    DosDateTime result;
    // Seconds are halved: 14:37:59 gives (14 << 11) | (37 << 5) | 29 = 29885.
    result.time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                             (local.tm_sec / 2));
    result.date = static_cast<std::uint16_t>(((local.tm_year - 80) << 9) |
                                             ((local.tm_mon + 1) << 5) | local.tm_mday);
    return result;
}

// The one deflate stream that every part reuses, with the running CRC-32, both sizes of the
// current part and its output chunk. ready lets the destructor call deflateEnd only on a stream
// that deflateInit2 set up.
struct ZipWriter::Deflater {
    z_stream stream{};
    bool ready = false;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    std::uint64_t compressed = 0;
    std::string out = std::string(kOutputChunk, '\0');

    Deflater() {
        // Negative window bits: raw deflate, without the zlib header and trailer.
        ready = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                             Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (ready) {
            deflateEnd(&stream);
        }
    }
};

ZipWriter::ZipWriter(platform::BinaryFile& file, std::string fileName)
    : file_(file), fileName_(std::move(fileName)), deflater_(std::make_unique<Deflater>()),
      outputStart_(file.size()) {
    if (!deflater_->ready) {
        throw ExportError("Cannot compress file \"" + fileName_ + "\"");
    }
    output_.reserve(kOutputChunk);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::writeFailed() {
    throw writeError(fileName_, file_.errorText());
}

void ZipWriter::flushOutput() {
    if (output_.empty()) {
        return;
    }
    if (!file_.write(output_)) {
        writeFailed();
    }
    outputStart_ += output_.size();
    output_.clear();
}

void ZipWriter::emit(std::string_view bytes) {
    // Flushing first keeps the bytes in order when an oversized piece goes straight to the file.
    // It also keeps output_ at or below kOutputChunk, so the reserve holds.
    if (output_.size() + bytes.size() > kOutputChunk) {
        flushOutput();
    }
    if (bytes.size() > kOutputChunk) {
        if (!file_.write(bytes)) {
            writeFailed();
        }
        outputStart_ += bytes.size();
        return;
    }
    output_.append(bytes);
}

void ZipWriter::addPart(std::string_view name, std::string_view data) {
    beginPart(name);
    partData(data);
    endPart();
}

void ZipWriter::beginPart(std::string_view name) {
    Entry entry;
    entry.name = std::string(name);
    entry.stamp = dosDateTime(std::time(nullptr));
    // There is no ZIP64, so every offset the headers hold must fit in 32 bits.
    entry.offset = outputStart_ + output_.size();
    if (entry.offset > kMax32) {
        throw writeError(fileName_, "The workbook is too large");
    }
    entries_.push_back(std::move(entry));
    const Entry& e = entries_.back();

    // CRC-32 and sizes are written as zero here and filled in by endPart().
    std::string header;
    put32(header, kLocalSignature);
    putCommonFields(header, e.stamp.time, e.stamp.date, 0, 0, 0, e.name.size());
    header.append(e.name);
    emit(header);

    Deflater& d = *deflater_;
    deflateReset(&d.stream);
    // crc32 with a null buffer returns the CRC-32's start value.
    d.crc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
    d.size = 0;
    d.compressed = 0;
}

void ZipWriter::deflateInto(std::string_view data, int flush) {
    Deflater& d = *deflater_;
    // zlib counts in 32-bit units; feed large pieces in slices.
    constexpr std::size_t kSlice = 1u << 30;
    do {
        const std::size_t piece = data.size() < kSlice ? data.size() : kSlice;
        // Only the last slice gets the caller's flush mode, so Z_FINISH ends the stream once. An
        // empty view still passes once, with a piece of 0.
        const int mode = piece == data.size() ? flush : Z_NO_FLUSH;
        d.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        d.stream.avail_in = static_cast<uInt>(piece);
        int rc;
        do {
            d.stream.next_out = reinterpret_cast<Bytef*>(d.out.data());
            d.stream.avail_out = static_cast<uInt>(d.out.size());
            rc = deflate(&d.stream, mode);
            const std::size_t produced = d.out.size() - d.stream.avail_out;
            d.compressed += produced;
            emit(std::string_view(d.out.data(), produced));
        } while (d.stream.avail_out == 0 || (mode == Z_FINISH && rc != Z_STREAM_END));
        data.remove_prefix(piece);
    } while (!data.empty());
}

void ZipWriter::partData(std::string_view data) {
    if (data.empty()) {
        return;
    }
    Deflater& d = *deflater_;
    d.crc = static_cast<std::uint32_t>(
        crc32_z(d.crc, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    d.size += data.size();
    deflateInto(data, Z_NO_FLUSH);
}

void ZipWriter::endPart() {
    Deflater& d = *deflater_;
    // Flushes what deflate still holds and ends the raw stream. The trailing bytes count into the
    // compressed size.
    deflateInto(std::string_view(), Z_FINISH);
    Entry& e = entries_.back();
    e.crc = d.crc;
    e.size = d.size;
    e.compressedSize = d.compressed;
    // The part's data is already written when this throws, so the file is left incomplete.
    if (e.size > kMax32 || e.compressedSize > kMax32) {
        throw writeError(fileName_, "The workbook is too large");
    }

    std::string fields;
    put32(fields, e.crc);
    put32(fields, static_cast<std::uint32_t>(e.compressedSize));
    put32(fields, static_cast<std::uint32_t>(e.size));
    const std::uint64_t at = e.offset + kCrcOffset;
    // output_ holds every byte from outputStart_ on, so an offset at or past it lies in the
    // buffer. Otherwise the header was flushed and is rewritten in place with writeAt.
    if (at >= outputStart_) {
        // The header is still in the output buffer.
        std::memcpy(output_.data() + (at - outputStart_), fields.data(), fields.size());
    } else if (!file_.writeAt(at, fields)) {
        writeFailed();
    }
}

void ZipWriter::finish() {
    // The directory starts right after the last part, including bytes still buffered.
    const std::uint64_t directoryStart = outputStart_ + output_.size();
    std::string directory;
    for (const Entry& e : entries_) {
        put32(directory, kCentralSignature);
        put16(directory, kVersion); // version made by
        putCommonFields(directory, e.stamp.time, e.stamp.date, e.crc,
                        static_cast<std::uint32_t>(e.compressedSize),
                        static_cast<std::uint32_t>(e.size), e.name.size());
        put16(directory, 0); // comment length
        put16(directory, 0); // disk number
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, static_cast<std::uint32_t>(e.offset));
        directory.append(e.name);
    }
    if (directoryStart + directory.size() > kMax32) {
        throw writeError(fileName_, "The workbook is too large");
    }
    std::string end;
    put32(end, kEndSignature);
    put16(end, 0); // this disk
    put16(end, 0); // disk with the directory
    // Both counts, this disk's and the total, are the same, since everything is written to one
    // disk.
    put16(end, static_cast<std::uint16_t>(entries_.size()));
    put16(end, static_cast<std::uint16_t>(entries_.size()));
    put32(end, static_cast<std::uint32_t>(directory.size()));
    put32(end, static_cast<std::uint32_t>(directoryStart));
    put16(end, 0); // comment length
    emit(directory);
    emit(end);
    flushOutput();
}

} // namespace tallyvane
