// Getting a TGA or DDS texture ready for display. The imaging library reads TGA files
// and the DDS layouts it knows; this step checks the file's header first, rewrites the
// extended (DX10) DDS header to the old layout for the formats the library knows, keeps
// only the main picture (mip level 0, first face), and decodes itself the block formats
// the library cannot read (BC4, BC5, BC7) and the luminance and alpha layouts it reads
// only in part (L8, L16, A8L8 and its variants, A4L4, A8).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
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

// Why a picture cannot be shown: the name of its text among the picture messages
// ("PictureMessages" in the text tables) and the values for the text's "%1", "%2" ...
struct PictureReason {
    std::string key;
    std::vector<std::string> values;
};

// The reason in words for the user, in a language ("ENG", "GER", "FRA"); English for
// any other code.
std::string pictureReasonText(const PictureReason& reason, std::string_view language);

// What is wrong with a texture file; what() gives the reason in English.
class TextureError : public std::runtime_error {
public:
    explicit TextureError(PictureReason reason);
    const PictureReason& reason() const { return reason_; }

private:
    PictureReason reason_;
};

// Throws TextureError for a file that is too short, claims a size of 0 or one larger
// than kLargestTextureSide, holds less data than its main picture needs, or uses a DX10
// format that cannot be shown.
PreparedTexture prepareTexture(TextureFormat format, std::string bytes);

} // namespace tallyvane
