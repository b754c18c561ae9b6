// Feeds arbitrary bytes to both registry-file readers.
#include "core/platform/regfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace tallyvane::platform;
    // One registry gets both readings of the same bytes, so the Wine reader runs on top of
    // whatever the plain reader left.
    RegistryData reg;
    reg.addRegFile(bytes);
    // The mapping returns each path unchanged, so no host folder is consulted.
    reg.addWineFile(bytes, RootKey::LocalMachine, [](const std::string& p) { return p; });
    // A found value is only read, never checked.
    if (auto key = reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR",
                            kKeyAllAccess | kKeyWow64_64Key)) {
        (void)key->readText("Directory");
    }
    return 0;
}
