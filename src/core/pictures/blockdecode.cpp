/*
 * Decodes BC4, BC5 and BC7 compressed textures into 8-bit RGBA. decodeBlocks walks a surface in
 * 4x4 blocks, left to right and then top to bottom, hands each block to decodeBlock and copies
 * only the pixels inside width and height into the output rows, so edge blocks are cropped. BC4
 * and BC5 go through decodeBc4Block, which builds an eight-entry palette from two endpoint bytes
 * and picks an entry per pixel with 3-bit indices; BC5 decodes two such halves into red and green.
 * BC7 blocks are read bit by bit through BlockBits, with field widths from kBc7Modes and subsets
 * chosen by the partition and anchor tables. surfaceBytes gives the byte count decodeBlocks reads
 * for a surface.
 */
#include "core/pictures/blockdecode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tallyvane {

namespace {

// ---- BC7 tables ----------------------------------------------------------------------

// The field widths of the eight BC7 block modes.
struct Bc7Mode {
    std::uint8_t subsets;
    std::uint8_t partitionBits;
    std::uint8_t rotationBits;
    std::uint8_t indexSelectionBits;
    // The stored width of each colour and alpha endpoint value; decodeBc7Block adds one bit to
    // both (alpha only when stored) when the mode has either kind of p-bit.
    std::uint8_t colourBits;
    std::uint8_t alphaBits;
    std::uint8_t endpointPBits; // one p-bit per endpoint
    std::uint8_t sharedPBits;   // one p-bit per subset
    // Width of a pixel's primary index; anchor pixels store one bit fewer, and the secondary index
    // at pixel 0 likewise loses one bit.
    std::uint8_t indexBits;
    std::uint8_t secondaryIndexBits;
};

// Indexed by mode number, the position of the lowest set bit of the block's first byte. For
// example, row 4 has one subset, 2 rotation bits, 1 index-selection bit, 5-bit colour, 6-bit
// alpha, 2-bit primary and 3-bit secondary indices.
constexpr std::array<Bc7Mode, 8> kBc7Modes = {{
    {3, 4, 0, 0, 4, 0, 1, 0, 3, 0},
    {2, 6, 0, 0, 6, 0, 0, 1, 3, 0},
    {3, 6, 0, 0, 5, 0, 0, 0, 2, 0},
    {2, 6, 0, 0, 7, 0, 1, 0, 2, 0},
    {1, 0, 2, 1, 5, 6, 0, 0, 2, 3},
    {1, 0, 2, 0, 7, 8, 0, 0, 2, 2},
    {1, 0, 0, 0, 7, 7, 1, 0, 4, 0},
    {2, 6, 0, 0, 5, 5, 1, 0, 2, 0},
}};

// Two-subset partitions: bit i set when pixel i (x + 4y) belongs to subset 1.
constexpr std::array<std::uint16_t, 64> kPartitions2 = {
    0xCCCC, 0x8888, 0xEEEE, 0xECC8, 0xC880, 0xFEEC, 0xFEC8, 0xEC80, 0xC800, 0xFFEC, 0xFE80,
    0xE800, 0xFFE8, 0xFF00, 0xFFF0, 0xF000, 0xF710, 0x008E, 0x7100, 0x08CE, 0x008C, 0x7310,
    0x3100, 0x8CCE, 0x088C, 0x3110, 0x6666, 0x366C, 0x17E8, 0x0FF0, 0x718E, 0x399C, 0xAAAA,
    0xF0F0, 0x5A5A, 0x33CC, 0x3C3C, 0x55AA, 0x9696, 0xA55A, 0x73CE, 0x13C8, 0x324C, 0x3BDC,
    0x6996, 0xC33C, 0x9966, 0x0660, 0x0272, 0x04E4, 0x4E40, 0x2720, 0xC936, 0x936C, 0x39C6,
    0x639C, 0x9336, 0x9CC6, 0x817E, 0xE718, 0xCCF0, 0x0FCC, 0x7744, 0xEE22,
};

// Three-subset partitions: two bits per pixel, pixel i at bits 2i and 2i + 1.
constexpr std::array<std::uint32_t, 64> kPartitions3 = {
    0xAA685050, 0x6A5A5040, 0x5A5A4200, 0x5450A0A8, 0xA5A50000, 0xA0A05050, 0x5555A0A0, 0x5A5A5050,
    0xAA550000, 0xAA555500, 0xAAAA5500, 0x90909090, 0x94949494, 0xA4A4A4A4, 0xA9A59450, 0x2A0A4250,
    0xA5945040, 0x0A425054, 0xA5A5A500, 0x55A0A0A0, 0xA8A85454, 0x6A6A4040, 0xA4A45000, 0x1A1A0500,
    0x0050A4A4, 0xAAA59090, 0x14696914, 0x69691400, 0xA08585A0, 0xAA821414, 0x50A4A450, 0x6A5A0200,
    0xA9A58000, 0x5090A0A8, 0xA8A09050, 0x24242424, 0x00AA5500, 0x24924924, 0x24499224, 0x50A50A50,
    0x500AA550, 0xAAAA4444, 0x66660000, 0xA5A0A5A0, 0x50A050A0, 0x69286928, 0x44AAAA44, 0x66666600,
    0xAA444444, 0x54A854A8, 0x95809580, 0x96969600, 0xA85454A8, 0x80959580, 0xAA141414, 0x96960000,
    0xAAAA1414, 0xA05050A0, 0xA0A5A5A0, 0x96000000, 0x40804080, 0xA9A8A9A8, 0xAAAAAA44, 0x2A4A5254,
};

// The anchor pixel of subset 1 of the two-subset partitions, and of subsets 1 and 2 of
// the three-subset partitions (subset 0 always anchors at pixel 0).
constexpr std::array<std::uint8_t, 64> kAnchor2 = {
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 2,  8, 2,  2, 8,
    8,  15, 2,  8,  2,  2,  8,  8,  2,  2,  15, 15, 6,  8,  2,  8,  15, 15, 2, 8,  2, 2,
    2,  15, 15, 6,  6,  2,  6,  8,  15, 15, 2,  2,  15, 15, 15, 15, 15, 2,  2, 15,
};
constexpr std::array<std::uint8_t, 64> kAnchor3a = {
    3,  3,  15, 15, 8, 3,  15, 15, 8,  8,  6, 6,  6, 5,  3, 3,  3,  3,  8,  15, 3,  3,
    6,  10, 5,  8,  8, 6,  8,  5,  15, 15, 8, 15, 3, 5,  6, 10, 8,  15, 15, 3,  15, 5,
    15, 15, 15, 15, 3, 15, 5,  5,  5,  8,  5, 10, 5, 10, 8, 13, 15, 12, 3,  3,
};
constexpr std::array<std::uint8_t, 64> kAnchor3b = {
    15, 8, 8, 3,  15, 15, 3,  8,  15, 15, 15, 15, 15, 15, 15, 8,  15, 8,  15, 3,  15, 8,
    15, 8, 3, 15, 6,  10, 15, 15, 10, 8,  15, 3,  15, 10, 10, 8,  9,  10, 6,  15, 8,  15,
    3,  6, 6, 8,  15, 3,  15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 3,  15, 15, 8,
};

// Interpolation weights out of 64 for 2-, 3- and 4-bit indices: weight w mixes 64 - w parts of
// endpoint 0 with w parts of endpoint 1.
constexpr std::array<std::uint8_t, 4> kWeights2 = {0, 21, 43, 64};
constexpr std::array<std::uint8_t, 8> kWeights3 = {0, 9, 18, 27, 37, 46, 55, 64};
constexpr std::array<std::uint8_t, 16> kWeights4 = {0,  4,  9,  13, 17, 21, 26, 30,
                                                    34, 38, 43, 47, 51, 55, 60, 64};

// Any width other than 2 or 3 gets the 4-bit table; the mode table holds only index widths 2, 3
// and 4.
const std::uint8_t* weightsFor(unsigned bits) {
    return bits == 2 ? kWeights2.data() : bits == 3 ? kWeights3.data() : kWeights4.data();
}

// Little-endian: bytes[0] ends up as the lowest byte of the result.
std::uint64_t load64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// Reads a 128-bit block from its lowest bit upwards.
class BlockBits {
public:
    explicit BlockBits(const std::uint8_t* block) : low_(load64(block)), high_(load64(block + 8)) {}

