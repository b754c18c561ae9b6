// Read-only access to the Windows registry, with the semantics of RegOpenKeyEx,
// RegQueryValueEx and RegCloseKey: keys are opened, never created; a missing key or
// value is a normal answer, not an error; text values are REG_SZ and REG_EXPAND_SZ.
//
// Paths use "\" between key names. A leading "\" means "from the root key" and is
// ignored. Key and value names match without regard to letter case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::platform {

enum class RootKey { CurrentUser, LocalMachine };

// Access masks as the program requests them.
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kKeyWow64_64Key = 0x0100;

// An open key; closing happens when the object goes away (RegCloseKey).
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    // Whether the value exists, of any type.
    virtual bool hasValue(std::string_view name) const = 0;

    // A REG_SZ or REG_EXPAND_SZ value as stored (not expanded); nothing when the
    // value is missing or of another type.
    virtual std::optional<std::string> readText(std::string_view name) const = 0;
};

class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyEx: the key, or nullptr when it is missing or cannot be opened with
    // the requested access.
    virtual std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                              std::uint32_t access) const = 0;
};

// The registry the program reads on this platform. On Windows it is the system
// registry. Elsewhere it is built from registry files: the file named by the
// environment variable TALLYVANE_REGISTRY if set; otherwise registry.reg in
// programDir if it exists; otherwise the Wine prefix in WINEPREFIX (or ~/.wine).
std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& programDir);

} // namespace tallyvane::platform
