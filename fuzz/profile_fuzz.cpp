// Feeds arbitrary bytes to the profile reader and writer.
#include "core/platform/profile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace tallyvane::platform;
    (void)profileLookup(bytes, "User", "Language");
    (void)profileLookup(bytes, "FileInfo", "Icon", 16);
    const std::string written = profileAssign(bytes, "User", "UseHints", "0");
    // Writing a key must make it readable, whatever surrounded it.
    if (profileLookup(written, "User", "UseHints") != "0") {
        __builtin_trap();
    }
    return 0;
}
