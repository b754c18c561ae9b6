/*
 * Draws small RGBA pictures in memory, four bytes a pixel in rows from the top, and encodes them
 * as TGA or DDS byte strings. It also decodes TGA and PNG files back into the same form, so tests
 * can compare the results with largestDifference. TGA and DDS fields are little-endian and are
 * written with put16 and put32, while PNG chunks are big-endian and read with getBig32. zlib
 * checks each PNG chunk's CRC and inflates the image data.
 */
#include "support/pictures.h"

#include "support/fixture.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tallyvane::test {

namespace {

// Low byte first: 0x0102 becomes the bytes 02 01.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t get16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

// Most significant byte first: the bytes 00 00 00 0D give 13.
std::uint32_t getBig32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// Picks the neighbour nearest to a + b - c, preferring a, then b, on ties; for a=10, b=20, c=15, p
// is 15 and c wins with distance 0.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

RgbaPicture rampPicture(std::uint32_t width, std::uint32_t height) {
    RgbaPicture picture{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &picture.pixels[(std::size_t{y} * width + x) * 4];
            // The divisor max(1, width - 1) keeps a one-pixel-wide picture from dividing by zero;
            // for width 5, x = 2 gives red 127 and x = 4 gives 255.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1u, width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1u, height - 1));
            // Blue jumps from 40 to 200 at half the width, which makes the sharp edge.
            p[2] = x < width / 2 ? 40 : 200;
            // Alpha falls as x + y grows; in a 4 by 4 picture the pixel (3, 3) gets 255 - 6 * 127
            // / 8 = 160.
            p[3] = static_cast<std::uint8_t>(255 - (x + y) * 127 / std::max(1u, width + height));
        }
    }
    return picture;
}

RgbaPicture plainPicture(std::uint32_t width, std::uint32_t height,
                         std::array<std::uint8_t, 4> rgba) {
    RgbaPicture picture{width, height, {}};
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
        picture.pixels.insert(picture.pixels.end(), rgba.begin(), rgba.end());
    }
    return picture;
}

std::array<std::uint8_t, 4> pixelAt(const RgbaPicture& picture, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = &picture.pixels[(std::size_t{y} * picture.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int largestDifference(const RgbaPicture& a, const RgbaPicture& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) {
        return -1;
    }
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
    }
    return largest;
}

std::string tgaBytes(const RgbaPicture& picture, int bits, bool topDown) {
    std::string out;
    // The header is 18 bytes: these 12, two 16-bit sizes, the bit depth and the descriptor byte.
    out += std::string("\0\0\x02", 3); // no id, no colour map, true colour
    out += std::string(9, '\0');       // colour map and origin
    put16(out, picture.width);
    put16(out, picture.height);
    out.push_back(static_cast<char>(bits));
    // 32-bit files declare 8 alpha bits; bit 0x20 marks rows stored from the top, which readTga
    // checks the same way.
    out.push_back(static_cast<char>((bits == 32 ? 8 : 0) | (topDown ? 0x20 : 0)));
    for (std::uint32_t row = 0; row < picture.height; ++row) {
        const std::uint32_t y = topDown ? row : picture.height - 1 - row;
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const auto p = pixelAt(picture, x, y);
            out.push_back(static_cast<char>(p[2]));
            out.push_back(static_cast<char>(p[1]));
            out.push_back(static_cast<char>(p[0]));
            if (bits == 32) {
                out.push_back(static_cast<char>(p[3]));
            }
        }
    }
    return out;
}

std::optional<RgbaPicture> readTga(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    // Only image type 2 without a colour map is read; byte 0 gives the length of an ID field, and
    // the pixels follow it.
    if (bytes.size() < 18 || bytes[2] != 2 || bytes[1] != 0) {
        return std::nullopt;
    }
    const std::size_t offset = 18 + static_cast<std::uint8_t>(bytes[0]);
    const std::uint32_t width = get16(bytes, 12);
    const std::uint32_t height = get16(bytes, 14);
    // 24 bits give 3 bytes and 32 give 4; any other depth is refused below, as is a file too short
    // for width * height pixels.
    const int bytesPerPixel = static_cast<std::uint8_t>(bytes[16]) / 8;
    const bool topDown = (bytes[17] & 0x20) != 0;
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) ||
        bytes.size() < offset + std::size_t{width} * height * bytesPerPixel) {
        return std::nullopt;
    }
    RgbaPicture picture{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
    const char* p = bytes.data() + offset;
    for (std::uint32_t row = 0; row < height; ++row) {
        const std::uint32_t y = topDown ? row : height - 1 - row;
        for (std::uint32_t x = 0; x < width; ++x, p += bytesPerPixel) {
            std::uint8_t* q = &picture.pixels[(std::size_t{y} * width + x) * 4];
            q[0] = static_cast<std::uint8_t>(p[2]);
            q[1] = static_cast<std::uint8_t>(p[1]);
            q[2] = static_cast<std::uint8_t>(p[0]);
            // 24-bit files carry no alpha, so every pixel is made opaque.
            q[3] = bytesPerPixel == 4 ? static_cast<std::uint8_t>(p[3]) : 255;
        }
    }
    return picture;
}

