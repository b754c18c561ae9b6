// Feeds arbitrary bytes to the texture preparation (as a DDS and as a TGA file) and to
// the block decoders. A TextureError is the expected answer to a bad file; a decoded
// picture must hold exactly its pixels.
#include "core/pictures/blockdecode.h"
#include "core/pictures/texture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void prepare(tallyvane::TextureFormat format, const std::uint8_t* data, std::size_t size) {
    try {
        const tallyvane::PreparedTexture prepared = tallyvane::prepareTexture(
            format, std::string(reinterpret_cast<const char*>(data), size));
        if (prepared.decoded()) {
            const auto& picture = prepared.picture;
            if (picture.width == 0 || picture.height == 0 ||
                picture.width > tallyvane::kLargestTextureSide ||
                picture.height > tallyvane::kLargestTextureSide ||
                picture.pixels.size() != std::size_t{picture.width} * picture.height * 4) {
                __builtin_trap();
            }
        } else if (prepared.libraryBytes.size() > size + 256) {
            __builtin_trap(); // the library gets the file's own bytes, cut, with a header
        }
    } catch (const tallyvane::TextureError&) {
    }
}

// First byte: format; next two: width and height (1 ... 64); the rest: block data.
void decodeSurface(const std::uint8_t* data, std::size_t size) {
    using tallyvane::BlockFormat;
    if (size < 3) {
        return;
    }
    constexpr BlockFormat kFormats[] = {BlockFormat::Bc4, BlockFormat::Bc4Signed, BlockFormat::Bc5,
                                        BlockFormat::Bc5Signed, BlockFormat::Bc7};
    const BlockFormat format = kFormats[data[0] % 5];
    const std::uint32_t width = data[1] % 64 + 1;
    const std::uint32_t height = data[2] % 64 + 1;
    data += 3;
    size -= 3;
    if (size >= 16) {
        std::uint8_t values[16];
        tallyvane::decodeBc4Block(data, (data[0] & 1) != 0, values);
        std::uint8_t rgba[64];
        tallyvane::decodeBc7Block(data, rgba);
    }
    const std::size_t need = tallyvane::surfaceBytes(format, width, height);
    if (size < need) {
        return;
    }
    std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4);
    tallyvane::decodeBlocks(format, data, width, height, rgba.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepare(tallyvane::TextureFormat::Dds, data, size);
    prepare(tallyvane::TextureFormat::Tga, data, size);
    decodeSurface(data, size);
    return 0;
}
