// Feeds arbitrary texts to the mapping of a Wine prefix's drive paths onto this
// machine, over a small prefix made once, and arbitrary bytes to the Wine registry
// reader with that mapping. A drive path must stay inside its drive.
#include "core/platform/regfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Prefix {
    fs::path path;
    std::string driveC;
    Prefix() {
        path = fs::temp_directory_path() / ("tallyvane-winepath-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path / "drive_c" / "Games" / "KVZ17" / "Resourcen");
        fs::create_directories(path / "drive_c" / "Program Files");
        fs::create_directories(path / "dosdevices");
        fs::create_directory_symlink("../drive_c", path / "dosdevices" / "c:");
        driveC = fs::weakly_canonical(path / "drive_c").string();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(instance().path, ec);
        });
    }
    static Prefix& instance() {
        static Prefix prefix;
        return prefix;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallyvane::platform;
    const Prefix& prefix = Prefix::instance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string mapped = wineToHostPath(prefix.path, text);
    if ((text.starts_with("C:\\") || text.starts_with("c:\\")) &&
        (!mapped.starts_with(prefix.driveC) ||
         fs::path(mapped).lexically_normal().string().rfind(prefix.driveC, 0) != 0)) {
        __builtin_trap(); // a path of drive C: left the drive
    }

    RegistryData reg;
    reg.addWineFile(text, RootKey::LocalMachine,
                    [&prefix](const std::string& p) { return wineToHostPath(prefix.path, p); });
    if (auto key =
            reg.open(RootKey::LocalMachine, "\\Software\\Varnel\\KVZ 17.00\\KVZR", kKeyRead)) {
        (void)key->readText("Directory");
    }
    return 0;
}