std::optional<RgbaPicture> readPng(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
        return std::nullopt;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;
    std::string compressed;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC over type and data,
    // 12 bytes besides the data; the loop ends at IEND or when fewer than 12 bytes remain, and
    // other chunk types are skipped.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t size = getBig32(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        if (at + 12 + size > bytes.size()) {
            return std::nullopt;
        }
        const std::string data = bytes.substr(at + 8, size);
        const uLong crc = crc32(crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4),
                                reinterpret_cast<const Bytef*>(data.data()), size);
        if (crc != getBig32(bytes, at + 8 + size)) {
            return std::nullopt;
        }
        if (type == "IHDR") {
            width = getBig32(data, 0);
            height = getBig32(data, 4);
            // Only bit depth 8, interlace method 0 and colour type 2 (RGB) or 6 (RGBA) are
            // accepted.
            if (data[8] != 8 || data[12] != 0 || (data[9] != 2 && data[9] != 6)) {
                return std::nullopt;
            }
            channels = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // The image data may be split over several IDAT chunks; it is inflated as one stream.
            compressed += data;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + size;
    }
    const std::size_t stride = std::size_t{width} * channels;
    // Every row starts with a filter byte, so a 3-pixel RGBA row takes 1 + 12 = 13 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // channels stays 0 when no IHDR came; inflating must give exactly the expected size, neither
    // more nor less.
    if (channels == 0 ||
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size()) {
        return std::nullopt;
    }
    // The row above the first row counts as zeros, as does the left neighbour of each row's first
    // pixel.
    std::vector<std::uint8_t> previous(stride, 0);
    std::vector<std::uint8_t> current(stride);
    RgbaPicture picture{width, height, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* line = &raw[y * (stride + 1) + 1];
        for (std::size_t i = 0; i < stride; ++i) {
            const int left = i >= static_cast<std::size_t>(channels) ? current[i - channels] : 0;
            const int up = previous[i];
            const int upLeft = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            // Filter 3 averages with rounding down; any value other than 1 to 4 adds nothing, as
            // filter 0 does.
            const int predictor = filter == 1   ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                  : filter == 4 ? paeth(left, up, upLeft)
                                                : 0;
            // The sum wraps modulo 256: a byte of 250 with predictor 10 gives 4.
            current[i] = static_cast<std::uint8_t>(line[i] + predictor);
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &current[std::size_t{x} * channels];
            picture.pixels.insert(picture.pixels.end(), {p[0], p[1], p[2]});
            picture.pixels.push_back(channels == 4 ? p[3] : 255);
        }
        std::swap(previous, current);
    }
    return picture;
}

std::string ddsBytes(const DdsLayout& layout, std::string_view data) {
    // A non-empty fourCC marks a compressed layout; it must have four characters, or every later
    // header field shifts.
    const bool compressed = !layout.fourCC.empty();
    std::uint32_t flags = 0x1007 | (compressed ? 0x80000 : 0x8);
    if (layout.mipLevels > 1) {
        flags |= 0x20000;
    }
    std::string out = "DDS ";
    put32(out, 124);
    put32(out, flags);
    put32(out, layout.height);
    put32(out, layout.width);
    // Compressed layouts record the data's size; uncompressed ones record the row length, 16 bytes
    // for a 4-pixel row of 32 bits.
    put32(out, compressed ? static_cast<std::uint32_t>(data.size())
                          : layout.width * layout.bitCount / 8);
    put32(out, 0);
    put32(out, layout.mipLevels);
    // These 44 bytes, the 32-byte pixel format and the fields after it bring the header to 124
    // bytes after "DDS ".
    out += std::string(44, '\0');
    put32(out, 32);
    if (compressed) {
        put32(out, 0x4);
        out += layout.fourCC;
        // The 20 zero bytes fill the bit count and four masks, so the pixel format still takes 32
        // bytes.
        out += std::string(20, '\0');
    } else {
        put32(out,
              layout.pixelFlags != 0 ? layout.pixelFlags : 0x40 | (layout.masks[3] != 0 ? 0x1 : 0));
        put32(out, 0);
        put32(out, layout.bitCount);
        for (const std::uint32_t mask : layout.masks) {
            put32(out, mask);
        }
    }
    put32(out, 0x1000 | (layout.mipLevels > 1 || layout.cube ? 0x400008 : 0));
    put32(out, layout.cube ? 0xFE00 : 0);
    out += std::string(12, '\0');
    // Only a "DX10" fourCC adds the five-value extended header, between the 128-byte header and
    // the data.
    if (layout.fourCC == "DX10") {
        put32(out, layout.dxgiFormat);
        put32(out, 3); // a 2D texture
        put32(out, layout.cube ? 0x4 : 0);
        put32(out, 1);
        put32(out, 0);
    }
    out += data;
    return out;
}

// Swaps red and blue in each pixel; rgbaBytes below keeps the picture's own order.
std::string bgraBytes(const RgbaPicture& picture) {
    std::string out;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        out.push_back(static_cast<char>(picture.pixels[i + 2]));
        out.push_back(static_cast<char>(picture.pixels[i + 1]));
        out.push_back(static_cast<char>(picture.pixels[i]));
        out.push_back(static_cast<char>(picture.pixels[i + 3]));
    }
    return out;
}

std::string rgbaBytes(const RgbaPicture& picture) {
    return std::string(picture.pixels.begin(), picture.pixels.end());
}

} // namespace tallyvane::test
