// Fixture builders for the Windows tests: file attributes and registry keys.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <windows.h>

namespace tallyvane::test {

// Sets a file's or folder's attributes (FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM ...).
void setAttributes(const std::filesystem::path& path, DWORD attributes);

// A UTF-16 text from UTF-8.
std::wstring wide(std::string_view utf8);

// A registry key made for one test. When the object goes away, the key and the
// parents it had to create are removed with everything below them. The view flag
// (KEY_WOW64_64KEY or KEY_WOW64_32KEY) picks the registry view it is made in.
class ScratchKey {
public:
    ScratchKey(HKEY root, std::string_view path, REGSAM view = KEY_WOW64_64KEY);
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    HKEY handle() const { return key_; }
    void setText(std::string_view name, std::string_view value, DWORD type = REG_SZ) const;
    void setNumber(std::string_view name, DWORD value) const;

private:
    HKEY root_;
    REGSAM view_;
    std::wstring existing_; // the longest part of the path that existed before
    std::wstring created_;  // the first key this object created, below existing_
    HKEY key_ = nullptr;
};

} // namespace tallyvane::test
