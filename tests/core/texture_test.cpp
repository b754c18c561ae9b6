// Getting TGA and DDS files ready for the imaging library: the header checks, the DX10
// header rewritten to the old layout, only the main picture kept, and the block formats
// the library cannot read decoded here.
#include "browse/texture.h"

#include "support/pictures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tallyvane;
using test::DdsLayout;

namespace {

std::uint32_t field(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The message of the TextureError the bytes give, or "" when they are accepted.
std::string refusal(TextureFormat format, const std::string& bytes) {
    try {
        prepareTexture(format, bytes);
        return "";
    } catch (const TextureError& e) {
        return e.what();
    }
}

} // namespace

TEST(TexturePreparation, RefusesBrokenHeadersBeforeAllocating) {
    const std::string blocks16(16, '\0');
    const struct {
        const char* name;
        TextureFormat format;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty DDS", TextureFormat::Dds, "", "DDS header"},
        {"not a DDS", TextureFormat::Dds, std::string(200, 'x'), "DDS header"},
        {"header cut short", TextureFormat::Dds,
         test::ddsBytes({.fourCC = "DXT1"}, "").substr(0, 100), "DDS header"},
        {"too wide", TextureFormat::Dds,
         test::ddsBytes({.width = 16385, .height = 4, .fourCC = "DXT5"}, ""),
         "16385 x 4 pixels, more than 16384 x 16384"},
        {"far too large", TextureFormat::Dds,
         test::ddsBytes({.width = 100000, .height = 100000, .fourCC = "DX10", .dxgiFormat = 98},
                        ""),
         "100000 x 100000"},
        {"no pixels", TextureFormat::Dds, test::ddsBytes({.width = 0, .fourCC = "DXT1"}, ""),
         "no pixels"},
        {"blocks missing", TextureFormat::Dds,
         test::ddsBytes({.width = 8, .height = 8, .fourCC = "DXT5"}, blocks16), "ends before"},
        {"BC7 blocks missing", TextureFormat::Dds,
         test::ddsBytes({.width = 8, .height = 4, .fourCC = "DX10", .dxgiFormat = 98}, blocks16),
         "ends before"},
        {"DX10 header cut short", TextureFormat::Dds,
         test::ddsBytes({.fourCC = "DX10", .dxgiFormat = 71}, "").substr(0, 140), "DX10 header"},
        {"float pixels", TextureFormat::Dds,
         test::ddsBytes({.fourCC = "DX10", .dxgiFormat = 2}, std::string(256, '\0')),
         "DX10 pixel format 2 cannot be shown"},
        {"TGA too short", TextureFormat::Tga, std::string(10, '\0'), "too short"},
        {"TGA too tall", TextureFormat::Tga,
         test::tgaBytes(test::plainPicture(1, 1, {0, 0, 0, 0})).replace(14, 2, "\x01\x41"),
         "1 x 16641 pixels"},
    };
    for (const auto& c : cases) {
        const std::string message = refusal(c.format, c.bytes);
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    }
}

TEST(TexturePreparation, Dx10FormatsTheLibraryKnowsGetTheOldHeader) {
    const std::string blocks(16, '\x5A');
    const struct {
        std::uint32_t dxgi;
        const char* fourCC;
        std::size_t blockBytes;
    } cases[] = {
        {71, "DXT1", 8},  {72, "DXT1", 8},  {74, "DXT3", 16},
        {75, "DXT3", 16}, {77, "DXT5", 16}, {78, "DXT5", 16},
    };
    for (const auto& c : cases) {
        // Two mip levels; only the first stays.
        const std::string file =
            test::ddsBytes({.fourCC = "DX10", .dxgiFormat = c.dxgi, .mipLevels = 2},
                           blocks.substr(0, c.blockBytes) + blocks.substr(0, c.blockBytes));
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, file);
        ASSERT_FALSE(prepared.decoded()) << c.dxgi;
        EXPECT_EQ(prepared.libraryFormat, "DDS");
        const std::string& out = prepared.libraryBytes;
        ASSERT_EQ(out.size(), 128 + c.blockBytes) << c.dxgi;
        EXPECT_EQ(out.substr(84, 4), c.fourCC) << c.dxgi;
        EXPECT_EQ(field(out, 80), 0x4u); // FourCC pixel format
        EXPECT_EQ(field(out, 28), 0u);   // no mip levels
        EXPECT_EQ(field(out, 8) & 0x20000, 0u);
        EXPECT_EQ(out.substr(128), blocks.substr(0, c.blockBytes));
    }
}

