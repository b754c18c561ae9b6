// Getting a TGA or DDS texture ready for display. The imaging library reads TGA files
// and the DDS layouts it knows; this step checks the file's header first, rewrites the
// extended (DX10) DDS header to the old layout for the formats the library knows, keeps
// only the main picture (mip level 0, first face), and decodes the block formats the
// library cannot read (BC4, BC5, BC7) itself.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane {

// The largest width and height a texture may claim; larger ones are refused before
// anything is allocated for their pixels.
inline constexpr std::uint32_t kLargestTextureSide = 16384;

enum class TextureFormat { Dds, Tga };

// A picture of 8-bit R, G, B, A pixels, row by row from the top.
struct RgbaPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// Either the bytes to hand to the imaging library (with the library's name of their
// format), or the picture decoded here.
struct PreparedTexture {
    std::string libraryFormat; // "DDS" or "TGA"; empty when `picture` holds the result
    std::string libraryBytes;
    RgbaPicture picture;

    bool decoded() const { return libraryFormat.empty(); }
};

// What is wrong with a texture file, in words for the user.
class TextureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TextureError for a file that is too short, claims a size of 0 or one larger
// than kLargestTextureSide, holds less data than its main picture needs, or uses a DX10
// format that cannot be shown.
PreparedTexture prepareTexture(TextureFormat format, std::string bytes);

} // namespace tallyvane
