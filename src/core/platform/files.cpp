/*
 * Converts between UTF-8 text and path objects by taking the bytes as char8_t, and hands
 * whole-file writes and write checks to the replace functions.
 */
#include "core/platform/files.h"

#include "core/platform/replacefile.h"

namespace tallyvane::platform {

std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

// The char8_t bytes are copied back unchanged into a std::string.
std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    return replaceFileContents(path, bytes);
}

bool canWriteFile(const std::filesystem::path& file) {
    return canReplaceFile(file);
}

} // namespace tallyvane::platform