    // Returns the next count bits, the first one read landing in bit 0, and moves the position
    // past them.
    unsigned read(unsigned count) {
        // A zero-width field reads nothing and leaves the position as it is; several mode fields
        // are zero in most modes.
        if (count == 0) {
            return 0;
        }
        std::uint64_t value;
        if (pos_ >= 64) {
            value = high_ >> (pos_ - 64);
        } else if (pos_ + count <= 64) {
            value = low_ >> pos_;
        } else {
            // A field straddling bit 64 takes its low part from the top of low_ and the rest from
            // high_; pos_ is below 64 here, so both shifts stay in range.
            value = (low_ >> pos_) | (high_ << (64 - pos_));
        }
        pos_ += count;
        return static_cast<unsigned>(value & ((std::uint64_t{1} << count) - 1));
    }

private:
    std::uint64_t low_;
    std::uint64_t high_;
    unsigned pos_ = 0;
};

// A value of `bits` bits (4 to 8) widened to 8 by repeating its top bits below it.
std::uint8_t widen(unsigned value, unsigned bits) {
    // Example: the 5-bit value 22 (10110) shifts to 176 (10110000), and 176 >> 5 = 5 (101) fills
    // the low bits, giving 181.
    value <<= 8 - bits;
    return static_cast<std::uint8_t>(value | (value >> bits));
}

// Rounded weighted mean in 64ths: weight 21 between 0 and 255 gives (43 * 0 + 21 * 255 + 32) >> 6
// = 5387 >> 6 = 84.
std::uint8_t interpolate(unsigned e0, unsigned e1, unsigned weight) {
    return static_cast<std::uint8_t>(((64 - weight) * e0 + weight * e1 + 32) >> 6);
}

// One-subset modes put every pixel in subset 0.
unsigned subsetOf(const Bc7Mode& mode, unsigned partition, unsigned pixel) {
    if (mode.subsets == 2) {
        return (kPartitions2[partition] >> pixel) & 1u;
    }
    if (mode.subsets == 3) {
        return (kPartitions3[partition] >> (2 * pixel)) & 3u;
    }
    return 0;
}

// Pixel 0 anchors subset 0 in every mode and is the only anchor of one-subset modes.
bool isAnchor(const Bc7Mode& mode, unsigned partition, unsigned pixel) {
    if (pixel == 0) {
        return true;
    }
    if (mode.subsets == 2) {
        return pixel == kAnchor2[partition];
    }
    if (mode.subsets == 3) {
        return pixel == kAnchor3a[partition] || pixel == kAnchor3b[partition];
    }
    return false;
}

// ---- BC4 -----------------------------------------------------------------------------

std::array<std::uint8_t, 8> unsignedPalette(std::uint8_t v0, std::uint8_t v1) {
    // When v0 > v1, six entries are interpolated between them; otherwise four, followed by 0 and
    // 255. Example: v0 = 200, v1 = 60 gives p[2] = (6 * 200 + 60 + 3) / 7 = 180.
    std::array<std::uint8_t, 8> p{v0, v1};
    if (v0 > v1) {
        for (unsigned i = 2; i < 8; ++i) {
            p[i] = static_cast<std::uint8_t>(((8 - i) * v0 + (i - 1) * v1 + 3) / 7);
        }
    } else {
        for (unsigned i = 2; i < 6; ++i) {
            p[i] = static_cast<std::uint8_t>(((6 - i) * v0 + (i - 1) * v1 + 2) / 5);
        }
        p[6] = 0;
        p[7] = 255;
    }
    return p;
}

// Signed endpoints: -128 counts as -127; -127 ... 127 is shown as 0 ... 255.
std::array<std::uint8_t, 8> signedPalette(std::uint8_t b0, std::uint8_t b1) {
    // The endpoint bytes are read as two's complement.
    const int s0 = std::max(-127, static_cast<int>(static_cast<std::int8_t>(b0)));
    const int s1 = std::max(-127, static_cast<int>(static_cast<std::int8_t>(b1)));
    std::array<double, 8> v{static_cast<double>(s0), static_cast<double>(s1)};
    if (s0 > s1) {
        for (unsigned i = 2; i < 8; ++i) {
            v[i] = ((8.0 - i) * s0 + (i - 1.0) * s1) / 7.0;
        }
    } else {
        for (unsigned i = 2; i < 6; ++i) {
            v[i] = ((6.0 - i) * s0 + (i - 1.0) * s1) / 5.0;
        }
        v[6] = -127;
        v[7] = 127;
    }
    std::array<std::uint8_t, 8> p{};
    for (unsigned i = 0; i < 8; ++i) {
        // Maps -127 to 0, 0 to 128 (127.5 rounded away from zero) and 127 to 255.
        p[i] = static_cast<std::uint8_t>(std::lround((v[i] + 127.0) * 255.0 / 254.0));
    }
    return p;
}

// Decodes one block of the format into 16 RGBA pixels.
void decodeBlock(BlockFormat format, const std::uint8_t* block, std::uint8_t* rgba) {
    std::array<std::uint8_t, 16> first{};
    std::array<std::uint8_t, 16> second{};
    switch (format) {
    case BlockFormat::Bc7:
        decodeBc7Block(block, rgba);
        return;
    case BlockFormat::Bc4:
    case BlockFormat::Bc4Signed:
        decodeBc4Block(block, format == BlockFormat::Bc4Signed, first.data());
        for (unsigned i = 0; i < 16; ++i) {
            rgba[4 * i] = rgba[4 * i + 1] = rgba[4 * i + 2] = first[i];
            rgba[4 * i + 3] = 255;
        }
        return;
    case BlockFormat::Bc5:
    case BlockFormat::Bc5Signed: {
        const bool sign = format == BlockFormat::Bc5Signed;
        decodeBc4Block(block, sign, first.data());
        decodeBc4Block(block + 8, sign, second.data());
        for (unsigned i = 0; i < 16; ++i) {
            rgba[4 * i] = first[i];
            rgba[4 * i + 1] = second[i];
            rgba[4 * i + 2] = 0;
            rgba[4 * i + 3] = 255;
        }
        return;
    }
    }
}

} // namespace

