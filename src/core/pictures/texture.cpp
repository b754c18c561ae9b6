#include "core/pictures/texture.h"

#include "core/pictures/blockdecode.h"
#include "core/texts/texts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>

namespace tallyvane {

namespace {

// The DDS file: "DDS ", a 124-byte header, for the extended layout a 20-byte DX10 header,
// then the surfaces (mip levels of the first face, then the other faces or array items).
constexpr std::string_view kDdsMagic = "DDS ";
constexpr std::size_t kDdsDataOffset = 128;
constexpr std::size_t kDx10DataOffset = kDdsDataOffset + 20;

// Offsets from the start of the file.
constexpr std::size_t kFlags = 8;
constexpr std::size_t kHeight = 12;
constexpr std::size_t kWidth = 16;
constexpr std::size_t kPitch = 20;
constexpr std::size_t kMipCount = 28;
constexpr std::size_t kFormatFlags = 80;
constexpr std::size_t kFourCC = 84;
constexpr std::size_t kBitCount = 88;
constexpr std::size_t kRedMask = 92;
constexpr std::size_t kGreenMask = 96;
constexpr std::size_t kBlueMask = 100;
constexpr std::size_t kAlphaMask = 104;
constexpr std::size_t kCaps = 108;
constexpr std::size_t kCaps2 = 112;
constexpr std::size_t kDxgiFormat = 128;

// Header flags.
constexpr std::uint32_t kFlagPitch = 0x8;
constexpr std::uint32_t kFlagMipCount = 0x20000;
constexpr std::uint32_t kFlagLinearSize = 0x80000;
constexpr std::uint32_t kFlagDepth = 0x800000;
// Pixel-format flags.
constexpr std::uint32_t kHasAlpha = 0x1;
constexpr std::uint32_t kAlphaOnly = 0x2;
constexpr std::uint32_t kHasFourCC = 0x4;
constexpr std::uint32_t kRgb = 0x40;
constexpr std::uint32_t kLuminance = 0x20000;
constexpr std::uint32_t kCapsTexture = 0x1000;

// The formats of the DX10 header the program shows, and how: through the library with
// the old header's FourCC (the BC1 to BC3 forms), through the library as 32-bit pixels in
// blue-green-red-alpha order (those stored red first get red and blue swapped), or with
// the program's own block decoder.
enum class Dx10Route { FourCC, Bgra, Rgba, Own };
struct Dx10Format {
    std::uint32_t dxgi;
    Dx10Route route;
    std::string_view fourCC;
    std::size_t blockBytes; // FourCC route
    BlockFormat own;        // Own route
};
constexpr std::array<Dx10Format, 24> kDx10Formats = {{
    {27, Dx10Route::Rgba, {}, 0, {}}, // R8G8B8A8 typeless, UNORM, sRGB
    {28, Dx10Route::Rgba, {}, 0, {}},
    {29, Dx10Route::Rgba, {}, 0, {}},
    {70, Dx10Route::FourCC, "DXT1", 8, {}}, // BC1 typeless, UNORM, sRGB
    {71, Dx10Route::FourCC, "DXT1", 8, {}},
    {72, Dx10Route::FourCC, "DXT1", 8, {}},
    {73, Dx10Route::FourCC, "DXT3", 16, {}}, // BC2
    {74, Dx10Route::FourCC, "DXT3", 16, {}},
    {75, Dx10Route::FourCC, "DXT3", 16, {}},
    {76, Dx10Route::FourCC, "DXT5", 16, {}}, // BC3
    {77, Dx10Route::FourCC, "DXT5", 16, {}},
    {78, Dx10Route::FourCC, "DXT5", 16, {}},
    {79, Dx10Route::Own, {}, 0, BlockFormat::Bc4}, // BC4 typeless, UNORM, SNORM
    {80, Dx10Route::Own, {}, 0, BlockFormat::Bc4},
    {81, Dx10Route::Own, {}, 0, BlockFormat::Bc4Signed},
    {82, Dx10Route::Own, {}, 0, BlockFormat::Bc5}, // BC5 typeless, UNORM, SNORM
    {83, Dx10Route::Own, {}, 0, BlockFormat::Bc5},
    {84, Dx10Route::Own, {}, 0, BlockFormat::Bc5Signed},
    {87, Dx10Route::Bgra, {}, 0, {}}, // B8G8R8A8 UNORM, typeless, sRGB
    {90, Dx10Route::Bgra, {}, 0, {}},
    {91, Dx10Route::Bgra, {}, 0, {}},
    {97, Dx10Route::Own, {}, 0, BlockFormat::Bc7}, // BC7 typeless, UNORM, sRGB
    {98, Dx10Route::Own, {}, 0, BlockFormat::Bc7},
    {99, Dx10Route::Own, {}, 0, BlockFormat::Bc7},
}};

std::uint32_t get16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

std::uint32_t get32(std::string_view bytes, std::size_t at) {
    return get16(bytes, at) | (get16(bytes, at + 2) << 16);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void checkSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) {
        throw TextureError({"NoPixels", {}});
    }
    if (width > kLargestTextureSide || height > kLargestTextureSide) {
        throw TextureError(
            {"TooLarge",
             {std::to_string(width), std::to_string(height), std::to_string(kLargestTextureSide)}});
    }
}

// The data of the main picture: `size` bytes from `offset`, or an error when the file
// ends before.
std::string_view mainSurface(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (bytes.size() < offset || bytes.size() - offset < size) {
        throw TextureError({"EndsEarly", {}});
    }
    return bytes.substr(offset, size);
}

PreparedTexture decodedHere(BlockFormat format, std::string_view bytes, std::size_t offset,
                            std::uint32_t width, std::uint32_t height) {
    const std::string_view data = mainSurface(bytes, offset, surfaceBytes(format, width, height));
    PreparedTexture prepared;
    prepared.picture.width = width;
    prepared.picture.height = height;
    prepared.picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    decodeBlocks(format, reinterpret_cast<const std::uint8_t*>(data.data()), width, height,
                 prepared.picture.pixels.data());
    return prepared;
}

// The old header with one picture (no mip levels, no faces) followed by its data: the
// file's own bytes, cut after the main picture (`size` bytes from `offset`) and without
// the DX10 header, so the picture's data is not copied.
PreparedTexture forLibrary(std::string bytes, std::size_t offset, std::size_t size) {
    mainSurface(bytes, offset, size); // refuses a file that ends before the picture does
    bytes.resize(offset + size);
    bytes.erase(kDdsDataOffset, offset - kDdsDataOffset);
    put32(bytes, kFlags, get32(bytes, kFlags) & ~(kFlagMipCount | kFlagDepth));
    put32(bytes, kMipCount, 0);
    put32(bytes, kCaps, kCapsTexture);
    put32(bytes, kCaps2, 0);
    PreparedTexture prepared;
    prepared.libraryFormat = "DDS";
    prepared.libraryBytes = std::move(bytes);
    return prepared;
}

void setFourCC(std::string& header, std::string_view fourCC) {
    put32(header, kFormatFlags, kHasFourCC);
    header.replace(kFourCC, 4, fourCC);
    for (std::size_t at : {kBitCount, kRedMask, kGreenMask, kBlueMask, kAlphaMask}) {
        put32(header, at, 0);
    }
}

// 32-bit pixels in the order blue, green, red, alpha.
void setBgra(std::string& header, std::uint32_t width) {
    put32(header, kFlags, (get32(header, kFlags) & ~kFlagLinearSize) | kFlagPitch);
    put32(header, kPitch, width * 4);
    put32(header, kFormatFlags, kRgb | kHasAlpha);
    put32(header, kFourCC, 0);
    put32(header, kBitCount, 32);
    put32(header, kRedMask, 0x00FF0000);
    put32(header, kGreenMask, 0x0000FF00);
    put32(header, kBlueMask, 0x000000FF);
    put32(header, kAlphaMask, 0xFF000000);
}

void swapRedAndBlue(std::string& bytes, std::size_t from) {
    for (std::size_t i = from; i + 3 < bytes.size(); i += 4) {
        std::swap(bytes[i], bytes[i + 2]);
    }
}

void makeOpaque(std::string& bytes, std::size_t from) {
    for (std::size_t i = from + 3; i < bytes.size(); i += 4) {
        bytes[i] = static_cast<char>(0xFF);
    }
}

// One channel of a pixel, scaled from its mask's range to 0 ... 255.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const std::uint32_t largest = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
}

