#include "platform/registry.h"

#include "platform/text.h"

#include <string>
#include <windows.h>

namespace tallyvane::platform {

namespace {

std::wstring widen(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

class WinKey final : public RegistryKey {
public:
    explicit WinKey(HKEY key) : key_(key) {}
    ~WinKey() override { RegCloseKey(key_); }
    WinKey(const WinKey&) = delete;
    WinKey& operator=(const WinKey&) = delete;

    bool hasValue(std::string_view name) const override {
        const std::wstring w = widen(name);
        return RegQueryValueExW(key_, w.c_str(), nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    std::optional<std::string> readText(std::string_view name) const override {
        const std::wstring w = widen(name);
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_, w.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ)) {
            return std::nullopt;
        }
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key_, w.c_str(), nullptr, &type,
                             reinterpret_cast<LPBYTE>(buffer.data()), &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        buffer.resize(bytes / sizeof(wchar_t));
        while (!buffer.empty() && buffer.back() == L'\0') {
            buffer.pop_back();
        }
        return narrow(buffer);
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
        const std::wstring w = widen(path);
        HKEY key = nullptr;
        const HKEY rootKey = root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
        if (RegOpenKeyExW(rootKey, w.c_str(), 0, access, &key) != ERROR_SUCCESS) {
            return nullptr;
        }
        return std::make_unique<WinKey>(key);
    }
};

} // namespace

std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& /*programDir*/) {
    return std::make_unique<WinRegistry>();
}

} // namespace tallyvane::platform
