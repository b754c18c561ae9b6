// Read-only access to the Windows registry, with the semantics of RegOpenKeyEx,
// RegQueryValueEx and RegCloseKey: keys are opened, never created; a missing key or
// value is a normal answer, not an error; text values are REG_SZ and REG_EXPAND_SZ.
//
// Paths use "\" between key names. A leading "\" means "from the root key" and is
// ignored. Key and value names match without regard to letter case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// Where openSystemRegistry reads the registry from.
struct RegistryLocation {
    enum class Kind { System, File, WinePrefix };
    Kind kind = Kind::System;
    // The registry file or the Wine prefix's folder; empty for the system's registry, and
    // for a Wine prefix when there is no home folder to find it in.
    std::filesystem::path path;
    bool named = false; // the file is the one TALLYVANE_REGISTRY names
};

// Where the registry of openSystemRegistry(programDir) comes from, without reading it.
RegistryLocation systemRegistryLocation(const std::filesystem::path& programDir);

// Receives the message about a registry file that is there but is not read (a folder, a
// device, a file that is too large), such as "registry file /x is not read: it is not a
// regular file".
using RegistryNotice = std::function<void(const std::string& message)>;

// The registry the program reads on this platform. On Windows it is the system
// registry. Elsewhere it is built from registry files: the file named by the
// environment variable TALLYVANE_REGISTRY if set; otherwise registry.reg in
// programDir if it exists; otherwise the Wine prefix in WINEPREFIX (or ~/.wine). A
// refused file (or one that cannot be read, or a named file that is no Registry Editor
// export) is read as if it were missing; without a notice its message goes to
// standard error as "Tallyvane: <message>.".
std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& programDir,
                                             const RegistryNotice& notice = {});

} // namespace tallyvane::platform