// The luminance and alpha-only layouts of 8 or 16 bits a pixel (L8, L16, A8L8 and the
// variants with the bytes the other way round, A4L4, A8), decoded here from their
// masks: grey from the luminance mask, alpha from the alpha mask (opaque without one).
// An alpha-only picture is black, its alpha as stored. Nothing for other layouts, and
// for masks that make no sense (the library judges those).
std::optional<PreparedTexture> decodedGreyOrAlpha(std::string_view bytes, std::uint32_t width,
                                                  std::uint32_t height) {
    const std::uint32_t flags = get32(bytes, kFormatFlags);
    const std::uint32_t bits = get32(bytes, kBitCount);
    const bool luminance = (flags & kLuminance) != 0;
    const bool alphaOnly = (flags & kAlphaOnly) != 0 && !luminance;
    if ((flags & (kHasFourCC | kRgb)) != 0 || !(luminance || alphaOnly) ||
        (bits != 8 && bits != 16)) {
        return std::nullopt;
    }
    const std::uint32_t pixelMask = bits == 8 ? 0xFFu : 0xFFFFu;
    const std::uint32_t greyMask = luminance ? get32(bytes, kRedMask) & pixelMask : 0;
    const std::uint32_t alphaMask =
        (alphaOnly || (flags & kHasAlpha) != 0) ? get32(bytes, kAlphaMask) & pixelMask : 0;
    if ((luminance && greyMask == 0) || (alphaOnly && alphaMask == 0)) {
        return std::nullopt;
    }
    const std::size_t pixelBytes = bits / 8;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const std::string_view data = mainSurface(bytes, kDdsDataOffset, count * pixelBytes);
    PreparedTexture prepared;
    prepared.picture.width = width;
    prepared.picture.height = height;
    prepared.picture.pixels.resize(count * 4);
    std::uint8_t* out = prepared.picture.pixels.data();
    for (std::size_t i = 0; i < count; ++i, out += 4) {
        const std::uint32_t pixel =
            pixelBytes == 1 ? static_cast<std::uint8_t>(data[i]) : get16(data, 2 * i);
        const std::uint8_t grey = greyMask != 0 ? channel(pixel, greyMask) : 0;
        out[0] = out[1] = out[2] = grey;
        out[3] = alphaMask != 0 ? channel(pixel, alphaMask) : 255;
    }
    return prepared;
}

