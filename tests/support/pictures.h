// Picture fixtures: small pictures drawn by the tests, written and read as TGA, PNG and
// DDS files.
#pragma once

#include "core/pictures/texture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::test {

// A picture of the given size with smooth colour and alpha ramps and a sharp edge, so
// flipped, mirrored or channel-swapped decodings differ from it.
RgbaPicture rampPicture(std::uint32_t width, std::uint32_t height);

// A picture of one colour.
RgbaPicture plainPicture(std::uint32_t width, std::uint32_t height,
                         std::array<std::uint8_t, 4> rgba);

std::array<std::uint8_t, 4> pixelAt(const RgbaPicture& picture, std::uint32_t x, std::uint32_t y);

// The largest difference of one channel of one pixel; -1 when the sizes differ.
int largestDifference(const RgbaPicture& a, const RgbaPicture& b);

// An uncompressed TGA file (24 or 32 bits a pixel), stored bottom-up unless topDown.
std::string tgaBytes(const RgbaPicture& picture, int bits = 32, bool topDown = false);

// Reads an uncompressed 24- or 32-bit TGA file (either row order); nothing otherwise.
std::optional<RgbaPicture> readTga(const std::filesystem::path& file);

// Reads a non-interlaced 8-bit RGB or RGBA PNG file; nothing otherwise.
std::optional<RgbaPicture> readPng(const std::filesystem::path& file);

// A DDS file: the 128-byte header for the size, with an old-style FourCC (or "DX10" and
// the given DXGI format in the extended header), the mip-level count and the cube-map
// flags, followed by data.
struct DdsLayout {
    std::uint32_t width = 4;
    std::uint32_t height = 4;
    std::string fourCC;           // empty: uncompressed, see bitCount and masks
    std::uint32_t dxgiFormat = 0; // with fourCC "DX10"
    std::uint32_t bitCount = 32;
    std::array<std::uint32_t, 4> masks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    std::uint32_t mipLevels = 0;
    bool cube = false;
    // Pixel-format flags of an uncompressed layout; 0: RGB, with the alpha flag when
    // masks[3] is set.
    std::uint32_t pixelFlags = 0;
};
std::string ddsBytes(const DdsLayout& layout, std::string_view data);

// The pixels of a picture as 32-bit DDS data: B, G, R, A bytes (or R, G, B, A).
std::string bgraBytes(const RgbaPicture& picture);
std::string rgbaBytes(const RgbaPicture& picture);

} // namespace tallyvane::test
