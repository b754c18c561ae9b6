// The block decoders: hand-made BC4 and BC7 blocks with their values worked out by hand,
// and the edges of a surface. Surfaces made by outside tools: blockdecode_posix_test.cpp.
#include "core/pictures/blockdecode.h"
#include "core/pictures/texture.h"

#include "support/pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace tallyvane;

namespace {

// Packs the fields of one block from its lowest bit upwards.
class BlockBuilder {
public:
    BlockBuilder& put(unsigned value, unsigned bits) {
        for (unsigned i = 0; i < bits; ++i) {
            if (((value >> i) & 1u) != 0) {
                bytes_[(pos_ + i) / 8] |= static_cast<std::uint8_t>(1u << ((pos_ + i) % 8));
            }
        }
        pos_ += bits;
        return *this;
    }
    unsigned bitsUsed() const { return pos_; }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::array<std::uint8_t, 16> bytes_{};
    unsigned pos_ = 0;
};

using Pixel = std::array<int, 4>;

Pixel bc7Pixel(const BlockBuilder& block, int pixel) {
    std::array<std::uint8_t, 64> rgba{};
    decodeBc7Block(block.data(), rgba.data());
    return {rgba[4 * pixel], rgba[4 * pixel + 1], rgba[4 * pixel + 2], rgba[4 * pixel + 3]};
}

std::array<int, 16> bc4Values(std::array<std::uint8_t, 8> block, bool signedValues = false) {
    std::array<std::uint8_t, 16> values{};
    decodeBc4Block(block.data(), signedValues, values.data());
    std::array<int, 16> out{};
    for (int i = 0; i < 16; ++i) {
        out[i] = values[i];
    }
    return out;
}

// Indices 0 ... 7 for pixels 0 ... 7 and 0 for the rest, as the 48 index bits of BC4.
std::array<std::uint8_t, 8> bc4Block(std::uint8_t e0, std::uint8_t e1) {
    std::uint64_t bits = 0;
    for (unsigned i = 0; i < 8; ++i) {
        bits |= std::uint64_t{i} << (3 * i);
    }
    std::array<std::uint8_t, 8> block{e0, e1};
    for (int i = 0; i < 6; ++i) {
        block[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return block;
}

} // namespace

TEST(Bc4Block, EightAndSixValuePalettes) {
    // e0 > e1: six values between; e0 <= e1: four values between, then 0 and 255.
    EXPECT_EQ(bc4Values(bc4Block(255, 0)),
              (std::array<int, 16>{255, 0, 219, 182, 146, 109, 73, 36, 255, 255, 255, 255, 255, 255,
                                   255, 255}));
    EXPECT_EQ(bc4Values(bc4Block(0, 250)),
              (std::array<int, 16>{0, 250, 50, 100, 150, 200, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Signed: 127 and -127 are the ends; -128 counts as -127.
    const auto signedValues = bc4Values(bc4Block(0x7F, 0x81), true);
    EXPECT_EQ(signedValues[0], 255);
    EXPECT_EQ(signedValues[1], 0);
    EXPECT_EQ(bc4Values(bc4Block(0x80, 0x80), true)[0], 0);
    EXPECT_EQ(bc4Values(bc4Block(0x00, 0x00), true)[0], 128);
}

TEST(Bc7Block, Mode6OneSubsetWithAlphaAndFourBitIndices) {
    BlockBuilder b;
    b.put(1u << 6, 7);
    for (unsigned v : {0x7Fu, 0u, 0u, 0x7Fu, 0x40u, 0x20u, 0x7Fu, 0u}) { // R0 R1 G0 G1 B0 B1 A0 A1
        b.put(v, 7);
    }
    b.put(1, 1).put(0, 1); // p-bits of the two endpoints
    for (unsigned i = 0; i < 16; ++i) {
        b.put(i, i == 0 ? 3 : 4);
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 1, 129, 255}));
    EXPECT_EQ(bc7Pixel(b, 8), (Pixel{120, 135, 94, 120})); // weight 34 of 64
    EXPECT_EQ(bc7Pixel(b, 15), (Pixel{0, 254, 64, 0}));
}

TEST(Bc7Block, Mode1PartitionsWithSharedPBitsAndAnAnchorAtTheEnd) {
    BlockBuilder b;
    b.put(0b10, 2).put(13, 6); // partition 13: the lower two rows are subset 1
    // Red, green, blue; each by subset and endpoint.
    for (unsigned v : {63u, 0u, 0u, 0u, /*G*/ 0u, 0u, 63u, 0u, /*B*/ 0u, 0u, 0u, 63u}) {
        b.put(v, 6);
    }
    b.put(1, 1).put(0, 1); // one p-bit per subset
    for (unsigned i = 0; i < 16; ++i) {
        const unsigned index = i == 1 ? 7 : i == 2 ? 3 : i == 8 ? 4 : i == 15 ? 3 : 0;
        b.put(index, i == 0 || i == 15 ? 2 : 3); // subset 1 anchors at pixel 15
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 2, 2, 255}));
    EXPECT_EQ(bc7Pixel(b, 1), (Pixel{2, 2, 2, 255}));
    EXPECT_EQ(bc7Pixel(b, 2), (Pixel{148, 2, 2, 255}));
    EXPECT_EQ(bc7Pixel(b, 7), (Pixel{255, 2, 2, 255}));
    EXPECT_EQ(bc7Pixel(b, 8), (Pixel{0, 107, 146, 255}));
    EXPECT_EQ(bc7Pixel(b, 9), (Pixel{0, 253, 0, 255}));
    EXPECT_EQ(bc7Pixel(b, 15), (Pixel{0, 146, 107, 255}));
}

TEST(Bc7Block, Mode0ThreeSubsetsWithTheirAnchors) {
    BlockBuilder b;
    b.put(1, 1).put(0, 4); // partition 0: 0011 0011 0221 2222
    for (unsigned v : {15u, 0u, 0u, 15u, 0u, 0u, /*G*/ 0u, 0u, 15u, 15u, 0u, 0u,
                       /*B*/ 0u, 0u, 0u, 15u, 15u, 0u}) {
        b.put(v, 4);
    }
    for (unsigned p : {1u, 0u, 0u, 1u, 1u, 0u}) { // one p-bit per endpoint
        b.put(p, 1);
    }
    for (unsigned i = 0; i < 16; ++i) {
        const unsigned index = i == 3 ? 3 : i == 4 ? 7 : 0;
        b.put(index, i == 0 || i == 3 || i == 15 ? 2 : 3); // anchors 0, 3 and 15
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 8, 8, 255}));
    EXPECT_EQ(bc7Pixel(b, 2), (Pixel{0, 247, 0, 255}));
    EXPECT_EQ(bc7Pixel(b, 3), (Pixel{108, 250, 108, 255}));
    EXPECT_EQ(bc7Pixel(b, 4), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(bc7Pixel(b, 9), (Pixel{8, 8, 255, 255}));
    EXPECT_EQ(bc7Pixel(b, 15), (Pixel{8, 8, 255, 255}));
}