PreparedTexture prepareDx10(std::string bytes, std::uint32_t width, std::uint32_t height) {
    if (bytes.size() < kDx10DataOffset) {
        throw TextureError({"EndsInDx10Header", {}});
    }
    const std::uint32_t dxgi = get32(bytes, kDxgiFormat);
    const auto* format = std::find_if(kDx10Formats.begin(), kDx10Formats.end(),
                                      [&](const Dx10Format& f) { return f.dxgi == dxgi; });
    if (format == kDx10Formats.end()) {
        throw TextureError({"Dx10Format", {std::to_string(dxgi)}});
    }
    if (format->route == Dx10Route::Own) {
        return decodedHere(format->own, bytes, kDx10DataOffset, width, height);
    }
    const std::size_t size = format->route == Dx10Route::FourCC
                                 ? surfaceBytes(format->blockBytes, width, height)
                                 : static_cast<std::size_t>(width) * height * 4;
    PreparedTexture prepared = forLibrary(std::move(bytes), kDx10DataOffset, size);
    if (format->route == Dx10Route::FourCC) {
        setFourCC(prepared.libraryBytes, format->fourCC);
    } else {
        setBgra(prepared.libraryBytes, width);
        if (format->route == Dx10Route::Rgba) {
            swapRedAndBlue(prepared.libraryBytes, kDdsDataOffset);
        }
    }
    return prepared;
}

// The block format of an old-style FourCC this program decodes itself.
std::optional<BlockFormat> ownBlockFormat(std::string_view fourCC) {
    if (fourCC == "ATI1" || fourCC == "BC4U") {
        return BlockFormat::Bc4;
    }
    if (fourCC == "BC4S") {
        return BlockFormat::Bc4Signed;
    }
    if (fourCC == "ATI2" || fourCC == "BC5U") {
        return BlockFormat::Bc5;
    }
    if (fourCC == "BC5S") {
        return BlockFormat::Bc5Signed;
    }
    return std::nullopt;
}

