/*
 * Windows counterparts of the fixture helpers. There is no root, and commands run through _wpopen
 * with the command converted to UTF-16. Environment variables go through the wide API, and TMP and
 * TEMP are the temporary-folder variables. ScratchKey creates a registry path that did not fully
 * exist and, on destruction, deletes the subtree from the first key it had to create.
 */
#include "support/fixture_win.h"

#include "support/fixture.h"

#include "core/platform/wintext.h"

#include <cstdio>
#include <stdexcept>

namespace tallyvane::test {

bool runningAsRoot() {
    return false;
}

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    // "rb" hands the output over byte for byte, with no "\r\n" translation.
    FILE* pipe = _wpopen(wide(command).c_str(), L"rb");
    if (pipe == nullptr) {
        return result;
    }
    result.out = readAll(pipe);
    // _pclose returns the command's exit status, or -1 when it fails.
    result.exitCode = _pclose(pipe);
    return result;
}

std::wstring wide(std::string_view utf8) {
    return platform::toWide(utf8);
}

void setAttributes(const std::filesystem::path& path, DWORD attributes) {
    if (!SetFileAttributesW(path.c_str(), attributes)) {
        throw std::runtime_error("cannot set the attributes of " + utf8(path));
    }
}

ScratchKey::ScratchKey(HKEY root, std::string_view path, REGSAM view) : root_(root), view_(view) {
    const std::wstring full = wide(path);
    // Find the first part of the path that is missing: everything from there on is ours.
    std::size_t start = 0;
    // Trace with Software existing and A missing in "Software\A\B": the prefix "Software" opens,
    // start moves past it, and "Software\A" fails. That gives existing_ = "Software" and created_
    // = "A".
    for (;;) {
        const std::size_t end = full.find(L'\\', start);
        const std::wstring prefix = full.substr(0, end);
        HKEY probe = nullptr;
        if (RegOpenKeyExW(root_, prefix.c_str(), 0, KEY_READ | view_, &probe) != ERROR_SUCCESS) {
            // When the very first part is missing, existing_ stays empty and the destructor opens
            // root itself.
            existing_ = start == 0 ? std::wstring() : full.substr(0, start - 1);
            const std::size_t stop = full.find(L'\\', start);
            created_ = full.substr(start, stop == std::wstring::npos ? stop : stop - start);
            break;
        }
        RegCloseKey(probe);
        if (end == std::wstring::npos) {
            // A path that exists in full throws, so a test never deletes a key it did not create.
            throw std::runtime_error("the registry key " + std::string(path) + " exists already");
        }
        start = end + 1;
    }
    // Creates every missing key down to the full path in one call, with the same view flag as the
    // probes.
    if (RegCreateKeyExW(root_, full.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view_, nullptr, &key_,
                        nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot create the registry key " + std::string(path));
    }
}

ScratchKey::~ScratchKey() {
    RegCloseKey(key_);
    HKEY parent = nullptr;
    if (RegOpenKeyExW(root_, existing_.c_str(), 0, KEY_ALL_ACCESS | view_, &parent) ==
        ERROR_SUCCESS) {
        // Deleting the created_ subtree under existing_ removes every key this object made, with
        // all its values.
        RegDeleteTreeW(parent, created_.c_str());
        RegCloseKey(parent);
    }
}

void ScratchKey::setText(std::string_view name, std::string_view value, DWORD type) const {
    const std::wstring n = wide(name);
    const std::wstring v = wide(value);
    // The size is in bytes and counts the terminating null: "ab" gives 3 × 2 = 6. The result of
    // the call is not checked.
    RegSetValueExW(key_, n.c_str(), 0, type, reinterpret_cast<const BYTE*>(v.c_str()),
                   static_cast<DWORD>((v.size() + 1) * sizeof(wchar_t)));
}

void ScratchKey::setNumber(std::string_view name, DWORD value) const {
    const std::wstring n = wide(name);
    RegSetValueExW(key_, n.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
}

std::optional<std::string> environmentVariable(const std::string& name) {
    const std::wstring w = wide(name);
    // With no buffer, the call returns the size needed including the terminator, or 0 when the
    // variable is unset.
    const DWORD size = GetEnvironmentVariableW(w.c_str(), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    // The second call returns the length without the terminator, so resize drops the trailing
    // null.
    value.resize(GetEnvironmentVariableW(w.c_str(), value.data(), size));
    return platform::fromWide(value);
}

void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
    // A null value pointer removes the variable. The temporary wide string lives until the call
    // returns.
    SetEnvironmentVariableW(wide(name).c_str(), value ? wide(*value).c_str() : nullptr);
}

std::vector<std::string> temporaryFolderVariables() {
    // GetTempPath looks at TMP first, then TEMP.
    return {"TMP", "TEMP"};
}

} // namespace tallyvane::test
