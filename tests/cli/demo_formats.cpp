/*
 * Checks that picture and PDF files are well formed by reading their headers and confirming that
 * the declared sizes account for every byte, without decoding the pixels themselves.
 * checkByExtension picks one checker per file kind. Each checker returns either fail with a reason
 * or pass with a layout string, such as "dds:dx10:BC7:mips" or "tga:24:rle:top", plus the
 * picture's size. The demo-file tests collect these layout strings to see which texture variants
 * exist. Byte readers at the top pull little- and big-endian integers out of the raw bytes; they
 * do no bounds checks, so each checker tests the size first.
 */
#include "cli/demo_formats.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyvane::test {

namespace {

// Assembles four bytes starting at at, least significant first; at + 3 must lie inside b.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint32_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

// Big-endian reader, used for PNG chunk fields and JPEG segment lengths.
std::uint32_t be32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t be16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

// Carries only the reason; every other field keeps its default.
FileCheck fail(std::string error) {
    FileCheck c;
    c.error = std::move(error);
    return c;
}

// Sizes arrive unsigned from headers and are stored as int.
FileCheck pass(std::string layout, std::uint32_t width, std::uint32_t height) {
    FileCheck c;
    c.ok = true;
    c.layout = std::move(layout);
    c.width = static_cast<int>(width);
    c.height = static_cast<int>(height);
    return c;
}

// A DDS pixel format: bytes per 4 x 4 block, or per pixel when not block compressed.
struct DdsFormat {
    std::string name;
    std::uint32_t bytes = 0;
    bool blocks = true;
};

// Maps the DXGI number in the extended header to its name and block size; any number not listed
// returns an empty format.
DdsFormat dxgiFormat(std::uint32_t dxgi) {
    switch (dxgi) {
    case 71:
        return {"BC1", 8};
    case 72:
        return {"BC1_SRGB", 8};
    case 74:
        return {"BC2", 16};
    case 77:
        return {"BC3", 16};
    case 80:
        return {"BC4", 8};
    case 83:
        return {"BC5", 16};
    case 98:
        return {"BC7", 16};
    case 28:
        return {"RGBA8", 4, false};
    case 87:
        return {"BGRA8", 4, false};
    default:
        return {};
    }
}

} // namespace

