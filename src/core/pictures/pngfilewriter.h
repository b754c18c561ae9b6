// PNG files of 8-bit RGBA pictures, written with fast compression: the preview file that
// TGA and DDS textures are converted into.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tallyvane {

namespace platform {
class ReplacementFile;
}

class PngFileWriter {
public:
    PngFileWriter();
    ~PngFileWriter();
    PngFileWriter(PngFileWriter&&) noexcept;
    PngFileWriter& operator=(PngFileWriter&&) noexcept;

    // Starts replacing the file: a temporary file is made beside it at once, so a place
    // that cannot be written shows here. False when it cannot be written.
    bool open(const std::filesystem::path& file);
    bool isOpen() const;

    // Writes the picture (rows of width R, G, B, A bytes, `stride` bytes apart, from the
    // top); the complete picture then takes the file's place. False when writing fails
    // or `cancel` becomes true first; the file then holds what it held before.
    bool write(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
               std::size_t stride, const std::atomic<bool>* cancel = nullptr);

private:
    std::unique_ptr<platform::ReplacementFile> out_;
};

} // namespace tallyvane
