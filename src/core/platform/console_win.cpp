#include "core/platform/console.h"

#include "core/platform/wintext.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <map>
#include <streambuf>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs

namespace tallyvane::platform {

std::vector<std::string> commandLineArguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        args.push_back(fromWide(wide[i]));
    }
    LocalFree(wide);
    return args;
}

namespace {

// The console a stream of the C library writes to, or nothing for a pipe or file.
HANDLE consoleOf(std::FILE* stream) {
    const int fd = _fileno(stream);
    const intptr_t handle = fd >= 0 ? _get_osfhandle(fd) : -1;
    DWORD mode = 0;
    if (handle == -1 || !GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode)) {
        return nullptr;
    }
    return reinterpret_cast<HANDLE>(handle);
}

// Hands what std::cout or std::cerr collect to writeStandardStream.
class ConsoleStreamBuffer : public std::streambuf {
public:
    explicit ConsoleStreamBuffer(std::FILE* stream) : stream_(stream) {
        setp(buffer_, buffer_ + sizeof buffer_);
    }

protected:
    int overflow(int c) override {
        if (!send()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return send() ? 0 : -1; }

private:
    bool send() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        setp(buffer_, buffer_ + sizeof buffer_);
        return size == 0 || writeStandardStream(stream_, std::string_view(buffer_, size));
    }

    std::FILE* stream_;
    char buffer_[4096];
};

} // namespace

void useUtf8Console() {
    // Made once and never destroyed: a message at exit still finds them.
    if (consoleOf(stdout) != nullptr) {
        static auto* output = new ConsoleStreamBuffer(stdout);
        std::cout.rdbuf(output);
    }
    if (consoleOf(stderr) != nullptr) {
        static auto* error = new ConsoleStreamBuffer(stderr);
        std::cerr.rdbuf(error);
        std::clog.rdbuf(error);
    }
}

bool writeStandardStream(std::FILE* stream, std::string_view bytes) {
    const HANDLE console = consoleOf(stream);
    if (console == nullptr) {
        const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stream);
        return written == bytes.size() && !std::ferror(stream);
    }
    // What the C library still holds goes first, so the order stays.
    std::fflush(stream);
    // The start of a character cut off at the end of a write, per stream (never destroyed,
    // as a stream may be written to at exit).
    static auto* carries = new std::map<std::FILE*, std::string>();
    const std::wstring text = consoleText(bytes, (*carries)[stream]);
    std::size_t at = 0;
    while (at < text.size()) {
        // Pieces a console of any age takes, never between the halves of a surrogate pair.
        std::size_t chunk = std::min<std::size_t>(text.size() - at, 8192);
        if (at + chunk < text.size() && IS_HIGH_SURROGATE(text[at + chunk - 1])) {
            --chunk;
        }
        DWORD done = 0;
        if (!WriteConsoleW(console, text.data() + at, static_cast<DWORD>(chunk), &done, nullptr) ||
            done == 0) {
            errno = EIO;
            return false;
        }
        at += done;
    }
    return true;
}

bool standardErrorIsTerminal() {
    // A console answers GetConsoleMode; pipes, files and terminals of other programs
    // (such as a Cygwin pty) do not, and get no overwritten lines.
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

void useBinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

bool standardOutputIsTerminal() {
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

} // namespace tallyvane::platform