std::size_t blockBytes(BlockFormat format) {
    // BC4 blocks are 8 bytes; every other format uses 16.
    return format == BlockFormat::Bc4 || format == BlockFormat::Bc4Signed ? 8 : 16;
}

std::size_t surfaceBytes(BlockFormat format, std::uint32_t width, std::uint32_t height) {
    return surfaceBytes(blockBytes(format), width, height);
}

// Rounds both sizes up to whole blocks: 10 by 5 pixels is 3 by 2 blocks, 96 bytes with 16-byte
// blocks.
std::size_t surfaceBytes(std::size_t blockBytes, std::uint32_t width, std::uint32_t height) {
    const std::size_t across = (static_cast<std::size_t>(width) + 3) / 4;
    const std::size_t down = (static_cast<std::size_t>(height) + 3) / 4;
    return across * down * blockBytes;
}

// Bytes 2 to 7 form a 48-bit little-endian field in which pixel i's palette index sits at bits 3i
// to 3i + 2.
void decodeBc4Block(const std::uint8_t* block, bool signedValues, std::uint8_t* values) {
    const auto palette =
        signedValues ? signedPalette(block[0], block[1]) : unsignedPalette(block[0], block[1]);
    std::uint64_t indices = 0;
    for (int i = 7; i >= 2; --i) {
        indices = (indices << 8) | block[i];
    }
    for (unsigned i = 0; i < 16; ++i) {
        values[i] = palette[(indices >> (3 * i)) & 7u];
    }
}