// The size of the main picture of an old-style file the library reads; nothing for
// layouts this program does not know (the library judges them).
std::optional<std::size_t> librarySurfaceSize(std::string_view bytes, std::uint32_t width,
                                              std::uint32_t height) {
    const std::uint32_t flags = get32(bytes, kFormatFlags);
    if ((flags & kHasFourCC) != 0) {
        const std::string_view fourCC = bytes.substr(kFourCC, 4);
        if (fourCC == "DXT1") {
            return surfaceBytes(8, width, height);
        }
        if (fourCC == "DXT2" || fourCC == "DXT3" || fourCC == "DXT4" || fourCC == "DXT5") {
            return surfaceBytes(16, width, height);
        }
        return std::nullopt;
    }
    const std::uint32_t bits = get32(bytes, kBitCount);
    if ((flags & (kRgb | kLuminance | kAlphaOnly)) != 0 &&
        (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        return static_cast<std::size_t>(width) * height * (bits / 8);
    }
    return std::nullopt;
}

PreparedTexture prepareDds(std::string bytes) {
    const std::string_view view(bytes);
    if (view.size() < kDdsDataOffset || view.substr(0, 4) != kDdsMagic) {
        throw TextureError({"NotDds", {}});
    }
    const std::uint32_t width = get32(view, kWidth);
    const std::uint32_t height = get32(view, kHeight);
    checkSize(width, height);
    const std::uint32_t flags = get32(view, kFormatFlags);
    const std::string_view fourCC = view.substr(kFourCC, 4);
    if ((flags & kHasFourCC) != 0 && fourCC == "DX10") {
        return prepareDx10(std::move(bytes), width, height);
    }
    if ((flags & kHasFourCC) != 0) {
        if (const auto own = ownBlockFormat(fourCC)) {
            return decodedHere(*own, view, kDdsDataOffset, width, height);
        }
    }
    if (auto decoded = decodedGreyOrAlpha(view, width, height)) {
        return std::move(*decoded);
    }
    if (const auto size = librarySurfaceSize(view, width, height)) {
        const bool rgbaOrder = (flags & kRgb) != 0 && get32(view, kBitCount) == 32 &&
                               get32(view, kRedMask) == 0x000000FF &&
                               get32(view, kBlueMask) == 0x00FF0000;
        // X8B8G8R8: the fourth byte is unused, not alpha.
        const bool alpha = (flags & kHasAlpha) != 0 && get32(view, kAlphaMask) != 0;
        PreparedTexture prepared = forLibrary(std::move(bytes), kDdsDataOffset, *size);
        if (rgbaOrder) {
            // The library takes 32-bit pixels as blue, green, red, alpha whatever the
            // masks say.
            setBgra(prepared.libraryBytes, width);
            swapRedAndBlue(prepared.libraryBytes, kDdsDataOffset);
            if (!alpha) {
                makeOpaque(prepared.libraryBytes, kDdsDataOffset);
            }
        }
        return prepared;
    }
    PreparedTexture prepared;
    prepared.libraryFormat = "DDS";
    prepared.libraryBytes = std::move(bytes);
    return prepared;
}

PreparedTexture prepareTga(std::string bytes) {
    constexpr std::size_t kTgaHeader = 18;
    if (bytes.size() < kTgaHeader) {
        throw TextureError({"TgaTooShort", {}});
    }
    checkSize(get16(bytes, 12), get16(bytes, 14));
    PreparedTexture prepared;
    prepared.libraryFormat = "TGA";
    prepared.libraryBytes = std::move(bytes);
    return prepared;
}

} // namespace

std::string pictureReasonText(const PictureReason& reason, std::string_view language) {
    auto text = texts::lookup("PictureMessages", language, reason.key, texts::What::Caption);
    if (!text) {
        text = texts::lookup("PictureMessages", "ENG", reason.key, texts::What::Caption);
    }
    if (!text) {
        return reason.key;
    }
    // "%1" ... "%9" stand for the values, in one pass: a value is never read again.
    std::string out;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '%' && i + 1 < text->size() && (*text)[i + 1] >= '1' && (*text)[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>((*text)[i + 1] - '1');
            if (n < reason.values.size()) {
                out += reason.values[n];
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

TextureError::TextureError(PictureReason reason)
    : std::runtime_error(pictureReasonText(reason, "ENG")), reason_(std::move(reason)) {}

PreparedTexture prepareTexture(TextureFormat format, std::string bytes) {
    return format == TextureFormat::Dds ? prepareDds(std::move(bytes))
                                        : prepareTga(std::move(bytes));
}

} // namespace tallyvane
