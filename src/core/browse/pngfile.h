// PNG files of 8-bit RGBA pictures, written with fast compression: the preview file that
// TGA and DDS textures are converted into.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace tallyvane {

class PngFileWriter {
public:
    // Creates the file, or empties an existing one. False when it cannot be written.
    bool open(const std::filesystem::path& file);
    bool isOpen() const { return out_.is_open(); }

    // Writes the picture (rows of width R, G, B, A bytes, `stride` bytes apart, from the
    // top) and closes the file. False when writing fails or `cancel` becomes true first;
    // the file then holds an incomplete picture.
    bool write(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
               std::size_t stride, const std::atomic<bool>* cancel = nullptr);

private:
    std::ofstream out_;
};

} // namespace tallyvane