void decodeBc7Block(const std::uint8_t* block, std::uint8_t* rgba) {
    // A zero first byte carries no mode bit, so the block decodes to transparent black; any other
    // byte stops the search below within eight steps.
    if (block[0] == 0) {
        std::memset(rgba, 0, 64);
        return;
    }
    unsigned modeNumber = 0;
    while ((block[0] & (1u << modeNumber)) == 0) {
        ++modeNumber;
    }
    const Bc7Mode& mode = kBc7Modes[modeNumber];
    BlockBits bits(block);
    // Skips the mode prefix: modeNumber zero bits and the one bit that ends them.
    bits.read(modeNumber + 1);
    const unsigned partition = bits.read(mode.partitionBits);
    const unsigned rotation = bits.read(mode.rotationBits);
    const unsigned indexSelection = bits.read(mode.indexSelectionBits);

    // Endpoints by subset, endpoint and channel: all red values first, then green,
    // blue and alpha, each by subset and then by endpoint.
    std::array<std::array<std::array<unsigned, 4>, 2>, 3> ends{};
    // Modes without alpha bits read no alpha endpoints, and their alpha is set to 255 below.
    const unsigned channels = mode.alphaBits > 0 ? 4 : 3;
    for (unsigned c = 0; c < channels; ++c) {
        for (unsigned s = 0; s < mode.subsets; ++s) {
            for (unsigned e = 0; e < 2; ++e) {
                ends[s][e][c] = bits.read(c < 3 ? mode.colourBits : mode.alphaBits);
            }
        }
    }
    unsigned colourBits = mode.colourBits;
    unsigned alphaBits = mode.alphaBits;
    // The p-bit becomes the new lowest bit of every channel of an endpoint; with shared p-bits one
    // bit serves both endpoints of a subset.
    if (mode.endpointPBits != 0 || mode.sharedPBits != 0) {
        for (unsigned s = 0; s < mode.subsets; ++s) {
            const unsigned shared = mode.sharedPBits != 0 ? bits.read(1) : 0;
            for (unsigned e = 0; e < 2; ++e) {
                const unsigned p = mode.endpointPBits != 0 ? bits.read(1) : shared;
                for (unsigned c = 0; c < channels; ++c) {
                    ends[s][e][c] = (ends[s][e][c] << 1) | p;
                }
            }
        }
        ++colourBits;
        alphaBits += alphaBits > 0 ? 1 : 0;
    }
    for (unsigned s = 0; s < mode.subsets; ++s) {
        for (unsigned e = 0; e < 2; ++e) {
            for (unsigned c = 0; c < 3; ++c) {
                ends[s][e][c] = widen(ends[s][e][c], colourBits);
            }
            ends[s][e][3] = alphaBits > 0 ? widen(ends[s][e][3], alphaBits) : 255;
        }
    }

    std::array<unsigned, 16> primary{};
    std::array<unsigned, 16> secondary{};
    for (unsigned i = 0; i < 16; ++i) {
        // Anchor pixels read one bit fewer, so their index always has its top bit clear.
        primary[i] = bits.read(mode.indexBits - (isAnchor(mode, partition, i) ? 1 : 0));
    }
    if (mode.secondaryIndexBits != 0) {
        for (unsigned i = 0; i < 16; ++i) {
            secondary[i] = bits.read(mode.secondaryIndexBits - (i == 0 ? 1 : 0));
        }
    }
    unsigned colourIndexBits = mode.indexBits;
    unsigned alphaIndexBits = mode.indexBits;
    const auto* colourIndex = &primary;
    const auto* alphaIndex = &primary;
    // In modes with two index sets, indexSelection picks which one drives colour; the other drives
    // alpha with its own width.
    if (mode.secondaryIndexBits != 0) {
        if (indexSelection != 0) {
            colourIndex = &secondary;
            colourIndexBits = mode.secondaryIndexBits;
        } else {
            alphaIndex = &secondary;
            alphaIndexBits = mode.secondaryIndexBits;
        }
    }
    const std::uint8_t* colourWeights = weightsFor(colourIndexBits);
    const std::uint8_t* alphaWeights = weightsFor(alphaIndexBits);

    for (unsigned i = 0; i < 16; ++i) {
        const auto& e = ends[subsetOf(mode, partition, i)];
        std::uint8_t* out = rgba + 4 * i;
        const unsigned cw = colourWeights[(*colourIndex)[i]];
        const unsigned aw = alphaWeights[(*alphaIndex)[i]];
        for (unsigned c = 0; c < 3; ++c) {
            out[c] = interpolate(e[0][c], e[1][c], cw);
        }
        out[3] = interpolate(e[0][3], e[1][3], aw);
        // Rotation 1, 2 or 3 swaps the interpolated alpha with red, green or blue.
        if (rotation != 0) {
            std::swap(out[3], out[rotation - 1]);
        }
    }
}

void decodeBlocks(BlockFormat format, const std::uint8_t* data, std::uint32_t width,
                  std::uint32_t height, std::uint8_t* rgba) {
    const std::size_t size = blockBytes(format);
    // The output rows are packed at four bytes per pixel, with no padding between them.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::array<std::uint8_t, 64> pixels{};
    for (std::uint32_t by = 0; by < height; by += 4) {
        for (std::uint32_t bx = 0; bx < width; bx += 4) {
            // Blocks are stored row after row in the same order as these loops, so data advances
            // one block per step.
            decodeBlock(format, data, pixels.data());
            data += size;
            // Edge blocks are cropped: with width 10, the block at bx = 8 copies only 2 columns.
            const std::uint32_t rows = std::min<std::uint32_t>(4, height - by);
            const std::uint32_t columns = std::min<std::uint32_t>(4, width - bx);
            for (std::uint32_t y = 0; y < rows; ++y) {
                std::memcpy(rgba + (by + y) * stride + static_cast<std::size_t>(bx) * 4,
                            pixels.data() + 16 * y, static_cast<std::size_t>(columns) * 4);
            }
        }
    }
}

} // namespace tallyvane
