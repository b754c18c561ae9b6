/*
 * Writes an 8-bit RGBA picture as a PNG file through a replacement file that takes the target's
 * place only when committed. write() sends the signature and the IHDR chunk, filters each row with
 * "Sub" and feeds it to a Deflater, which turns each full buffer of compressed bytes into an IDAT
 * chunk. Output gathers all chunk bytes and passes them to the file in large pieces, keeping the
 * first failure. open() must succeed before write(), and write() uses up the open file, so each
 * open serves one write.
 */
#include "core/pictures/pngfilewriter.h"

#include "core/platform/replacefile.h"

#include <zlib.h>

#include <array>
#include <string>
#include <vector>

namespace tallyvane {

namespace {

// The size of Output's gathering buffer and of the compressed data carried by one full IDAT chunk
// (256 KiB).
constexpr std::size_t kChunkData = 256 * 1024;
// Rows compressed between two looks at the cancel flag.
constexpr std::uint32_t kRowsBetweenChecks = 64;

// Most significant byte first, as PNG stores its numbers: 0x00000100 gives the bytes 00 00 01 00.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Gathers output and hands it to the file in large pieces; remembers a failure.
class Output {
public:
    explicit Output(platform::BinaryFile& file) : file_(file) {}

    void write(const char* data, std::size_t size) {
        // Flushing first keeps the buffer at most kChunkData long for small pieces; a single piece
        // larger than that is still appended whole after the flush.
        if (buffer_.size() + size > kChunkData) {
            flush();
        }
        buffer_.append(data, size);
    }

    bool flush() {
        if (!buffer_.empty()) {
            // The && means a file that failed once is never written again: later buffers are
            // dropped, and ok_ stays false.
            ok_ = ok_ && file_.write(buffer_);
            buffer_.clear();
        }
        return ok_;
    }

    bool good() const { return ok_; }

private:
    platform::BinaryFile& file_;
    std::string buffer_;
    bool ok_ = true;
};

// Length, type, data and the check sum over type and data.
void writeChunk(Output& out, const char* type, const std::uint8_t* data, std::size_t size) {
    std::string head;
    appendBigEndian(head, static_cast<std::uint32_t>(size));
    head.append(type, 4);
    // The check sum starts at 0 and runs over the four type letters first, then the data, matching
    // the order they are written in.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) {
        crc = crc32(crc, data, static_cast<uInt>(size));
    }
    out.write(head.data(), head.size());
    if (size > 0) {
        out.write(reinterpret_cast<const char*>(data), size);
    }
    std::string tail;
    appendBigEndian(tail, static_cast<std::uint32_t>(crc));
    out.write(tail.data(), 4);
}

class Deflater {
public:
    Deflater() {
        // Level 1: the fastest compression that still compresses.
        ok_ = deflateInit2(&stream_, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (ok_) {
            deflateEnd(&stream_);
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool ok() const { return ok_; }

    // Compresses the bytes, writing a data chunk whenever the output buffer is full.
    bool feed(Output& out, const std::uint8_t* data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        for (;;) {
            // Output resumes after the used_ bytes kept from earlier calls, so the small outputs
            // of many rows collect into one chunk.
            stream_.next_out = buffer_.data() + used_;
            stream_.avail_out = static_cast<uInt>(buffer_.size() - used_);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR) {
                return false;
            }
            used_ = buffer_.size() - stream_.avail_out;
            // A chunk goes out when the buffer is full, or at Z_FINISH whenever anything is left;
            // otherwise the bytes wait for the next call.
            if (used_ == buffer_.size() || (flush == Z_FINISH && used_ > 0)) {
                writeChunk(out, "IDAT", buffer_.data(), used_);
                used_ = 0;
            }
            // With Z_NO_FLUSH the call ends once all input is taken and deflate left room in the
            // buffer, so it had nothing more to give; with Z_FINISH it loops until the stream
            // ends.
            if (flush == Z_FINISH ? result == Z_STREAM_END
                                  : stream_.avail_in == 0 && stream_.avail_out != 0) {
                return true;
            }
        }
    }

private:
    z_stream stream_{};
    bool ok_ = false;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kChunkData);
    std::size_t used_ = 0;
};

} // namespace

PngFileWriter::PngFileWriter() = default;
PngFileWriter::~PngFileWriter() = default;
PngFileWriter::PngFileWriter(PngFileWriter&&) noexcept = default;
PngFileWriter& PngFileWriter::operator=(PngFileWriter&&) noexcept = default;

bool PngFileWriter::open(const std::filesystem::path& file) {
    out_ = std::make_unique<platform::ReplacementFile>();
    if (!out_->open(file)) {
        out_.reset();
        return false;
    }
    return true;
}

bool PngFileWriter::isOpen() const {
    return out_ != nullptr && out_->isOpen();
}

bool PngFileWriter::write(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
                          std::size_t stride, const std::atomic<bool>* cancel) {
    if (!isOpen()) {
        return false;
    }
    // The file object goes when the writing ends: what was not committed is removed.
    const std::unique_ptr<platform::ReplacementFile> target = std::move(out_);
    Output out(target->file());
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no interlace
    writeChunk(out, "IHDR", reinterpret_cast<const std::uint8_t*>(header.data()), header.size());

    Deflater deflater;
    bool ok = deflater.ok();
    // Each row is filtered by "Sub": every byte less the same byte of the pixel to its left.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes + 1);
    // The filter type byte that starts every row; 1 selects Sub.
    row[0] = 1;
    for (std::uint32_t y = 0; ok && y < height; ++y) {
        if (cancel != nullptr && y % kRowsBetweenChecks == 0 && cancel->load()) {
            ok = false;
            break;
        }
        const std::uint8_t* source = pixels + y * stride;
        // The first pixel has no left neighbour, so its four bytes are stored unchanged.
        for (std::size_t i = 0; i < rowBytes && i < 4; ++i) {
            row[1 + i] = source[i];
        }
        for (std::size_t i = 4; i < rowBytes; ++i) {
            // The difference wraps modulo 256: a byte of 10 with 200 to its left stores 66.
            row[1 + i] = static_cast<std::uint8_t>(source[i] - source[i - 4]);
        }
        // Checking out.good() stops the loop at the first row after a failed file write.
        ok = deflater.feed(out, row.data(), row.size(), Z_NO_FLUSH) && out.good();
    }
    // Finishing happens only when every row went in; it writes the last IDAT chunk.
    ok = ok && deflater.feed(out, nullptr, 0, Z_FINISH);
    if (ok) {
        writeChunk(out, "IEND", nullptr, 0);
    }
    // The buffered bytes must reach the file before commit; on any failure target goes away
    // without being committed.
    return ok && out.flush() && target->commit();
}

} // namespace tallyvane
