// Getting TGA and DDS files ready for the imaging library: the header checks, the DX10
// header rewritten to the old layout, only the main picture kept, and the block formats
// the library cannot read decoded here.
#include "core/pictures/texture.h"

#include "support/pictures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tallyvane;
using test::DdsLayout;

namespace {

// Reads four bytes at the given offset as a 32-bit value in the host's byte order; DDS header
// fields are little-endian, so the checks assume a little-endian host.
std::uint32_t field(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // memcpy avoids a misaligned read, since the offset need not be a multiple of four.
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The message of the TextureError the bytes give, or "" when they are accepted.
std::string refusal(TextureFormat format, const std::string& bytes) {
    try {
        prepareTexture(format, bytes);
        // The prepared result is discarded; only whether preparation throws matters here.
        return "";
    } catch (const TextureError& e) {
        return e.what();
    }
}

} // namespace

// Each case's bytes must be refused with a message containing the given words; accepted bytes give
// an empty message, which contains none of them and so fails the case.
TEST(TexturePreparation, RefusesBrokenHeadersBeforeAllocating) {
    // Sixteen bytes are one 4 x 4 block of DXT5 or BC7, too few for the 8 x 8 and 8 x 4 pictures,
    // which need four blocks (64 bytes) and two blocks (32 bytes).
    const std::string blocks16(16, '\0');
    // The TGA height is the little-endian 16-bit field at offset 14; writing the bytes 0x01 0x41
    // there makes 0x4101, that is 1 + 65 x 256 = 16641 rows, over the 16384 limit.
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
        // The words are searched for inside the message rather than matched whole, so wording
        // around the numbers may change.
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    }
}

// Each DXGI number is paired with the FourCC the rewritten header must carry and the byte size of
// one 4 x 4 block in that format.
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
        // decoded() false means the bytes go on to the library instead of being turned into a
        // picture here.
        ASSERT_FALSE(prepared.decoded()) << c.dxgi;
        // The library is told the rewritten bytes are DDS.
        EXPECT_EQ(prepared.libraryFormat, "DDS");
        const std::string& out = prepared.libraryBytes;
        // 128 header bytes plus one block: the DX10 extension header and the second mip level are
        // both dropped.
        ASSERT_EQ(out.size(), 128 + c.blockBytes) << c.dxgi;
        EXPECT_EQ(out.substr(84, 4), c.fourCC) << c.dxgi;
        EXPECT_EQ(field(out, 80), 0x4u); // FourCC pixel format
        EXPECT_EQ(field(out, 28), 0u);   // no mip levels
        // The 0x20000 bit of the header flags at offset 8 is cleared along with the mip count.
        EXPECT_EQ(field(out, 8) & 0x20000, 0u);
        // The kept block is the first one, copied unchanged.
        EXPECT_EQ(out.substr(128), blocks.substr(0, c.blockBytes));
    }
}

// Three inputs with different channel orders must all come out in one order; a 3 x 2 picture at
// four bytes a pixel gives 24 bytes after the 128-byte header.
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
        // Offset 92 holds the red mask and 100 the blue mask, so red in the third byte and blue in
        // the first confirm the blue-green-red-alpha order.
        EXPECT_EQ(field(prepared.libraryBytes, 92), 0x00FF0000u) << c.name;
        EXPECT_EQ(field(prepared.libraryBytes, 100), 0x000000FFu) << c.name;
        // The pixel bytes must match what bgraBytes gives for the same picture, whatever order the
        // input used.
        EXPECT_EQ(prepared.libraryBytes.substr(128), test::bgraBytes(picture)) << c.name;
    }
}

// Each 4 x 4 face has levels of 4, 2 and 1 pixels, one block each, so six faces hold 18 blocks:
// face0 is the first 8 bytes and the other 17 blocks follow.
TEST(TexturePreparation, OnlyTheMainPictureOfAnOldFileGoesToTheLibrary) {
    // A cube map of six 4 x 4 DXT1 faces with three mip levels each.
    const std::string face0(8, '\x11');
    const std::string file = test::ddsBytes({.fourCC = "DXT1", .mipLevels = 3, .cube = true},
                                            face0 + std::string(8 * 17, '\x22'));
    const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, file);
    // Only the first block of the first face remains after the header.
    EXPECT_EQ(prepared.libraryBytes.size(), 128u + 8);
    EXPECT_EQ(prepared.libraryBytes.substr(128), face0);
    // The cube-map bits at offset 112 are cleared and the field at 108 keeps only 0x1000, so the
    // library sees a single plain picture.
    EXPECT_EQ(field(prepared.libraryBytes, 112), 0u); // no cube-map faces
    EXPECT_EQ(field(prepared.libraryBytes, 108), 0x1000u);
    // A format the program does not size goes to the library whole.
    const std::string odd = test::ddsBytes({.fourCC = "ABCD"}, "data");
    // An unknown FourCC gives no block size to cut at, so the bytes are passed on unchanged rather
    // than refused.
    EXPECT_EQ(prepareTexture(TextureFormat::Dds, odd).libraryBytes, odd);
}

