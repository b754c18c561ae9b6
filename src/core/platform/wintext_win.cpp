#include "core/platform/wintext.h"

#include "core/platform/text.h"

#include <climits>
#include <stdexcept>
#include <windows.h>

namespace tallyvane::platform {

int apiLength(std::size_t size) {
    if (size > INT_MAX) {
        throw std::length_error("text too long for the Windows API");
    }
    return static_cast<int>(size);
}

std::wstring multiByteToWide(unsigned codePage, std::string_view bytes) {
    const int n = apiLength(bytes.size());
    if (n == 0) {
        return {};
    }
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), n, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), n, out.data(), units);
    return out;
}

std::string wideToMultiByte(unsigned codePage, std::wstring_view wide) {
    const int n = apiLength(wide.size());
    if (n == 0) {
        return {};
    }
    // No best-fit mapping into an 8-bit code page: "?" for what it lacks (the flag is
    // not allowed with UTF-8).
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int bytes =
        WideCharToMultiByte(codePage, flags, wide.data(), n, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), n, out.data(), bytes, nullptr, nullptr);
    return out;
}

bool fitsCodePage(unsigned codePage, std::wstring_view wide) {
    const int n = apiLength(wide.size());
    if (n == 0) {
        return true;
    }
    BOOL usedDefault = FALSE;
    const int bytes = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), n, nullptr,
                                          0, nullptr, &usedDefault);
    return bytes > 0 && !usedDefault;
}

std::wstring consoleText(std::string_view bytes, std::string& carry) {
    std::string text = std::move(carry);
    carry.clear();
    text.append(bytes);
    // A lead byte near the end whose sequence is not complete yet waits for the next piece.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto c = static_cast<unsigned char>(text[text.size() - back]);
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 1;
        if (c < 0xC2 || c > 0xF4 || need <= back) {
            break; // complete, or no sequence at all
        }
        // Whether the bytes so far begin a valid sequence: completed with the smallest
        // continuation bytes allowed after them.
        std::string probe = text.substr(text.size() - back);
        while (probe.size() < need) {
            probe += probe.size() > 1 ? '\x80' : c == 0xE0 ? '\xA0' : c == 0xF0 ? '\x90' : '\x80';
        }
        if (sequenceLength(probe, 0) == need) {
            const std::size_t start = text.size() - back;
            carry.assign(text, start, back);
            text.erase(start);
        }
        break;
    }
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        const std::size_t n = sequenceLength(text, i);
        if (n > 1) {
            out += multiByteToWide(CP_UTF8, std::string_view(text).substr(i, n));
        } else {
            const std::wstring local = multiByteToWide(CP_ACP, std::string_view(text).substr(i, 1));
            out += local.size() == 1 ? local : std::wstring(1, L'\uFFFD');
        }
        i += n;
    }
    return out;
}

std::wstring apiPath(std::string_view utf8Path) {
    std::wstring path = toWide(utf8Path);
    // Folders must leave room for a file name of 8.3 characters below the limit.
    if (path.size() < MAX_PATH - 12) {
        return path;
    }
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (path.size() >= 4 && separator(path[0]) && separator(path[1]) &&
        (path[2] == L'?' || path[2] == L'.') && separator(path[3])) {
        return path; // already in a device form, taken as it is
    }
    // The "\\?\" form goes to the file system untouched, so the path is first made full
    // as the system makes a short one: relative to the working folder, "/" as "\", "." and
    // ".." resolved, a doubled separator single.
    DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(n, L'\0');
    if (n == 0 || (n = GetFullPathNameW(path.c_str(), n, full.data(), nullptr)) == 0 ||
        n >= full.size()) {
        return path;
    }
    full.resize(n);
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') {
        return LR"(\\?\)" + full;
    }
    if (full.size() >= 2 && full[0] == L'\\' && full[1] == L'\\') {
        return LR"(\\?\UNC)" + full.substr(1);
    }
    return full;
}

std::wstring toWide(std::string_view utf8) {
    return multiByteToWide(CP_UTF8, utf8);
}

std::string fromWide(std::wstring_view wide) {
    return wideToMultiByte(CP_UTF8, wide);
}

std::string systemErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = n > 0 ? std::wstring(text, n) : std::wstring();
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L'.')) {
        wide.pop_back();
    }
    return fromWide(wide);
}

} // namespace tallyvane::platform