FileCheck checkDds(std::string_view b) {
    constexpr std::uint32_t kRequired = 0x1 | 0x2 | 0x4 | 0x1000;
    // 128 bytes is the magic plus the 124-byte header, so every fixed offset read below stays
    // inside the file.
    if (b.size() < 128 || b.substr(0, 4) != "DDS ") {
        return fail("no DDS signature");
    }
    if (le32(b, 4) != 124 || le32(b, 76) != 32) {
        return fail("header or pixel-format size wrong");
    }
    const std::uint32_t flags = le32(b, 8), height = le32(b, 12), width = le32(b, 16);
    if ((flags & kRequired) != kRequired || width == 0 || height == 0 || width > 16384 ||
        height > 16384) {
        return fail("required flags or sizes missing");
    }
    const std::uint32_t pfFlags = le32(b, 80), caps2 = le32(b, 112);
    const std::string_view fourcc = b.substr(84, 4);
    std::size_t offset = 128;
    std::string layout = "dds:";
    DdsFormat format;
    // Bit 0x200 of caps2 marks six faces; the extended header overrides this with its own flag.
    std::uint32_t faces = (caps2 & 0x200) != 0 ? 6 : 1;
    if ((pfFlags & 0x4) != 0 && fourcc == "DX10") {
        // The extended header adds 20 bytes: format, dimension (3 required), misc flags and an
        // array size of at least 1.
        if (b.size() < 148 || le32(b, 132) != 3 || le32(b, 140) < 1) {
            return fail("extended header wrong");
        }
        format = dxgiFormat(le32(b, 128));
        faces = (le32(b, 136) & 0x4) != 0 ? 6 : 1;
        offset = 148;
        layout += "dx10:";
    } else if ((pfFlags & 0x4) != 0) {
        // Legacy block formats are recognised by their four-character code alone.
        static const std::vector<DdsFormat> known = {
            {"DXT1", 8}, {"DXT3", 16}, {"DXT5", 16}, {"ATI1", 8}, {"ATI2", 16}};
        for (const auto& k : known) {
            if (k.name == fourcc) {
                format = k;
            }
        }
    } else if ((pfFlags & 0x40) != 0) {
        const std::uint32_t bits = le32(b, 88);
        // Uncompressed formats are told apart by their red and blue masks at offsets 92 and 100,
        // giving BGR8/BGRA8 or RGBA8.
        if ((bits == 24 || bits == 32) && le32(b, 92) == 0x00FF0000 && le32(b, 100) == 0xFF) {
            format = {bits == 24 ? "BGR8" : "BGRA8", bits / 8, false};
        } else if (bits == 32 && le32(b, 92) == 0xFF && le32(b, 100) == 0x00FF0000) {
            format = {"RGBA8", 4, false};
        }
    }
    if (format.bytes == 0) {
        return fail("unknown pixel format");
    }
    // The mip count is read only when flag 0x20000 is set, and a stored 0 counts as 1.
    const std::uint32_t levels =
        (flags & 0x20000) != 0 ? std::max<std::uint32_t>(1, le32(b, 28)) : 1;
    std::uint32_t levelBytes = 0;
    // Sums all mip levels of one face. Example: an 8 x 8 DXT1 image with 4 levels gives 2*2*8 + 8
    // + 8 + 8 = 56 bytes, so the file must be 128 + 56 = 184 bytes.
    for (std::uint32_t level = 0, w = width, h = height; level < levels; ++level) {
        levelBytes += format.blocks
                          ? std::max(1u, (w + 3) / 4) * std::max(1u, (h + 3) / 4) * format.bytes
                          : w * h * format.bytes;
        // Once a level reaches 1 x 1 it cannot halve further, so any further level is rejected;
        // the 8 x 8 example above fails with 5 levels.
        if (w == 1 && h == 1 && level + 1 < levels) {
            return fail("more mip levels than the size allows");
        }
        w = std::max(1u, w / 2);
        h = std::max(1u, h / 2);
    }
    // An exact match is required, so trailing bytes fail just like missing ones.
    if (b.size() != offset + static_cast<std::size_t>(faces) * levelBytes) {
        return fail("file size does not match the surfaces");
    }
    // Suffixes are appended in a fixed order (format, mips, cube) to match the layout strings the
    // tests expect.
    layout += format.name;
    if (levels > 1) {
        layout += ":mips";
    }
    if (faces == 6) {
        layout += ":cube";
    }
    return pass(layout, width, height);
}

FileCheck checkTga(std::string_view b) {
    if (b.size() < 18) {
        return fail("too short for a TGA header");
    }
    const auto type = static_cast<unsigned char>(b[2]);
    const std::uint32_t width = le16(b, 12), height = le16(b, 14);
    const auto bits = static_cast<unsigned char>(b[16]);
    const auto descriptor = static_cast<unsigned char>(b[17]);
    const bool grey = type == 3 || type == 11;
    const bool rle = type == 10 || type == 11;
    // Byte 1 must be 0, meaning no colour map. Only types 2 and 10 (true colour) and 3 and 11
    // (grey) are accepted, with 10 and 11 being the run-length forms.
    if (b[1] != 0 || !(type == 2 || type == 3 || type == 10 || type == 11) || width == 0 ||
        height == 0) {
        return fail("not a true-colour or grey TGA");
    }
    if (grey ? bits != 8 : !(bits == 24 || bits == 32)) {
        return fail("bit depth does not fit the image type");
    }
    // The low descriptor nibble counts alpha bits and must be 8 exactly for 32-bit pictures and 0
    // otherwise.
    if ((descriptor & 0x0F) != (bits == 32 ? 8 : 0)) {
        return fail("alpha bits do not fit the bit depth");
    }
    const std::size_t pixel = bits / 8;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Pixel data starts after the 18-byte header and the image ID, whose length is byte 0.
    std::size_t at = 18 + static_cast<unsigned char>(b[0]);
    if (!rle) {
        // Example: a 2 x 2 24-bit raw picture with no ID ends at 18 + 12 = 30.
        at += pixels * pixel;
    } else {
        for (std::size_t done = 0; done < pixels;) {
            if (at >= b.size()) {
                return fail("run-length data ends early");
            }
            // A packet header with the top bit set is a run of count copies of a single pixel, so
            // only one pixel follows it. Without that bit, count literal pixels follow. For
            // example, 0x83 covers 4 pixels with 3 bytes, and 0x03 covers 4 pixels with 12 bytes.
            const auto head = static_cast<unsigned char>(b[at++]);
            const std::size_t count = (head & 0x7F) + 1u;
            at += (head & 0x80) != 0 ? pixel : count * pixel;
            done += count;
            // Packets must end exactly on the picture's last pixel; a run that straddles the end
            // is rejected.
            if (done > pixels) {
                return fail("run-length data covers more than the picture");
            }
        }
    }
    constexpr std::string_view kFooter("TRUEVISION-XFILE.\0", 18);
    std::size_t end = b.size();
    // A file with the 18-byte TGA 2.0 signature also carries two 4-byte offsets before it, so 26
    // bytes are excluded from the pixel data.
    if (b.size() >= 26 && b.substr(b.size() - 18) == kFooter) {
        end -= 26;
    }
    if (at != end) {
        return fail("pixel data does not end where the file does");
    }
    std::string layout = "tga:" + std::to_string(bits) + (rle ? ":rle" : ":raw") +
                         ((descriptor & 0x20) != 0 ? ":top" : ":bottom");
    return pass(layout, width, height);
}