TEST(TexturePreparation, ThirtyTwoBitPixelsEndUpBlueGreenRedAlpha) {
    const RgbaPicture picture = test::rampPicture(3, 2);
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"DX10 B8G8R8A8",
         test::ddsBytes({.width = 3, .height = 2, .fourCC = "DX10", .dxgiFormat = 87},
                        test::bgraBytes(picture))},
        {"DX10 R8G8B8A8",
         test::ddsBytes({.width = 3, .height = 2, .fourCC = "DX10", .dxgiFormat = 28},
                        test::rgbaBytes(picture))},
        {"old header, red first",
         test::ddsBytes({.width = 3,
                         .height = 2,
                         .fourCC = "",
                         .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}},
                        test::rgbaBytes(picture))},
    };
    for (const auto& c : cases) {
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, c.file);
        ASSERT_EQ(prepared.libraryBytes.size(), 128u + 24) << c.name;
        EXPECT_EQ(field(prepared.libraryBytes, 92), 0x00FF0000u) << c.name;
        EXPECT_EQ(field(prepared.libraryBytes, 100), 0x000000FFu) << c.name;
        EXPECT_EQ(prepared.libraryBytes.substr(128), test::bgraBytes(picture)) << c.name;
    }
}

TEST(TexturePreparation, OnlyTheMainPictureOfAnOldFileGoesToTheLibrary) {
    // A cube map of six 4 x 4 DXT1 faces with three mip levels each.
    const std::string face0(8, '\x11');
    const std::string file = test::ddsBytes({.fourCC = "DXT1", .mipLevels = 3, .cube = true},
                                            face0 + std::string(8 * 17, '\x22'));
    const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, file);
    EXPECT_EQ(prepared.libraryBytes.size(), 128u + 8);
    EXPECT_EQ(prepared.libraryBytes.substr(128), face0);
    EXPECT_EQ(field(prepared.libraryBytes, 112), 0u); // no cube-map faces
    EXPECT_EQ(field(prepared.libraryBytes, 108), 0x1000u);
    // A format the program does not size goes to the library whole.
    const std::string odd = test::ddsBytes({.fourCC = "ABCD"}, "data");
    EXPECT_EQ(prepareTexture(TextureFormat::Dds, odd).libraryBytes, odd);
}

TEST(TexturePreparation, BlockFormatsTheLibraryCannotReadAreDecodedHere) {
    // One BC4 block of value 200 and one BC5 block of red 10, green 250.
    const std::string bc4("\xC8\xC8\0\0\0\0\0\0", 8);
    const std::string bc5 =
        std::string("\x0A\x0A\0\0\0\0\0\0", 8) + std::string("\xFA\xFA\0\0\0\0\0\0", 8);
    const struct {
        const char* name;
        std::string file;
        std::array<std::uint8_t, 4> pixel;
    } cases[] = {
        {"ATI1", test::ddsBytes({.fourCC = "ATI1"}, bc4), {200, 200, 200, 255}},
        {"BC4U", test::ddsBytes({.fourCC = "BC4U"}, bc4), {200, 200, 200, 255}},
        {"DX10 BC4",
         test::ddsBytes({.fourCC = "DX10", .dxgiFormat = 80}, bc4),
         {200, 200, 200, 255}},
        {"ATI2", test::ddsBytes({.fourCC = "ATI2"}, bc5), {10, 250, 0, 255}},
        {"DX10 BC5", test::ddsBytes({.fourCC = "DX10", .dxgiFormat = 83}, bc5), {10, 250, 0, 255}},
        {"DX10 BC7 reserved",
         test::ddsBytes({.fourCC = "DX10", .dxgiFormat = 98}, std::string(16, '\0')),
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, c.file);
        ASSERT_TRUE(prepared.decoded()) << c.name;
        EXPECT_EQ(prepared.picture.width, 4u);
        EXPECT_EQ(prepared.picture.pixels.size(), 64u);
        EXPECT_EQ(test::pixelAt(prepared.picture, 3, 3), c.pixel) << c.name;
    }
}

TEST(TexturePreparation, TgaGoesToTheLibraryAsItIs) {
    const std::string file = test::tgaBytes(test::rampPicture(5, 3), 24, true);
    const PreparedTexture prepared = prepareTexture(TextureFormat::Tga, file);
    EXPECT_EQ(prepared.libraryFormat, "TGA");
    EXPECT_EQ(prepared.libraryBytes, file);
}
