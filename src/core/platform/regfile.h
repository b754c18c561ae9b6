// An in-memory registry read from files: Registry Editor exports (REGEDIT4 and
// "Windows Registry Editor Version 5.00", UTF-8 or UTF-16LE with a byte-order mark)
// and Wine's own registry files (system.reg, user.reg). Used on platforms without a
// registry, and by the tests.
#pragma once

#include "platform/registry.h"

#include <functional>
#include <map>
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

    // Adds the keys and values of a Registry Editor export. Lines that cannot be
    // understood are skipped. Returns false when the text is not such an export.
    bool addRegFile(std::string_view bytes);

    // Adds the keys of a Wine registry file under the given root. Windows paths in
    // text values are passed through mapPath (when given) before they are stored.
    bool addWineFile(std::string_view bytes, RootKey root,
                     const std::function<std::string(const std::string&)>& mapPath = {});

    void setValue(RootKey root, std::string_view keyPath, std::string_view name, Value value);
    void addKey(RootKey root, std::string_view keyPath);

    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                      std::uint32_t access) const override;

    bool empty() const { return keys_.empty(); }

private:
    using KeyValues = std::map<std::string, Value>; // by lower-case value name
    std::map<std::string, KeyValues> keys_;         // by root tag + lower-case path
};

// Normalises a key path for lookup: separators collapsed, leading and trailing "\"
// removed, ASCII letters lower-cased, prefixed with the root's tag.
std::string registryLookupPath(RootKey root, std::string_view path);

// Turns a Windows path of a Wine prefix ("C:\KVZ17\") into the path on this machine
// through the prefix's dosdevices links, resolving every component without regard
// to letter case and keeping a trailing separator. Texts that are not drive paths
// come back unchanged.
std::string wineToHostPath(const std::filesystem::path& prefix, const std::string& windowsPath);

} // namespace tallyvane::platform
