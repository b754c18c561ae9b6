#include "platform/files.h"

#include "platform/replacefile.h"

#include <algorithm>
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
    // Read straight into the result, sized by the file (which may still change meanwhile).
    std::error_code ec;
    const auto expected = std::filesystem::file_size(path, ec);
    std::string bytes;
    std::size_t have = 0;
    std::size_t room = ec ? 65536 : static_cast<std::size_t>(expected) + 1;
    for (;;) {
        bytes.resize(have + room);
        in.read(bytes.data() + have, static_cast<std::streamsize>(room));
        have += static_cast<std::size_t>(in.gcount());
        if (!in) {
            break;
        }
        room = std::max<std::size_t>(65536, have);
    }
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    return replaceFileContents(path, bytes);
}

bool canWriteFile(const std::filesystem::path& file) {
    return canReplaceFile(file);
}

std::string lastErrorText() {
    return std::strerror(errno);
}

} // namespace tallyvane::platform
