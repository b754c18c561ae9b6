#include "core/platform/registry.h"

#include "core/platform/registry_win.h"
#include "core/platform/wintext.h"

#include <string>
#include <windows.h>

namespace tallyvane::platform {

namespace {

class WinKey final : public RegistryKey {
public:
    explicit WinKey(HKEY key) : key_(key) {}
    ~WinKey() override { RegCloseKey(key_); }
    WinKey(const WinKey&) = delete;
    WinKey& operator=(const WinKey&) = delete;

    bool hasValue(std::string_view name) const override {
        const std::wstring w = toWide(name);
        return RegQueryValueExW(key_, w.c_str(), nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    std::optional<std::string> readText(std::string_view name) const override {
        const std::wstring w = toWide(name);
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_, w.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The value may grow between asking its size and reading it: then ask again.
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (type != REG_SZ && type != REG_EXPAND_SZ) {
                return std::nullopt;
            }
            // Room for a terminator the stored text may lack, and for an odd byte count.
            std::wstring buffer(size / sizeof(wchar_t) + 2, L'\0');
            DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
            const LSTATUS status = RegQueryValueExW(
                key_, w.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &bytes);
            if (status == ERROR_MORE_DATA) {
                size = bytes;
                continue;
            }
            if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
                return std::nullopt;
            }
            // The text ends at its first terminator, or at the end of the stored data.
            buffer.resize(bytes / sizeof(wchar_t));
            if (const auto end = buffer.find(L'\0'); end != std::wstring::npos) {
                buffer.resize(end);
            }
            return fromWide(buffer);
        }
        return std::nullopt;
    }

private:
    HKEY key_;
};

class WinRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                      std::uint32_t access) const override {
        // A leading backslash means "from the root key", as the program writes its paths.
        while (!path.empty() && path.front() == '\\') {
            path.remove_prefix(1);
        }
        const std::wstring w = toWide(path);
        const HKEY rootKey = root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
        HKEY key = nullptr;
        if (openRegistryKey(RegOpenKeyExW, rootKey, w.c_str(), access, &key) != ERROR_SUCCESS) {
            return nullptr;
        }
        return std::make_unique<WinKey>(key);
    }
};

} // namespace

LSTATUS openRegistryKey(KeyOpener open, HKEY root, LPCWSTR path, REGSAM access, PHKEY key) {
    const LSTATUS status = open(root, path, 0, access, key);
    if (status != ERROR_ACCESS_DENIED) {
        return status;
    }
    // Reading is all that is needed: ask for that, in the same registry view.
    const REGSAM view = access & (KEY_WOW64_64KEY | KEY_WOW64_32KEY);
    return open(root, path, 0, KEY_READ | view, key);
}

RegistryLocation systemRegistryLocation(const std::filesystem::path& /*programDir*/) {
    return {};
}

std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& /*programDir*/,
                                             const RegistryNotice& /*notice*/) {
    return std::make_unique<WinRegistry>();
}

} // namespace tallyvane::platform
