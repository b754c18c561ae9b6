// Decoders for the block-compressed texture formats the imaging library cannot read:
// BC4 (one channel), BC5 (two channels) and BC7 (colour and alpha in eight block
// modes). Each 4 x 4 pixel block decodes on its own; surfaces are stored block row by
// block row, partial blocks at the right and bottom edges included.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallyvane {

enum class BlockFormat {
    Bc4,       // unsigned; shown as grey
    Bc4Signed, // signed; -1 ... 1 shown as 0 ... 255 grey
    Bc5,       // unsigned; first channel red, second green, blue 0
    Bc5Signed, // signed, as Bc5
    Bc7,       // RGBA
};

// Bytes of one block: 8 for BC4, 16 for the others.
std::size_t blockBytes(BlockFormat format);

// Bytes of a surface of the given size: one block for every started 4 x 4 square.
std::size_t surfaceBytes(BlockFormat format, std::uint32_t width, std::uint32_t height);

// The same for any format of 4 x 4 blocks of `blockBytes` bytes (also those the imaging
// library decodes, as BC1 to BC3).
std::size_t surfaceBytes(std::size_t blockBytes, std::uint32_t width, std::uint32_t height);

// One BC4 block (8 bytes) into 16 values, row by row. Signed values come out as
// 0 ... 255 for -1 ... 1.
void decodeBc4Block(const std::uint8_t* block, bool signedValues, std::uint8_t* values);

// One BC7 block (16 bytes) into 16 pixels of R, G, B, A bytes, row by row. The reserved
// mode (a first byte of 0) gives transparent black.
void decodeBc7Block(const std::uint8_t* block, std::uint8_t* rgba);

// A whole surface (surfaceBytes of data) into width * height pixels of R, G, B, A bytes,
// row by row; alpha is opaque for BC4 and BC5.
void decodeBlocks(BlockFormat format, const std::uint8_t* data, std::uint32_t width,
                  std::uint32_t height, std::uint8_t* rgba);

} // namespace tallyvane
