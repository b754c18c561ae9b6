#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tallyvane::platform {

std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

bool canWriteFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            return false;
        }
        // Appending without writing changes neither the contents nor the time stamps.
        const std::ofstream probe(file, std::ios::binary | std::ios::app);
        return static_cast<bool>(probe);
    }
    {
        const std::ofstream probe(file, std::ios::binary | std::ios::app);
        if (!probe) {
            return false;
        }
    }
    std::filesystem::remove(file, ec);
    return true;
}

std::string lastErrorText() {
    return std::strerror(errno);
}

} // namespace tallyvane::platform