FileCheck checkPng(std::string_view b) {
    if (b.size() < 8 || b.substr(0, 8) != "\x89PNG\r\n\x1a\n") {
        return fail("no PNG signature");
    }
    std::string idat;
    std::uint32_t width = 0, height = 0, channels = 0;
    int colourType = -1;
    bool ended = false;
    // Walks chunks as length, type, body and CRC, which adds 12 bytes of framing around each body.
    for (std::size_t at = 8; at < b.size();) {
        if (ended || at + 12 > b.size()) {
            return fail("data after IEND or a cut chunk");
        }
        const std::uint32_t length = be32(b, at);
        if (at + 12 + length > b.size()) {
            return fail("chunk longer than the file");
        }
        const std::string_view type = b.substr(at + 4, 4);
        const std::string_view body = b.substr(at + 8, length);
        // The CRC covers the type and body but not the length field.
        const auto crc = crc32(crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4),
                               reinterpret_cast<const Bytef*>(body.data()), length);
        if (crc != be32(b, at + 8 + length)) {
            return fail("checksum wrong in a chunk");
        }
        // The first chunk must be IHDR, and IHDR may not appear anywhere else.
        if ((at == 8) != (type == "IHDR")) {
            return fail("IHDR is not the first chunk");
        }
        if (type == "IHDR") {
            width = be32(body, 0);
            height = be32(body, 4);
            colourType = static_cast<unsigned char>(body[9]);
            channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
            // Only 8-bit depth with colour type 0, 2 or 6 is accepted, and no interlacing.
            if (body[8] != 8 || channels == 0 || body[12] != 0) {
                return fail("unexpected depth, colour type or interlace");
            }
        } else if (type == "IDAT") {
            idat.append(body);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended) {
        return fail("no IEND");
    }
    // Each row carries one filter byte before its pixels; for example, a 2 x 2 RGB picture
    // inflates to 2 * (1 + 6) = 14 bytes.
    const std::size_t expected = static_cast<std::size_t>(height) * (1 + width * channels);
    // The extra byte makes overlong data show up as a size mismatch or an error instead of filling
    // the buffer exactly.
    std::string raw(expected + 1, '\0');
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // All IDAT bodies are joined first because the zlib stream may span several chunks.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                   reinterpret_cast<const Bytef*>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != expected) {
        return fail("image data does not inflate to the picture's size");
    }
    return pass("png:" + std::to_string(colourType), width, height);
}

FileCheck checkBmp(std::string_view b) {
    if (b.size() < 54 || b.substr(0, 2) != "BM") {
        return fail("no BMP signature");
    }
    // The size stored at offset 2 must equal the real size. The header must be 40 bytes with one
    // plane and no compression.
    if (le32(b, 2) != b.size() || le32(b, 14) != 40 || le16(b, 26) != 1 || le32(b, 30) != 0) {
        return fail("file size, header size, planes or compression wrong");
    }
    const std::uint32_t offset = le32(b, 10), width = le32(b, 18), bits = le16(b, 28);
    // Read signed: a negative height stores rows top-down, and only its magnitude counts as the
    // row count.
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    if (!(bits == 8 || bits == 24 || bits == 32) || width == 0 || height == 0) {
        return fail("unexpected bit depth or size");
    }
    const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    // Rows are padded to 4 bytes; for example, 3 pixels at 24 bits is 9 bytes, stored as 12.
    const std::uint32_t stride = (width * bits / 8 + 3) & ~3u;
    // 8-bit pictures must carry a full 256-entry palette of 4 bytes each between the header and
    // the pixels.
    const std::uint32_t palette = bits == 8 ? 1024 : 0;
    if (offset != 54 + palette || offset + stride * rows != b.size()) {
        return fail("pixel offset or size does not match");
    }
    return pass("bmp:" + std::to_string(bits), width, rows);
}