TEST(Bc7Block, Mode4RotatesAndSelectsTheIndexSets) {
    BlockBuilder b;
    b.put(1u << 4, 5).put(1, 2).put(1, 1); // rotation 1 (alpha and red), index selection 1
    for (unsigned v : {16u, 8u, 0u, 31u, 31u, 0u}) { // R0 R1 G0 G1 B0 B1
        b.put(v, 5);
    }
    b.put(63, 6).put(0, 6);             // A0 A1
    for (unsigned i = 0; i < 16; ++i) { // two-bit set: alpha here
        b.put(i == 5 ? 3 : 0, i == 0 ? 1 : 2);
    }
    for (unsigned i = 0; i < 16; ++i) { // three-bit set: colour here
        b.put(i == 5 ? 7 : i == 6 ? 4 : 0, i == 0 ? 2 : 3);
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 0, 255, 132}));
    EXPECT_EQ(bc7Pixel(b, 5), (Pixel{0, 255, 0, 66}));
    EXPECT_EQ(bc7Pixel(b, 6), (Pixel{255, 147, 108, 94}));
}

TEST(Bc7Block, Mode5EightBitAlphaAndRotation) {
    BlockBuilder b;
    b.put(1u << 5, 6).put(2, 2); // rotation 2: alpha and green
    for (unsigned v : {127u, 0u, 0u, 127u, 64u, 0u}) {
        b.put(v, 7);
    }
    b.put(200, 8).put(10, 8);
    for (unsigned i = 0; i < 16; ++i) { // colour
        b.put(i == 1 ? 2 : 0, i == 0 ? 1 : 2);
    }
    for (unsigned i = 0; i < 16; ++i) { // alpha
        b.put(i == 1 ? 1 : 0, i == 0 ? 1 : 2);
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 200, 129, 0}));
    EXPECT_EQ(bc7Pixel(b, 1), (Pixel{84, 138, 42, 171}));
}

TEST(Bc7Block, Mode7TwoSubsetsWithAlpha) {
    BlockBuilder b;
    b.put(1u << 7, 8).put(0, 6); // partition 0: the right two columns are subset 1
    for (unsigned v : {31u, 0u, 0u, 0u, /*G*/ 0u, 0u, 31u, 0u, /*B*/ 0u, 0u, 0u, 0u,
                       /*A*/ 31u, 0u, 15u, 0u}) {
        b.put(v, 5);
    }
    for (unsigned p : {1u, 0u, 0u, 1u}) {
        b.put(p, 1);
    }
    for (unsigned i = 0; i < 16; ++i) {
        b.put(i == 15 ? 1 : 0, i == 0 || i == 15 ? 1 : 2);
    }
    ASSERT_EQ(b.bitsUsed(), 128u);
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{255, 4, 4, 255}));
    EXPECT_EQ(bc7Pixel(b, 2), (Pixel{0, 251, 0, 121}));
    EXPECT_EQ(bc7Pixel(b, 15), (Pixel{1, 170, 1, 83}));
}

TEST(Bc7Block, ReservedModeIsTransparentBlack) {
    const BlockBuilder b;
    EXPECT_EQ(bc7Pixel(b, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(bc7Pixel(b, 15), (Pixel{0, 0, 0, 0}));
}

TEST(BlockSurface, PartialBlocksAtTheEdgesAreCut) {
    // A 5 x 3 surface: two blocks across, one down; every block's pixels are its number.
    const std::array<std::uint8_t, 16> data = {10, 10, 0, 0, 0, 0, 0, 0, 20, 20, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(surfaceBytes(BlockFormat::Bc4, 5, 3), 16u);
    EXPECT_EQ(surfaceBytes(BlockFormat::Bc7, 5, 3), 32u);
    std::vector<std::uint8_t> rgba(5 * 3 * 4);
    decodeBlocks(BlockFormat::Bc4, data.data(), 5, 3, rgba.data());
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 5; ++x) {
            const std::uint8_t* p = &rgba[(y * 5 + x) * 4];
            const int expected = x < 4 ? 10 : 20;
            EXPECT_EQ(p[0], expected);
            EXPECT_EQ(p[1], expected);
            EXPECT_EQ(p[2], expected);
            EXPECT_EQ(p[3], 255);
        }
    }
}
