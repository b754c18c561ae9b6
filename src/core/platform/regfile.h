// An in-memory registry read from files: Registry Editor exports (REGEDIT4 and
// "Windows Registry Editor Version 5.00", UTF-8 or UTF-16LE with a byte-order mark)
// and Wine's own registry files (system.reg, user.reg). Used on platforms without a
// registry, and by the tests.
#pragma once

#include "core/platform/registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::platform {

class RegistryData final : public Registry {
public:
    enum class Type { Text, ExpandText, Other };

    struct Value {
        Type type = Type::Other;
        std::string text;
    };

    // Turns a Windows path of a Wine prefix into a path on this machine.
    using PathMapper = std::function<std::string(const std::string&)>;

    RegistryData();
    ~RegistryData() override;
    RegistryData(const RegistryData&) = delete;
    RegistryData& operator=(const RegistryData&) = delete;
    RegistryData(RegistryData&&) noexcept = default;
    RegistryData& operator=(RegistryData&&) noexcept = default;

    // Adds the keys and values of a Registry Editor export. Lines that cannot be
    // understood are skipped. Returns false when the text is not such an export.
    bool addRegFile(std::string_view bytes);

    // Adds the keys of a Wine registry file under the given root. Text values that hold
    // a drive path are passed through mapPath (when given) when they are read, not
    // before: a prefix's system.reg holds thousands of them and the program reads few.
    bool addWineFile(std::string_view bytes, RootKey root, PathMapper mapPath = {});

    void setValue(RootKey root, std::string_view keyPath, std::string_view name, Value value);
    void addKey(RootKey root, std::string_view keyPath);

    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                      std::uint32_t access) const override;

    bool empty() const;

    struct Node;

private:
    // One tree per root key; each key holds its own name only, so memory stays linear
    // in the size of the files read, however deep their keys are.
    Node& ensureKey(RootKey root, std::string_view keyPath);
    std::shared_ptr<Node> currentUser_;
    std::shared_ptr<Node> localMachine_;
};

// Turns a Windows path of a Wine prefix ("C:\KVZ17\") into the path on this machine
// through the prefix's dosdevices links, resolving every component without regard
// to letter case and keeping a trailing separator; ".." goes back one folder but never
// above the drive's root. Texts that are not drive paths, and texts longer than a Windows
// path can be, come back unchanged.
std::string wineToHostPath(const std::filesystem::path& prefix, const std::string& windowsPath);

// The largest registry file the program reads.
inline constexpr std::uintmax_t kMaxRegistryFileBytes = 64u * 1024 * 1024;

// Why a registry file named by TALLYVANE_REGISTRY is passed over when its first line is
// no Registry Editor header.
inline constexpr std::string_view kNotARegistryFile =
    "it is not a registry file (its first line is neither REGEDIT4 nor Windows Registry "
    "Editor Version 5.00)";

// Reads a registry file for openSystemRegistry (POSIX builds): only a regular file of
// at most kMaxRegistryFileBytes, opened so that a FIFO or a device cannot block or flood
// the reader. Nothing when the file is missing; nothing and a reason in `refusal` when it
// is there but cannot be read (the system's reason) or is not a file the program reads (a
// device, a FIFO, a folder, a file that is too large).
std::optional<std::string> readRegistryFile(const std::filesystem::path& path,
                                            std::string& refusal);

} // namespace tallyvane::platform