FileCheck checkJpeg(std::string_view b) {
    if (b.size() < 4 || b.substr(0, 2) != "\xFF\xD8" || b.substr(b.size() - 2) != "\xFF\xD9") {
        return fail("no start or end marker");
    }
    bool tables = false, huffman = false;
    std::uint32_t width = 0, height = 0;
    // Steps from segment to segment using each 2-byte length, which counts itself but not the
    // marker.
    for (std::size_t at = 2; at + 4 <= b.size();) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) {
            return fail("marker expected");
        }
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        const std::uint32_t length = be16(b, at + 2);
        if (at + 2 + length > b.size()) {
            return fail("segment longer than the file");
        }
        if (marker == 0xDB) {
            tables = true;
        } else if (marker == 0xC4) {
            huffman = true;
        } else if (marker == 0xC0) {
            // The SOF0 body holds the precision, then height, width and component count.
            height = be16(b, at + 5);
            width = be16(b, at + 7);
            if (b[at + 4] != 8 || b[at + 9] != 3) {
                return fail("frame is not 8-bit with three components");
            }
        } else if (marker == 0xDA) {
            // The scan may only start once quantisation and Huffman tables and a frame header have
            // been seen; the scan data itself is not read.
            if (!tables || !huffman || width == 0) {
                return fail("tables or frame header missing before the scan");
            }
            return pass("jpeg", width, height);
        }
        at += 2 + length;
    }
    return fail("no scan");
}

FileCheck checkPdf(std::string_view b) {
    if (!b.starts_with("%PDF-1.") || !b.ends_with("%%EOF\n")) {
        return fail("no PDF header or end marker");
    }
    // The last startxref is used, so an incremental update's table wins.
    const auto start = b.rfind("startxref\n");
    if (start == std::string_view::npos) {
        return fail("no startxref");
    }
    // The table offset is parsed from up to 12 characters after the keyword.
    const std::size_t xref = std::stoul(std::string(b.substr(start + 10, 12)));
    if (xref >= b.size() || b.substr(xref, 7) != "xref\n0 ") {
        return fail("startxref does not point at the table");
    }
    std::size_t at = xref + 7;
    const std::size_t count = std::stoul(std::string(b.substr(at, 8)));
    at = b.find('\n', at) + 1;
    // Each cross-reference entry is 20 bytes: a 10-digit offset, a generation number and a type at
    // byte 17. Entry 0 heads the free list and is skipped.
    for (std::size_t object = 0; object < count; ++object, at += 20) {
        if (at + 20 > b.size()) {
            return fail("cross-reference table cut");
        }
        const std::string_view entry = b.substr(at, 20);
        if (object == 0) {
            continue;
        }
        const std::size_t offset = std::stoul(std::string(entry.substr(0, 10)));
        const std::string expected = std::to_string(object) + " 0 obj";
        // Each in-use entry must point at the text "N 0 obj" for its own object number.
        if (entry[17] != 'n' || b.substr(offset, expected.size()) != expected) {
            return fail("entry " + std::to_string(object) + " points elsewhere");
        }
    }
    // A PDF has no pixel size, so the width and height are 0.
    return pass("pdf", 0, 0);
}

FileCheck checkByExtension(std::string_view name, std::string_view bytes) {
    // The extension is taken after the last dot and lowercased, so "A.DDS" and "a.dds" are treated
    // alike; a name without a dot falls through to the final fail.
    const auto dot = name.rfind('.');
    std::string ext(dot == std::string_view::npos ? "" : name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "dds") {
        return checkDds(bytes);
    }
    if (ext == "tga") {
        return checkTga(bytes);
    }
    if (ext == "png") {
        return checkPng(bytes);
    }
    if (ext == "bmp") {
        return checkBmp(bytes);
    }
    if (ext == "jpg") {
        return checkJpeg(bytes);
    }
    if (ext == "pdf") {
        return checkPdf(bytes);
    }
    return fail("no check for this kind of file");
}

} // namespace tallyvane::test