TEST(TexturePreparation, BlockFormatsTheLibraryCannotReadAreDecodedHere) {
    // One BC4 block of value 200 and one BC5 block of red 10, green 250.
    const std::string bc4("\xC8\xC8\0\0\0\0\0\0", 8);
    const std::string bc5 =
        std::string("\x0A\x0A\0\0\0\0\0\0", 8) + std::string("\xFA\xFA\0\0\0\0\0\0", 8);
    // BC4 gives grey with full alpha, BC5 red and green with blue 0, and a BC7 block of all-zero
    // bytes sets no mode bit, which the format decodes as transparent black.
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
    // Each file holds one 4 x 4 block, so the picture is 4 pixels wide with 16 four-byte pixels,
    // 64 bytes; pixel (3, 3), the last one, is checked.
    for (const auto& c : cases) {
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, c.file);
        ASSERT_TRUE(prepared.decoded()) << c.name;
        EXPECT_EQ(prepared.picture.width, 4u);
        EXPECT_EQ(prepared.picture.pixels.size(), 64u);
        EXPECT_EQ(test::pixelAt(prepared.picture, 3, 3), c.pixel) << c.name;
    }
}

TEST(TexturePreparation, TgaGoesToTheLibraryAsItIs) {
    // The library reads TGA itself, so the prepared bytes must equal the built file byte for byte.
    const std::string file = test::tgaBytes(test::rampPicture(5, 3), 24, true);
    const PreparedTexture prepared = prepareTexture(TextureFormat::Tga, file);
    EXPECT_EQ(prepared.libraryFormat, "TGA");
    EXPECT_EQ(prepared.libraryBytes, file);
}

TEST(TexturePreparation, RedFirstPixelsWithoutAlphaAreOpaque) {
    // X8B8G8R8: the fourth byte is unused and may hold anything; A8B8G8R8 keeps it.
    const RgbaPicture picture = test::rampPicture(3, 2);
    // Every fourth byte gets 0 or 0x42 by its offset: 3 and 15 are multiples of three and get 0, 7
    // and 11 get 0x42, so a copied-through byte cannot look like 255.
    std::string unused = test::rgbaBytes(picture);
    for (std::size_t i = 3; i < unused.size(); i += 4) {
        unused[i] = static_cast<char>(i % 3 == 0 ? 0 : 0x42);
    }
    const struct {
        const char* name;
        std::uint32_t alphaMask;
        bool opaque;
    } cases[] = {{"X8B8G8R8", 0, true}, {"A8B8G8R8", 0xFF000000, false}};
    for (const auto& c : cases) {
        const std::string file =
            test::ddsBytes({.width = 3,
                            .height = 2,
                            .fourCC = "",
                            .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, c.alphaMask}},
                           unused);
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, file);
        ASSERT_EQ(prepared.libraryBytes.size(), 128u + 24) << c.name;
        const std::string pixels = prepared.libraryBytes.substr(128);
        // Output pixels take blue from input byte 2 and red from input byte 0, the swap into
        // blue-green-red-alpha order.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            EXPECT_EQ(pixels[i], unused[i + 2]) << c.name << ": blue first";
            EXPECT_EQ(pixels[i + 2], unused[i]) << c.name << ": red third";
            EXPECT_EQ(static_cast<std::uint8_t>(pixels[i + 3]),
                      c.opaque ? 0xFF : static_cast<std::uint8_t>(unused[i + 3]))
                << c.name << " pixel " << i / 4;
        }
    }
}

TEST(TexturePreparation, LuminanceAndAlphaLayoutsAreDecodedHere) {
    // The pixel-format flag values used to build the files below.
    constexpr std::uint32_t kLuminance = 0x20000;
    constexpr std::uint32_t kAlpha = 0x1;
    constexpr std::uint32_t kAlphaOnly = 0x2;
    using Pixel = std::array<std::uint8_t, 4>;
    // Masks take bits from the little-endian pixel value and widen them to 8 bits: in A4L4 the
    // byte 0x3F gives grey 0xF, scaled to 255, and alpha 0x3, scaled by 17 to 51; in A8L8 the
    // bytes 50 80 make 0x8050, grey 0x50 and alpha 0x80.
    const struct {
        const char* name;
        std::uint32_t flags;
        std::uint32_t bits;
        std::uint32_t greyMask;
        std::uint32_t alphaMask;
        std::string data; // two pixels
        Pixel first;
        Pixel second;
    } cases[] = {
        {"L8",
         kLuminance,
         8,
         0xFF,
         0,
         std::string("\x00\xA0", 2),
         {0, 0, 0, 255},
         {160, 160, 160, 255}},
        {"L16",
         kLuminance,
         16,
         0xFFFF,
         0,
         std::string("\x00\x00\xFF\xFF", 4),
         {0, 0, 0, 255},
         {255, 255, 255, 255}},
        {"A8L8",
         kLuminance | kAlpha,
         16,
         0x00FF,
         0xFF00,
         std::string("\x50\x80\xFF\x00", 4),
         {0x50, 0x50, 0x50, 0x80},
         {255, 255, 255, 0}},
        {"L8A8",
         kLuminance | kAlpha,
         16,
         0xFF00,
         0x00FF,
         std::string("\x50\x80\xFF\x00", 4),
         {0x80, 0x80, 0x80, 0x50},
         {0, 0, 0, 255}},
        {"A4L4",
         kLuminance | kAlpha,
         8,
         0x0F,
         0xF0,
         "\xF0\x3F",
         {0, 0, 0, 255},
         {255, 255, 255, 51}},
        {"A8", kAlphaOnly, 8, 0, 0xFF, std::string("\x00\x99", 2), {0, 0, 0, 0}, {0, 0, 0, 0x99}},
        {"L8 with an alpha mask but no alpha flag",
         kLuminance,
         8,
         0x0F,
         0xF0,
         "\xF0\x3F",
         {0, 0, 0, 255},
         {255, 255, 255, 255}},
    };
    // The last case keeps the A4L4 masks but drops the alpha flag, so its alpha mask is ignored
    // and both pixels are opaque.
    for (const auto& c : cases) {
        const std::string file = test::ddsBytes({.width = 2,
                                                 .height = 1,
                                                 .fourCC = "",
                                                 .bitCount = c.bits,
                                                 .masks = {c.greyMask, 0, 0, c.alphaMask},
                                                 .pixelFlags = c.flags},
                                                c.data);
        const PreparedTexture prepared = prepareTexture(TextureFormat::Dds, file);
        ASSERT_TRUE(prepared.decoded()) << c.name;
        ASSERT_EQ(prepared.picture.width, 2u);
        ASSERT_EQ(prepared.picture.height, 1u);
        EXPECT_EQ(test::pixelAt(prepared.picture, 0, 0), c.first) << c.name;
        EXPECT_EQ(test::pixelAt(prepared.picture, 1, 0), c.second) << c.name;
        // Dropping the last byte must make every layout fail with the ends-before message, so the
        // size check holds for 8 and 16 bits alike.
        EXPECT_NE(refusal(TextureFormat::Dds, file.substr(0, file.size() - 1)).find("ends before"),
                  std::string::npos)
            << c.name;
    }
    // A luminance layout without a luminance mask is left to the library.
    const std::string noMask = test::ddsBytes({.width = 2,
                                               .height = 1,
                                               .fourCC = "",
                                               .bitCount = 8,
                                               .masks = {0, 0, 0, 0},
                                               .pixelFlags = kLuminance},
                                              "ab");
    // With no luminance mask there are no grey bits to read, so the file is not decoded here.
    EXPECT_FALSE(prepareTexture(TextureFormat::Dds, noMask).decoded());
}

// The error carries a reason that is turned into text for a language afterwards; an unknown code
// such as XYZ gives English.
TEST(TexturePreparation, ReasonsInEveryLanguage) {
    const std::string cut = test::ddsBytes({.width = 8, .height = 8, .fourCC = "DXT5"}, "");
    const std::string huge = test::ddsBytes({.width = 16385, .height = 4, .fourCC = "DXT5"}, "");
    const struct {
        std::string file;
        const char* language;
        const char* says;
    } cases[] = {
        {cut, "ENG", "The file ends before its picture is complete."},
        {cut, "GER", "Die Datei endet, bevor ihr Bild vollständig ist."},
        {cut, "FRA", "Le fichier se termine avant que son image soit complète."},
        {cut, "XYZ", "The file ends before its picture is complete."},
        {huge, "GER", "Laut Dateikopf hat das Bild 16385 x 4 Pixel, mehr als 16384 x 16384."},
        {huge, "FRA", "Selon son en-tête, l'image a 16385 x 4 pixels, plus que 16384 x 16384."},
    };
    for (const auto& c : cases) {
        try {
            prepareTexture(TextureFormat::Dds, c.file);
            ADD_FAILURE() << "accepted";
        } catch (const TextureError& e) {
            // The thrown reason keeps its numbers, which appear in the German and French texts as
            // given.
            EXPECT_EQ(pictureReasonText(e.reason(), c.language), c.says);
        }
    }
    // Every reason has its own text in each language; a value is put in once, as it is.
    for (const char* key : {"NoPixels", "TooLarge", "EndsEarly", "EndsInDx10Header", "Dx10Format",
                            "NotDds", "TgaTooShort", "CannotRead", "PictureTooLarge", "NotDecoded",
                            "LibraryRefused", "NoMemory", "UnknownKind"}) {
        // Each reason gets the same three arguments, the first of them a literal %2.
        const PictureReason reason{key, {"%2", "7", "9"}};
        const std::string english = pictureReasonText(reason, "ENG");
        // English must differ from the key, and German and French from English, so none is an
        // untranslated copy.
        EXPECT_NE(english, key);
        EXPECT_NE(pictureReasonText(reason, "GER"), english) << key;
        EXPECT_NE(pictureReasonText(reason, "FRA"), english) << key;
        EXPECT_EQ(english.find("%1"), std::string::npos) << key;
    }
    // The value %1 denied is put into the German text unchanged; the %1 inside it is not replaced
    // again.
    EXPECT_EQ(pictureReasonText({"CannotRead", {"%1 denied"}}, "GER"),
              "Die Datei kann nicht gelesen werden: %1 denied.");
}
